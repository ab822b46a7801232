#include "players/player_file_name.h"

#include <array>
#include <cstdint>

#include "bytes/byte_reader.h"
#include "text/utf8.h"

namespace quorvane::players {
namespace {

constexpr std::size_t kMaxFileNameCharacters = 100;
// 球员 in UTF-8, spelled as bytes: narrow literals of the program are GBK.
constexpr std::string_view kUnnamedPlayer = "\xE7\x90\x83\xE5\x91\x98";

bool ForbiddenInFileName(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True when `name` is a device name before its first dot (CON, CON.txt): Windows opens the
// device instead of a file there.
bool IsDeviceName(std::string_view name) {
  std::string stem;
  for (const char c : name.substr(0, name.find('.'))) stem += Upper(c);
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
    if (stem == device) return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string Utf8FromUtf16Le(const game::ByteBuffer& bytes) {
  std::u16string units;
  ByteReader reader(bytes);
  std::uint16_t unit = 0;
  while (reader.ReadUInt16(unit).ok() && unit != 0) units += static_cast<char16_t>(unit);
  return text::Utf8FromUtf16(units);
}

std::optional<PlayerFileRecord> FileRecordOf(const std::vector<std::optional<std::uint32_t>>& values,
                                            const game::ByteBuffer& name_a_units, const game::ByteBuffer& name_b_units) {
  PlayerFileRecord record;
  if (values.size() != record.values.size()) return std::nullopt;
  for (std::size_t element = 0; element < values.size(); ++element) {
    if (!values[element]) return std::nullopt;
    record.values[element] = static_cast<std::int32_t>(*values[element]);
  }
  record.name_a = Utf8FromUtf16Le(name_a_units);
  record.name_b = Utf8FromUtf16Le(name_b_units);
  return record;
}

std::string ProposedPlayerFileName(std::string_view name_a, std::string_view name_b) {
  std::string joined(name_b);
  joined += ' ';
  joined += name_a;
  std::string name;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < joined.size() && characters < kMaxFileNameCharacters; ++characters) {
    // Whole characters only, so that the cut never splits one.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(joined[i]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    if (length == 1) {
      name += ForbiddenInFileName(lead) ? '_' : joined[i];
    } else {
      name.append(joined, i, length);
    }
    i += length;
  }
  const std::size_t first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
  // Windows drops trailing dots and blanks from a name, so the file would not be the one asked for.
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  if (name.empty()) return std::string(kUnnamedPlayer);
  if (IsDeviceName(name)) name.insert(0, 1, '_');
  return name;
}

}  // namespace quorvane::players
