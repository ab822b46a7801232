/*
 * Fills the program-wide state from the program header, in an order that later steps rely on. The
 * module path gives the directories, the libraries receive SystemNotify, and the window template
 * is read last, so that components can already reach the frame when forms are loaded. Header parts
 * with a length or count of 0 are skipped, so a program without a template starts with no windows
 * read.
 */
#include <windows.h>
#include <ole2.h>

#include <string>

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
#include "text/gbk_text.h"
#include "app/live_windows/frame_link.h"
#include "template/handler_bindings.h"

namespace quorvane {
namespace {

// The full path of the program's own file; empty when the system gives none.
std::wstring ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A path that does not fit is cut off and the full buffer size returned, so only a smaller
    // length is complete. The buffer doubles from 260 to 520 and on to 33280, where the search
    // gives up.
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    if (length < path.size()) return path.substr(0, length);
    if (path.size() >= 32768) return std::wstring();
    path.resize(path.size() * 2);
  }
}

}  // namespace

void InitialiseFrame(const FrameStartup& startup) {
  const ProgramHeader& header = startup.header;
  ApplicationState& state = Application();
  state.heap = ProcessHeapHandle();
  state.show_mode = header.show_mode;
  state.second_kind = header.second_kind;
  state.build = header.build + 1;

  // The flag keeps a repeated call from initialising OLE a second time.
  if (!state.ole_initialised) {
    ::OleInitialize(nullptr);
    state.ole_initialised = true;
  }

  // The path is asked for and set as UTF-16: through the system's ANSI code page a folder
  // named in Chinese would come back as question marks on any system but a Chinese one.
  const std::wstring module_path = ModuleFileName();
  const size_t separator = module_path.rfind(L'\\');
  ::SetCurrentDirectoryW(separator == std::wstring::npos ? L"" : module_path.substr(0, separator).c_str());
  // The frame keeps its texts as GBK, whose lead bytes decide where the separators are.
  const ModulePath path = SplitModulePath(GbkFromWide(module_path), &IsGbkLeadByte);
  state.executable_directory = path.directory;
  state.executable_file_name = path.file_name;
  // Keeps its trailing backslash, unlike executable_directory, so a file name can be appended
  // directly; it stays empty when there is no directory.
  state.module_directory = path.directory.empty() ? std::string() : path.directory + "\\";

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
    // Entries that are null or have no notify function are kept too, so positions match the header
    // and library_data has one slot for each.
    state.libraries.push_back(library);
  }
  state.library_data.assign(state.libraries.size(), 0);

  if (header.template_length > 0) {
    WindowTemplate tmpl;
    std::vector<HandlerBinding> bindings;
    // A header without handlers binds against an empty table.
    const HandlerTable handlers = header.handlers != nullptr ? *header.handlers : HandlerTable{};
    LoadedWindowSet windows;
    // Each step needs the result of the one before; the chain stops at the first failure, and all
    // three share one message.
    if (!ReadWindowTemplate(ByteView(header.template_data, header.template_length), tmpl).ok() ||
        !CollectHandlerBindings(tmpl, bindings).ok() ||
        BuildLoadedWindowSet(tmpl, handlers, windows) != BindFailure::kNone) {
      ReportError(kTemplateUnreadableMessage, 0);
    }
    state.windows = std::move(windows);
  }
}

}  // namespace quorvane
