#include "players/player_file.h"

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/utf8.h"

namespace quorvane::players {
namespace {

// Keeps the fields in the order written, so that a saved file reads top down as documented.
using Json = nlohmann::ordered_json;

PlayerFileReading Refused(PlayerFileRefusal refusal) { return {std::nullopt, refusal}; }

// The keys of every object the parser has open, so that a key given twice in one object is
// seen at any depth: the parser keeps the last, another reader may keep the first, and the two
// would read different players. The input's size cap bounds what this holds.
class KeysSeen {
 public:
  bool Watch(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        open_.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!open_.back().insert(parsed.get_ref<const std::string&>()).second) duplicate_ = true;
        break;
      default:
        break;
    }
    return true;  // keep every value: the parser builds the whole file as usual
  }
  bool duplicate() const { return duplicate_; }

 private:
  std::vector<std::set<std::string>> open_;
  bool duplicate_ = false;
};

// The member `name` of `object`, or null when there is none.
const Json* Member(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

// A whole number that fits int64; nothing for anything else (floats, unsigned past int64).
std::optional<std::int64_t> WholeNumber(const Json* value) {
  if (value == nullptr || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  return value->get<std::int64_t>();
}

// True for an array of integers only. The parser reads 17.0 and 1.7e1 as floats; a message
// that such a file keeps other elements than 17 would say something false.
bool HoldsIntegersOnly(const Json& array) {
  for (const Json& element : array) {
    if (!element.is_number_integer()) return false;
  }
  return true;
}

bool KeptAsThisProgramKeeps(const Json& kept) {
  if (kept.size() != kKeptElements.size()) return false;
  for (std::size_t i = 0; i < kKeptElements.size(); ++i) {
    if (WholeNumber(&kept[i]) != std::int64_t{kKeptElements[i]}) return false;
  }
  return true;
}

// The named string member of `names`; nothing when it is missing or not a string.
std::optional<std::string> NameField(const Json& names, const char* name) {
  const Json* value = Member(names, name);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

std::optional<std::string> EncodePlayerFile(const PlayerFileRecord& record) {
  // The library refuses to write text that is not UTF-8 by throwing; ask first.
  if (!text::IsUtf8(record.name_a) || !text::IsUtf8(record.name_b)) return std::nullopt;
  Json file = Json::object();
  file["format"] = kPlayerFileFormat;
  file["version"] = kPlayerFileVersion;
  file["record_size"] = kPlayerFileRecordSize;
  file["kept"] = Json::array();
  for (const std::uint8_t element : kKeptElements) file["kept"].push_back(element);
  file["names"] = Json::object();
  file["names"]["a"] = record.name_a;
  file["names"]["b"] = record.name_b;
  file["values"] = record.values;
  return file.dump(2) + "\n";
}

PlayerFileReading DecodePlayerFile(std::string_view bytes) {
  if (bytes.size() > kPlayerFileMaxBytes) return Refused(PlayerFileRefusal::kTooLarge);
  // JSON spells a NUL inside a string as \u0000 and allows none elsewhere, and the parser takes
  // a NUL byte as the end of the input: whatever stood after one would go unread. Text holds
  // no NUL, so such a file is no UTF-8 text.
  if (bytes.find('\0') != std::string_view::npos || !text::IsUtf8(bytes)) {
    return Refused(PlayerFileRefusal::kNotUtf8);
  }
  // No exceptions: text that is not JSON gives a discarded value.
  KeysSeen keys;
  const Json file = Json::parse(
      bytes.begin(), bytes.end(),
      [&keys](int /*depth*/, Json::parse_event_t event, Json& parsed) { return keys.Watch(event, parsed); },
      /*allow_exceptions=*/false);
  if (keys.duplicate() || !file.is_object()) return Refused(PlayerFileRefusal::kNotPlayerFile);

  const Json* format = Member(file, "format");
  if (format == nullptr || !format->is_string()) return Refused(PlayerFileRefusal::kNotPlayerFile);
  if (format->get_ref<const std::string&>() != kPlayerFileFormat) return Refused(PlayerFileRefusal::kOtherFormat);
  // The parser holds every integer from 0 up as unsigned, so a version past the signed range is
  // still a later one.
  const Json* version = Member(file, "version");
  if (version == nullptr || !version->is_number_unsigned() || version->get<std::uint64_t>() < 1) {
    return Refused(PlayerFileRefusal::kNotPlayerFile);
  }
  if (version->get<std::uint64_t>() > static_cast<std::uint64_t>(kPlayerFileVersion)) {
    return Refused(PlayerFileRefusal::kNewerVersion);
  }

  const Json* record_size = Member(file, "record_size");
  // The parser reads 608.0 and 6.08e2 as floats: no integer, so no record size of another game.
  if (record_size == nullptr || !record_size->is_number_integer()) return Refused(PlayerFileRefusal::kNotPlayerFile);
  if (WholeNumber(record_size) != kPlayerFileRecordSize) return Refused(PlayerFileRefusal::kOtherRecordSize);
  const Json* kept = Member(file, "kept");
  if (kept == nullptr || !kept->is_array() || !HoldsIntegersOnly(*kept)) {
    return Refused(PlayerFileRefusal::kNotPlayerFile);
  }
  if (!KeptAsThisProgramKeeps(*kept)) return Refused(PlayerFileRefusal::kOtherKept);

  const Json* names = Member(file, "names");
  if (names == nullptr || !names->is_object()) return Refused(PlayerFileRefusal::kNotPlayerFile);
  std::optional<std::string> name_a = NameField(*names, "a");
  std::optional<std::string> name_b = NameField(*names, "b");
  if (!name_a || !name_b) return Refused(PlayerFileRefusal::kNotPlayerFile);

  const Json* values = Member(file, "values");
  if (values == nullptr || !values->is_array()) return Refused(PlayerFileRefusal::kNotPlayerFile);
  if (values->size() != kPlayerClipboardElements) return Refused(PlayerFileRefusal::kWrongValueCount);
  PlayerFileRecord record;
  for (std::size_t k = 0; k < kPlayerClipboardElements; ++k) {
    const std::optional<std::int64_t> value = WholeNumber(&(*values)[k]);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
      return Refused(PlayerFileRefusal::kValueOutOfRange);
    }
    record.values[k] = static_cast<std::int32_t>(*value);
  }
  record.name_a = std::move(*name_a);
  record.name_b = std::move(*name_b);
  return {std::move(record), PlayerFileRefusal::kNotPlayerFile};
}

}  // namespace quorvane::players
