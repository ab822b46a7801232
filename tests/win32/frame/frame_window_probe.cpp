// A program over the frame tests' template that ends the way the product does, so a test
// can watch it from outside. Modes:
//   run <marker>           loads form A, runs the loop; the cleanup routine writes <marker>
//   no-window              runs the loop without loading a window
//   thread-end <marker>    loads form A; another thread ends the program with code 7; the
//                          marker also tells whether events were blocked when the end
//                          reached the main thread
//   bad-template           a template whose last byte is cut off
//   unknown-handler        a template that binds an offset the program has no handler for
//   unknown-window-event   an event raised for a window the set does not hold
//   property-unknown-window  a property of a window the set does not hold
//   own-property-not-live  an own property of a component whose window is not loaded
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/state/application_state.h"
#include "app/errors/end_program.h"
#include "app/state/event_record.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "app/windows/property_access.h"
#include "app/errors/relay_window.h"
#include "tests/win32/frame/test_forms.h"

namespace {

using namespace quorvane;
using namespace quorvane::test;

std::string g_marker;
// What the main thread saw when the end relayed from another thread reached it.
const char* g_at_relay = "";

void WriteMarker() {
  if (std::FILE* f = std::fopen(g_marker.c_str(), "w")) {
    const bool main_thread = ::GetCurrentThreadId() == Application().main_thread_id;
    std::fputs(main_thread ? "main" : "other", f);
    std::fputs(g_at_relay, f);
    std::fclose(f);
  }
}

LRESULT CALLBACK WatchRelay(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && call->message == kRelayEndProgram) {
    g_at_relay = Application().event_block_count > 0 ? " events-blocked" : " events-open";
  }
  return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

int RunNormally() {
  RunMessageLoop();
  ApplicationState& state = Application();
  RunEndSequence(state);
  return state.last_message_code;
}

DWORD WINAPI EndFromThread(void*) {
  ::Sleep(300);
  EndProgram(7);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  FrameStartup startup = TestStartup();
  if (mode == "bad-template") {
    startup.header.template_length -= 1;
    InitialiseFrame(startup);
    return 3;
  }
  if (mode == "unknown-handler") {
    static const HandlerTable none{};
    startup.header.handlers = &none;
    InitialiseFrame(startup);
    return 3;
  }
  InitialiseFrame(startup);
  if (argc > 2) g_marker = argv[2];
  Application().cleanup_routine = &WriteMarker;
  if (mode == "run") {
    LoadStartWindow(kFormA);
    return RunNormally();
  }
  if (mode == "no-window") return RunNormally();
  if (mode == "thread-end") {
    LoadStartWindow(kFormA);
    ::SetWindowsHookExA(WH_CALLWNDPROC, &WatchRelay, nullptr, ::GetCurrentThreadId());
    ::CreateThread(nullptr, 0, &EndFromThread, nullptr, 0, nullptr);
    RunNormally();
    return 3;
  }
  if (mode == "unknown-window-event") {
    EventRecord record;
    record.window = 0x52999999;
    SystemNotify(2008, reinterpret_cast<intptr_t>(&record), 0);
    return 3;
  }
  if (mode == "property-unknown-window") {
    ReadComponentProperty(0x52999999, 0, kPropertyLeft, -1);
    return 3;
  }
  if (mode == "own-property-not-live") {
    ReadComponentProperty(kFormB, kFormBBox, kFirstOwnProperty, -1);
    return 3;
  }
  return 2;
}
