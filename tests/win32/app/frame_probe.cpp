// A small program of the frame: does one thing chosen on its command line, so a test
// can watch the error box, the exit code and the library loads from outside.
//   error <code> <marker>  numbered run-time error; the cleanup routine would write <marker>
//   frame                  a frame message with code 0
//   memory                 an allocation that cannot succeed
//   missing                a function found in none of the default libraries
//   missing-named <log>    a function of a library found nowhere, loads logged
//   stack                  a function called with one argument more than it takes
//   stack-short            a function called with one argument fewer than it takes
//   cleanup-error <marker>  a normal end whose cleanup routine raises a run-time error
//   order <log>            binds GetWindowTextA and both lstrcpyn entries, then ends normally
//   folder <log>           binds the one function of the library beside it and notes what it
//                          found, its current directory, its folder, its name and its code page
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/errors/end_program.h"
#include "app/process/frame_initialisation.h"
#include "app/values/memory_services.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"
#include "app/binding/system_function_call.h"
#include "tests/win32/app/recording_library_loader.h"
#include "text/gbk_text.h"

namespace {

using namespace quorvane;

const char* g_marker_path = nullptr;

void WriteMarker() {
  if (std::FILE* f = std::fopen(g_marker_path, "w")) std::fclose(f);
}

int RunOrder(const char* log_path) {
  static test::RecordingLibraryLoader loader(log_path);
  FrameStartup startup;
  startup.library_loader = &loader;
  InitialiseFrame(startup);

  // Only the binding and a balanced stack matter here, not what the call finds.
  char title[8] = "x";
  CallSystemFunction(kGetWindowTextA, nullptr, title, 8u);
  char copy[8] = {};
  const uint32_t first = CallSystemFunction(kLstrcpyn, copy, "abcdef", 4);
  const bool first_ok = first == reinterpret_cast<uintptr_t>(copy) && std::strcmp(copy, "abc") == 0;
  const uint32_t second = CallSystemFunction(kLstrcpynSecond, copy, "xy", 8);
  const bool second_ok = second == reinterpret_cast<uintptr_t>(copy) && std::strcmp(copy, "xy") == 0;
  loader.Note(std::string("results ") + (first_ok ? "ok" : "bad") + " " +
              (second_ok ? "ok" : "bad"));
  loader.Note("end");
  EndProgram(0);
}

int RunWithTable(const SystemFunctionEntry& entry, LibraryLoader* loader) {
  static const char* library_names[1];
  static const char* function_names[1];
  library_names[0] = entry.library_name;
  function_names[0] = entry.function_name;
  FrameStartup startup;
  startup.header.system_function_count = 1;
  startup.header.library_names = library_names;
  startup.header.function_names = function_names;
  startup.library_loader = loader;
  InitialiseFrame(startup);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "error" && argc > 3) {
    InitialiseFrame();
    g_marker_path = argv[3];
    Application().cleanup_routine = &WriteMarker;
    ReportRuntimeError(std::atoi(argv[2]));
  }
  if (mode == "frame") {
    InitialiseFrame();
    ReportError(kStartWindowFailedMessage, 0);
  }
  if (mode == "memory") {
    InitialiseFrame();
    AllocateBlock(0x7FFFFFF0);
  }
  if (mode == "missing") {
    RunWithTable({"", "QuorvaneNoSuchFunction"}, nullptr);
    CallSystemFunction(0);
  }
  if (mode == "missing-named" && argc > 2) {
    static test::RecordingLibraryLoader loader(argv[2]);
    RunWithTable({"quorvane_absent.dll", "Anything"}, &loader);
    CallSystemFunction(0);
  }
  if (mode == "stack") {
    // GetTickCount takes no argument, so the word pushed here stays on the stack.
    RunWithTable({"", "GetTickCount"}, nullptr);
    CallSystemFunction(0, 1u);
    return 3;  // reached only when the mismatch went unnoticed
  }
  if (mode == "stack-short") {
    // IsWindow removes one argument word; none is pushed, so it takes one of the caller's.
    RunWithTable({"", "IsWindow"}, nullptr);
    CallSystemFunction(0);
    return 3;
  }
  if (mode == "cleanup-error" && argc > 2) {
    InitialiseFrame();
    g_marker_path = argv[2];
    Application().cleanup_routine = [] {
      WriteMarker();
      ReportRuntimeError(5);
    };
    EndProgram(0);
  }
  if (mode == "order" && argc > 2) return RunOrder(argv[2]);
  if (mode == "folder" && argc > 2) {
    static test::RecordingLibraryLoader loader(argv[2]);
    RunWithTable({"quorvane_probe_library.dll", "QuorvaneProbeAnswer"}, &loader);
    loader.Note("answer " + std::to_string(CallSystemFunction(0)));
    std::wstring current(MAX_PATH, L'\0');
    current.resize(::GetCurrentDirectoryW(MAX_PATH, current.data()));
    loader.Note("current " + GbkFromWide(current));
    loader.Note("directory " + Application().executable_directory);
    loader.Note("file " + Application().executable_file_name);
    loader.Note("code page " + std::to_string(::GetACP()));
    EndProgram(0);
  }
  return 2;
}
