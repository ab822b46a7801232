// The stand-in game: a window that looks like the game's to the tool, and the game's
// player data at the game's fixed addresses. Exits with 0 on WM_CLOSE; on the registered
// restart message it starts a fresh copy of itself and exits with the copy's process id; on
// the registered swap message it swaps two records' names in its running table, on the
// registered drop message it drops a record and moves the later ones down, and on the
// registered move message it moves its whole table to new memory.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "handles/unique_handle.h"
#include "standin/roster.h"
#include "standin/standin_memory.h"
#include "standin/standin_options.h"
#include "text/utf8.h"

namespace quorvane::standin {
namespace {

enum ExitCode { kExitOk = 0, kExitBadOptions = 2, kExitNoMemory = 3, kExitNoWindow = 4 };

UINT g_restart_message = 0;
UINT g_swap_names_message = 0;
UINT g_drop_record_message = 0;
UINT g_move_table_message = 0;
StandinMemory* g_memory = nullptr;  // alive while the window is
std::wstring g_status;  // shown in the window

std::wstring Widen(const std::string& utf8) {
  const auto wide = text::Utf16FromUtf8(utf8);
  return wide ? std::wstring(wide->begin(), wide->end()) : std::wstring();
}

std::string Narrow(const wchar_t* wide) {
  return text::Utf8FromUtf16(std::u16string(wide, wide + wcslen(wide)));
}

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  std::unique_ptr<LPWSTR, decltype(&::LocalFree)> argv(::CommandLineToArgvW(::GetCommandLineW(), &count),
                                                      &::LocalFree);
  std::vector<std::string> arguments;
  for (int i = 1; argv && i < count; ++i) arguments.push_back(Narrow(argv.get()[i]));
  return arguments;
}

std::optional<Roster> LoadRoster(const StandinOptions& options) {
  if (options.roster_file.empty()) return GenerateRoster(options.players);
  std::unique_ptr<FILE, decltype(&std::fclose)> file(_wfopen(Widen(options.roster_file).c_str(), L"rb"),
                                                    &std::fclose);
  if (!file) return std::nullopt;
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0;) text.append(chunk, n);
  return ParseRosterText(text);
}

// Starts this program again with the same command line; returns the new process's
// identifier, 0 when it could not be started.
DWORD StartCopyOfSelf() {
  wchar_t exe[MAX_PATH] = {};
  if (::GetModuleFileNameW(nullptr, exe, MAX_PATH) == 0) return 0;
  std::wstring command = ::GetCommandLineW();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (::CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &info)) {
    UniqueKernelHandle process(info.hProcess);
    UniqueKernelHandle thread(info.hThread);
    return info.dwProcessId;
  }
  return 0;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == g_restart_message && g_restart_message != 0) {
    // One copy only, however many of this process's windows got the request.
    static bool restarting = false;
    if (restarting) return 0;
    restarting = true;
    // Windows go first, so the copy never shares the desktop with this instance's windows.
    ::ShowWindow(window, SW_HIDE);
    // The exit code tells whoever asked which process took over (1: none did).
    const DWORD copy = StartCopyOfSelf();
    ::PostQuitMessage(copy != 0 ? static_cast<int>(copy) : 1);
    return 0;
  }
  if (message == g_swap_names_message && g_swap_names_message != 0) {
    const bool swapped = g_memory != nullptr && g_memory->SwapNames(static_cast<std::uint32_t>(wparam),
                                                                    static_cast<std::uint32_t>(lparam));
    return swapped ? 1 : 0;
  }
  if (message == g_drop_record_message && g_drop_record_message != 0) {
    const bool dropped = g_memory != nullptr && g_memory->DropRecord(static_cast<std::uint32_t>(wparam));
    return dropped ? 1 : 0;
  }
  if (message == g_move_table_message && g_move_table_message != 0) {
    return g_memory != nullptr && g_memory->MoveTable() ? 1 : 0;
  }
  switch (message) {
    case WM_CLOSE:
      ::PostQuitMessage(kExitOk);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = ::BeginPaint(window, &paint);
      ::TextOutW(dc, 10, 10, g_status.c_str(), static_cast<int>(g_status.size()));
      ::EndPaint(window, &paint);
      return 0;
    }
    default:
      return ::DefWindowProcW(window, message, wparam, lparam);
  }
}

UniqueWindow CreateGameWindow(const std::wstring& class_name, const std::wstring& title, int y) {
  return UniqueWindow(::CreateWindowExW(0, class_name.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW,
                                        100, y, 480, 160, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
}

void SignalReady(const std::string& event_name) {
  if (event_name.empty()) return;
  UniqueKernelHandle event(::OpenEventW(EVENT_MODIFY_STATE, FALSE, Widen(event_name).c_str()));
  if (event) ::SetEvent(event.get());
}

int Run() {
  const auto options = ParseStandinOptions(CommandLineArguments());
  if (!options) return kExitBadOptions;
  const auto roster = LoadRoster(*options);
  if (!roster) return kExitBadOptions;
  StandinMemory memory;
  if (!memory.Build(*roster, *options)) return kExitNoMemory;
  g_status = L"Stand-in game: " + std::to_wstring(TerminatorIndex(*roster)) + L" players";

  g_memory = &memory;
  g_restart_message = ::RegisterWindowMessageA(kRestartMessageName);
  g_swap_names_message = ::RegisterWindowMessageA(kSwapNamesMessageName);
  g_drop_record_message = ::RegisterWindowMessageA(kDropRecordMessageName);
  g_move_table_message = ::RegisterWindowMessageA(kMoveTableMessageName);
  const std::wstring class_name = Widen(options->window_class);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = ::GetModuleHandleW(nullptr);
  window_class.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = class_name.c_str();
  if (::RegisterClassW(&window_class) == 0) return kExitNoWindow;

  const std::wstring title = Widen(options->title);
  UniqueWindow main_window = CreateGameWindow(class_name, title, 100);
  UniqueWindow second_window;
  if (options->second_window) second_window = CreateGameWindow(class_name, title + L" (second)", 300);
  if (!main_window || (options->second_window && !second_window)) return kExitNoWindow;
  if (!options->hidden) {
    ::ShowWindow(main_window.get(), SW_SHOWNORMAL);
    ::UpdateWindow(main_window.get());
    if (second_window) {
      ::ShowWindow(second_window.get(), SW_SHOWNOACTIVATE);
      ::UpdateWindow(second_window.get());
    }
  }
  SignalReady(options->ready_event);

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace
}  // namespace quorvane::standin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return quorvane::standin::Run(); }
