// libFuzzer entry: the player file reader over any bytes. Traps when a result breaks its
// contract: a record it takes comes from UTF-8 text without a NUL byte in which no key stands
// twice in one object, and is one the writer writes back to a file that reads as the same
// record (within the size cap); the sanitizers catch every read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "players/player_file.h"
#include "text/utf8.h"

namespace {

using Json = nlohmann::json;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// Counts every key the parser meets, in every object. Independent of the reader's own watch
// over keys: it sees the text through the library's event interface, not its parse callback.
class KeyCounter : public nlohmann::json_sax<Json> {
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
// file may nest deeply in a field the reader does not know.
std::size_t MembersInAllObjects(const Json& root) {
  std::size_t members = 0;
  std::vector<const Json*> pending = {&root};
  while (!pending.empty()) {
    const Json* value = pending.back();
    pending.pop_back();
    if (value->is_object()) members += value->size();
    if (value->is_structured()) {
      for (const Json& child : *value) pending.push_back(&child);
    }
  }
  return members;
}

// True when no key stands twice in one object: a key given twice leaves one member for two
// keys, so the parsed objects hold fewer members than the text has keys.
bool NoKeyTwice(std::string_view bytes) {
  KeyCounter counter;
  if (!Json::sax_parse(bytes.begin(), bytes.end(), &counter)) return false;
  const Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  return !parsed.is_discarded() && MembersInAllObjects(parsed) == counter.keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvane::players;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PlayerFileReading reading = DecodePlayerFile(bytes);
  if (!reading.record) return 0;
  Require(size <= kPlayerFileMaxBytes && quorvane::text::IsUtf8(bytes));
  Require(bytes.find('\0') == std::string_view::npos);
  Require(NoKeyTwice(bytes));
  const auto written = EncodePlayerFile(*reading.record);
  Require(written.has_value());
  // Escaped control characters in long names may take the written file past the size cap;
  // names read from the game never come near it.
  if (written->size() > kPlayerFileMaxBytes) return 0;
  const PlayerFileReading again = DecodePlayerFile(*written);
  Require(again.record.has_value() && *again.record == *reading.record);
  return 0;
}
