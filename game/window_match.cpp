#include "game/window_match.h"

namespace quorvane::game {

bool TitleMatchesPattern(std::string_view title, std::string_view pattern) {
  if (pattern.empty()) return true;
  // The apostrophes let a pattern that begins or ends with one anchor at the title's ends.
  std::string framed;
  framed.reserve(title.size() + 2);
  framed += '\'';
  framed += title;
  framed += '\'';
  std::size_t position = 0;
  while (position + pattern.size() <= framed.size()) {
    if (framed.compare(position, pattern.size(), pattern) == 0) return true;
    // A match may not begin on the trail byte of a double-byte character.
    position += static_cast<unsigned char>(framed[position]) >= 0x80 ? 2 : 1;
  }
  return false;
}

bool WindowMatches(const WindowRecord& window, std::string_view class_name,
                   std::string_view title_pattern) {
  if (!class_name.empty() && window.class_name != class_name) return false;
  return TitleMatchesPattern(window.title, title_pattern);
}

std::int32_t FirstMatchingWindow(const std::vector<WindowRecord>& windows,
                                 std::string_view class_name, std::string_view title_pattern) {
  if (class_name.empty() && title_pattern.empty()) return 0;
  for (const WindowRecord& window : windows) {
    if (WindowMatches(window, class_name, title_pattern)) return window.handle;
  }
  return -1;
}

}  // namespace quorvane::game
