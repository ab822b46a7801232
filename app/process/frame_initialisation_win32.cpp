#include <windows.h>
#include <ole2.h>

#include "app/state/application_state.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "app/state/loaded_window_set.h"
#include "app/values/memory_services.h"
#include "app/process/module_path.h"
#include "app/state/process_heap.h"
#include "app/errors/relay_window.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"
#include "app/binding/system_library_loader.h"
#include "ui/windows/frame_link.h"
#include "ui/template/handler_bindings.h"

namespace quorvane {

void InitialiseFrame(const FrameStartup& startup) {
  const ProgramHeader& header = startup.header;
  ApplicationState& state = Application();
  state.heap = ProcessHeapHandle();
  state.show_mode = header.show_mode;
  state.second_kind = header.second_kind;
  state.build = header.build + 1;

  if (!state.ole_initialised) {
    ::OleInitialize(nullptr);
    state.ole_initialised = true;
  }

  char buffer[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  // The path is in the system's ANSI code page, whichever that is.
  const ModulePath path = SplitModulePath(std::string_view(buffer, length < MAX_PATH ? length : 0),
                                          [](unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; });
  state.executable_directory = path.directory;
  state.executable_file_name = path.file_name;
  state.module_directory = path.directory.empty() ? std::string() : path.directory + "\\";
  ::SetCurrentDirectoryA(state.executable_directory.c_str());

  if (state.relay_window == nullptr) state.relay_window = CreateRelayWindow();
  state.main_thread_id = ::GetCurrentThreadId();

  RegisterConstantRegion(header.constant_data, header.constant_length);
  state.library_loader = startup.library_loader != nullptr ? startup.library_loader : &TheSystemLibraryLoader();
  if (header.system_function_count > 0) {
    PrepareSystemFunctionArrays(state, header.library_names, header.function_names, header.system_function_count);
  }

  state.libraries.clear();
  for (uint32_t i = 0; i < header.library_count; ++i) {
    const LibraryDescriptor* library = header.libraries[i];
    if (library != nullptr && library->notify != nullptr) {
      library->notify(kLibraryNotifyStart, reinterpret_cast<intptr_t>(&SystemNotify), 0);
    }
    state.libraries.push_back(library);
  }
  state.library_data.assign(state.libraries.size(), 0);

  if (header.template_length > 0) {
    WindowTemplate tmpl;
    std::vector<HandlerBinding> bindings;
    const HandlerTable handlers = header.handlers != nullptr ? *header.handlers : HandlerTable{};
    LoadedWindowSet windows;
    if (!ReadWindowTemplate(ByteView(header.template_data, header.template_length), tmpl).ok() ||
        !CollectHandlerBindings(tmpl, bindings).ok() ||
        BuildLoadedWindowSet(tmpl, handlers, windows) != BindFailure::kNone) {
      ReportError(kTemplateUnreadableMessage, 0);
    }
    state.windows = std::move(windows);
  }
}

}  // namespace quorvane
