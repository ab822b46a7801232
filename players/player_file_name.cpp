#include "players/player_file_name.h"

#include <array>
#include <cstdint>

#include "bytes/byte_reader.h"

namespace quorvane::players {
namespace {

constexpr std::size_t kMaxFileNameCharacters = 100;
// 球员 in UTF-8, spelled as bytes: narrow literals of the program are GBK.
constexpr std::string_view kUnnamedPlayer = "\xE7\x90\x83\xE5\x91\x98";

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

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
  std::string text;
  ByteReader reader(bytes);
  std::uint16_t unit = 0;
  bool have_unit = reader.ReadUInt16(unit).ok();
  while (have_unit && unit != 0) {
    std::uint16_t next = 0;
    have_unit = reader.ReadUInt16(next).ok();
    if (unit >= 0xD800 && unit <= 0xDBFF && have_unit && next >= 0xDC00 && next <= 0xDFFF) {
      AppendUtf8(text, 0x10000 + ((std::uint32_t{unit} - 0xD800) << 10) + (next - 0xDC00u));
      have_unit = reader.ReadUInt16(unit).ok();
      continue;
    }
    AppendUtf8(text, (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit);
    unit = next;
  }
  return text;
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
