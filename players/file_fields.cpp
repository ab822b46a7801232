/*
 * Converts the format fields and one player's names and values to JSON members and back. The
 * checks test a member's JSON type before extracting it, because the library throws on a mismatch,
 * and return at the first problem. Both directions use the same constants for record size, kept
 * elements and value count, so neither can change alone.
 */
#include "players/file_fields.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "players/player_clipboard.h"
#include "text/utf8.h"

namespace quorvane::players {
namespace {

// Order counts: 0, 1, 5, 17 passes but 1, 0, 5, 17 does not. The size test comes first so that
// kept[i] stays in range.
bool KeptAsThisProgramKeeps(const StrictJson& kept) {
  if (kept.size() != kKeptElements.size()) return false;
  for (std::size_t i = 0; i < kKeptElements.size(); ++i) {
    // An empty optional equals no number, so an element without a whole value is a mismatch too.
    if (WholeNumber(&kept[i]) != std::int64_t{kKeptElements[i]}) return false;
  }
  return true;
}

// The named string member of `names`; nothing when it is missing or not a string.
std::optional<std::string> NameField(const StrictJson& names, const char* name) {
  const StrictJson* value = Member(names, name);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

FormatFieldsCheck CheckFormatFields(const StrictJson& object, std::string_view format, std::int64_t version) {
  const StrictJson* format_field = Member(object, "format");
  if (format_field == nullptr || !format_field->is_string()) return FormatFieldsCheck::kMalformed;
  if (format_field->get_ref<const std::string&>() != format) return FormatFieldsCheck::kOtherFormat;
  // The parser holds every integer from 0 up as unsigned, so a version past the signed range is
  // still a later one.
  const StrictJson* version_field = Member(object, "version");
  if (version_field == nullptr || !version_field->is_number_unsigned() || version_field->get<std::uint64_t>() < 1) {
    return FormatFieldsCheck::kMalformed;
  }
  // Compared as unsigned, so `version` must not be negative: it would turn into a huge number and
  // no file would count as newer.
  if (version_field->get<std::uint64_t>() > static_cast<std::uint64_t>(version)) {
    return FormatFieldsCheck::kNewerVersion;
  }

  const StrictJson* record_size = Member(object, "record_size");
  // The parser reads 608.0 and 6.08e2 as floats: no integer, so no record size of another game.
  if (record_size == nullptr || !record_size->is_number_integer()) return FormatFieldsCheck::kMalformed;
  if (WholeNumber(record_size) != kPlayerFileRecordSize) return FormatFieldsCheck::kOtherRecordSize;
  const StrictJson* kept = Member(object, "kept");
  // A list holding a string is malformed, while 0, 1, 5 is well formed and gets kOtherKept below.
  if (kept == nullptr || !kept->is_array() || !HoldsIntegersOnly(*kept)) return FormatFieldsCheck::kMalformed;
  if (!KeptAsThisProgramKeeps(*kept)) return FormatFieldsCheck::kOtherKept;
  return FormatFieldsCheck::kTaken;
}

void AddFormatFields(StrictJson& object, std::string_view format, std::int64_t version) {
  object["format"] = format;
  // Stored as a signed number, while CheckFormatFields wants an unsigned one; writing the text and
  // parsing it again makes that change.
  object["version"] = version;
  object["record_size"] = kPlayerFileRecordSize;
  // A fresh array replaces any earlier list, which push_back would otherwise extend.
  object["kept"] = StrictJson::array();
  for (const std::uint8_t element : kKeptElements) object["kept"].push_back(element);
}

PlayerFieldsCheck ReadPlayerFields(const StrictJson& object, PlayerFileRecord& record) {
  const StrictJson* names = Member(object, "names");
  if (names == nullptr || !names->is_object()) return PlayerFieldsCheck::kMalformed;
  std::optional<std::string> name_a = NameField(*names, "a");
  std::optional<std::string> name_b = NameField(*names, "b");
  if (!name_a || !name_b) return PlayerFieldsCheck::kMalformed;

  const StrictJson* values = Member(object, "values");
  if (values == nullptr || !values->is_array()) return PlayerFieldsCheck::kMalformed;
  // This must precede the loop, which indexes both the array and record.values up to this count.
  if (values->size() != kPlayerClipboardElements) return PlayerFieldsCheck::kWrongValueCount;
  for (std::size_t k = 0; k < kPlayerClipboardElements; ++k) {
    const std::optional<std::int64_t> value = WholeNumber(&(*values)[k]);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
      return PlayerFieldsCheck::kValueOutOfRange;
    }
    // Stored as soon as it is checked: if element 3 fails, values 0 to 2 are already overwritten
    // while both names are still the old ones. Callers must discard the record on any result but
    // kTaken.
    record.values[k] = static_cast<std::int32_t>(*value);
  }
  record.name_a = std::move(*name_a);
  record.name_b = std::move(*name_b);
  return PlayerFieldsCheck::kTaken;
}

bool AddPlayerFields(StrictJson& object, const PlayerFileRecord& record) {
  if (!text::IsUtf8(record.name_a) || !text::IsUtf8(record.name_b)) return false;
  object["names"] = StrictJson::object();
  object["names"]["a"] = record.name_a;
  object["names"]["b"] = record.name_b;
  object["values"] = record.values;
  return true;
}

}  // namespace quorvane::players
