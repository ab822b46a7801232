/*
 * Turns the argument list into a StandinOptions in one pass from left to right, starting from the
 * struct's defaults. Two flags stand alone; each other option takes the next argument as its
 * value, even one that looks like an option. The first problem ends the pass with nothing, so
 * callers never see half-filled options, and a repeated option keeps its last value.
 */
#include "standin/standin_options.h"

#include <cerrno>
#include <cstdlib>

namespace quorvane::standin {
namespace {

// Whole-text integer in decimal or 0x-hex, optionally negative; wraps into 32 bits so
// "-1" gives 0xFFFFFFFF.
std::optional<std::uint32_t> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  // Base 0 takes the base from the prefix: "0x10" gives 16, and "010", read as octal, gives 8.
  const long long value = std::strtoll(text.c_str(), &end, 0);
  // The end check refuses trailing text such as "12x"; errno catches values too large for long
  // long.
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  if (value < -0x80000000LL || value > 0xFFFFFFFFLL) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<StandinOptions> ParseStandinOptions(const std::vector<std::string>& arguments) {
  StandinOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--hidden") { options.hidden = true; continue; }
    if (name == "--second-window") { options.second_window = true; continue; }
    if (i + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++i];
    if (name == "--players" || name == "--roster-pointer" || name == "--edge-name") {
      const auto number = ParseNumber(value);
      if (!number) return std::nullopt;
      // A negative count has already wrapped ("-1" to 4294967295), so the limit below refuses it
      // too.
      if (name == "--players") {
        // Record values stay distinct only below 2^20 records.
        if (*number >= (1u << 20)) return std::nullopt;
        options.players = *number;
      }
      else if (name == "--roster-pointer") options.roster_pointer = *number;
      else options.edge_name_record = *number;
    } else if (name == "--roster-file") {
      options.roster_file = value;
    } else if (name == "--title") {
      options.title = value;
    } else if (name == "--class") {
      options.window_class = value;
    } else if (name == "--ready-event") {
      options.ready_event = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace quorvane::standin
