// A check of the fuzz targets of the JSON readers that is independent of the readers' own watch
// over keys: it sees the text through the library's event interface, not its parse callback.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvane::fuzz {

// Counts every key the parser meets, in every object.
class KeyCounter : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::size_t keys = 0;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override {
    ++keys;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// The members of every object in `root`, nested ones included. Without recursion: a taken
// text may nest deeply in a field the reader does not know.
inline std::size_t MembersInAllObjects(const nlohmann::json& root) {
  std::size_t members = 0;
  std::vector<const nlohmann::json*> pending = {&root};
  while (!pending.empty()) {
    const nlohmann::json* value = pending.back();
    pending.pop_back();
    if (value->is_object()) members += value->size();
    if (value->is_structured()) {
      for (const nlohmann::json& child : *value) pending.push_back(&child);
    }
  }
  return members;
}

// True when `text` is JSON in which no key stands twice in one object: a key given twice
// leaves one member for two keys, so the parsed objects hold fewer members than the text has
// keys.
inline bool NoKeyTwice(std::string_view text) {
  KeyCounter counter;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &counter)) return false;
  const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  return !parsed.is_discarded() && MembersInAllObjects(parsed) == counter.keys;
}

}  // namespace quorvane::fuzz
