/*
 * Finds a unit in a form by a linear scan, either on the identifier or on the name. The name
 * search reads just the start of each record through ReadUnitName and compares with
 * EqualsIgnoreCaseGbk, so a unit need not decode fully to be found.
 */
#include "tools/template-support/unit_lookup.h"

#include "bytes/byte_reader.h"

namespace quorvane {
namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<size_t> FindUnitById(const WindowForm& form, UnitId id) {
  for (size_t k = 0; k < form.units.size(); ++k)
    if (form.units[k].id == id) return k;
  return std::nullopt;
}

bool EqualsIgnoreCaseGbk(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lead = static_cast<unsigned char>(a[i]);
    // A lead byte at the very end has no trail byte and falls through to the plain compare, where
    // it isn't folded.
    if (lead >= 0x81 && lead <= 0xFE && i + 1 < a.size()) {
      // Double-byte character: both bytes exactly, so a trail byte in 'A'..'Z' is not folded.
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

ReadStatus ReadUnitName(ByteView record, std::string& name) {
  ByteReader in(record);
  // Six 32-bit words make the 24 bytes before the name.
  QV_TRY(in.Skip(24));  // type, linked unit, four reserved words
  return in.ReadNulText(name);
}

std::optional<size_t> FindUnitByName(const WindowForm& form, const std::string& gbk_name) {
  std::string name;
  for (size_t k = 0; k < form.units.size(); ++k) {
    if (!ReadUnitName(form.units[k].record, name).ok()) continue;
    if (EqualsIgnoreCaseGbk(name, gbk_name)) return k;
  }
  return std::nullopt;
}

}  // namespace quorvane
