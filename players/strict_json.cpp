#include "players/strict_json.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace quorvane::players {
namespace {

// The keys of every object the parser has open, so that a key given twice in one object is
// seen at any depth. The readers' size caps bound what this holds.
class KeysSeen {
 public:
  bool Watch(StrictJson::parse_event_t event, const StrictJson& parsed) {
    switch (event) {
      case StrictJson::parse_event_t::object_start:
        open_.emplace_back();
        break;
      case StrictJson::parse_event_t::object_end:
        open_.pop_back();
        break;
      case StrictJson::parse_event_t::key:
        if (!open_.back().insert(parsed.get_ref<const std::string&>()).second) duplicate_ = true;
        break;
      default:
        break;
    }
    return true;  // keep every value: the parser builds the whole text as usual
  }
  bool duplicate() const { return duplicate_; }

 private:
  std::vector<std::set<std::string>> open_;
  bool duplicate_ = false;
};

}  // namespace

bool IsTextWithoutNul(std::string_view bytes) {
  return bytes.find('\0') == std::string_view::npos && text::IsUtf8(bytes);
}

std::optional<StrictJson> ParseObjectWithUniqueKeys(std::string_view text) {
  // No exceptions: text that is not JSON gives a discarded value.
  KeysSeen keys;
  StrictJson parsed = StrictJson::parse(
      text.begin(), text.end(),
      [&keys](int /*depth*/, StrictJson::parse_event_t event, StrictJson& value) { return keys.Watch(event, value); },
      /*allow_exceptions=*/false);
  if (keys.duplicate() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

const StrictJson* Member(const StrictJson& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> WholeNumber(const StrictJson* value) {
  if (value == nullptr || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  return value->get<std::int64_t>();
}

bool HoldsIntegersOnly(const StrictJson& array) {
  for (const StrictJson& element : array) {
    if (!element.is_number_integer()) return false;
  }
  return true;
}

}  // namespace quorvane::players
