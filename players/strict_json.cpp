#include "players/strict_json.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace quorvane::players {
namespace {

// The library's own builder of parsed values, told every event of the parse, which also keeps
// the keys of every object the parser has open, so that a key given twice in one object is seen
// at any depth and ends the parse. The readers' size caps bound what this holds. (The library's
// parse with a callback does the same, but makes a value for every event and costs several
// times as much for a line of 152 numbers.)
class UniqueKeysBuilder {
 public:
  explicit UniqueKeysBuilder(StrictJson& result) : dom_(result, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(StrictJson::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(StrictJson::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(StrictJson::number_float_t value, const StrictJson::string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(StrictJson::string_t& value) { return dom_.string(value); }
  bool binary(StrictJson::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t elements) {
    open_.emplace_back();
    return dom_.start_object(elements);
  }
  bool key(StrictJson::string_t& value) {
    if (!open_.back().insert(value).second) return false;
    return dom_.key(value);
  }
  bool end_object() {
    open_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t elements) { return dom_.start_array(elements); }
  bool end_array() { return dom_.end_array(); }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return dom_.parse_error(position, token, error);
  }

 private:
  nlohmann::detail::json_sax_dom_parser<StrictJson> dom_;
  std::vector<std::set<std::string>> open_;
};

}  // namespace

bool IsTextWithoutNul(std::string_view bytes) {
  return bytes.find('\0') == std::string_view::npos && text::IsUtf8(bytes);
}

std::optional<StrictJson> ParseObjectWithUniqueKeys(std::string_view text) {
  // No exceptions: text that is not JSON, or a key twice, ends the parse unfinished.
  StrictJson parsed;
  UniqueKeysBuilder builder(parsed);
  if (!StrictJson::sax_parse(text.begin(), text.end(), &builder) || !parsed.is_object()) return std::nullopt;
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
