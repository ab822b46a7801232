// What the start-up benchmarks report: milliseconds from the creation of this process to
// now, and the process's peak working set, written as one line to the file named by the
// first command-line argument. A second argument names a file for the phase marks: the same
// two figures (the working set as it stands) at each step, to see where the time goes.
#pragma once

#include <windows.h>
#include <psapi.h>

#include <cstdio>

namespace quorvane::bench {

inline double MillisecondsSinceProcessStart() {
  FILETIME created, exited, kernel, user, now;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  ::GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;
}

struct PhaseMark {
  const char* name;
  double ms;
  double working_set_mb;
  double peak_mb;
};

inline PhaseMark g_marks[16];
inline int g_mark_count = 0;

inline void MarkPhase(const char* name) {
  if (g_mark_count == static_cast<int>(sizeof(g_marks) / sizeof(g_marks[0]))) return;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
  g_marks[g_mark_count++] = {name, MillisecondsSinceProcessStart(),
                             static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0),
                             static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0)};
}

inline void ReportPhases(const char* path) {
  if (std::FILE* f = std::fopen(path, "w")) {
    for (int i = 0; i < g_mark_count; ++i) {
      std::fprintf(f, "%s %.1f %.1f %.1f\n", g_marks[i].name, g_marks[i].ms, g_marks[i].working_set_mb,
                   g_marks[i].peak_mb);
    }
    std::fclose(f);
  }
}

inline void ReportStartup(const char* path) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
  if (std::FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%.1f %.1f\n", MillisecondsSinceProcessStart(),
                 static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0));
    std::fclose(f);
  }
}

// Dispatches the waiting messages, then the paint messages, until no window of this
// thread needs painting (bounded, in case a window never validates itself).
inline void PaintEverything() {
  MSG msg;
  for (int i = 0; i < 1000 && ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  for (int i = 0; i < 1000 && ::PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i) {
    ::DispatchMessageA(&msg);
  }
}

}  // namespace quorvane::bench
