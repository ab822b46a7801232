// UTF-8, the text of the tool's files, as UTF-16 where it meets Windows.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// UTF-8 bytes as UTF-16; malformed bytes become U+FFFD. Empty for empty input.
std::wstring WideFromUtf8(std::string_view utf8);

}  // namespace quorvane
