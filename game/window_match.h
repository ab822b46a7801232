// Which top-level window is the game's: the matching rules of the window search, kept
// apart from the enumeration so they need no Windows headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::game {

// One visible top-level window seen during a search. Texts are the ANSI (GBK) bytes the
// system reported, without the terminating zero.
struct WindowRecord {
  std::int32_t handle = 0;
  std::string class_name;
  std::string title;
};

// True when `pattern` occurs in "'" + title + "'" starting at a GBK character boundary
// (a byte >= 0x80 starts a two-byte character). Case-sensitive; an empty pattern matches.
bool TitleMatchesPattern(std::string_view title, std::string_view pattern);

// True when the record satisfies both criteria; an empty criterion accepts anything.
bool WindowMatches(const WindowRecord& window, std::string_view class_name,
                   std::string_view title_pattern);

// The handle of the first record (in the given order) that matches; -1 when none does;
// 0 when both criteria are empty.
std::int32_t FirstMatchingWindow(const std::vector<WindowRecord>& windows,
                                 std::string_view class_name, std::string_view title_pattern);

}  // namespace quorvane::game
