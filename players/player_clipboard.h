// The tool's own clipboard of one player record, and which of its values a paste writes.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace quorvane::players {

// One player record of 608 bytes as 152 dwords, names' addresses included.
inline constexpr std::size_t kPlayerClipboardElements = 152;
// A paste keeps the target's name addresses (elements 0 and 1) and the values at 0x14 and
// 0x44 (elements 5 and 17), and writes the other 148.
inline constexpr std::array<std::uint8_t, 4> kKeptElements = {0, 1, 5, 17};
inline constexpr std::size_t kPastedElementCount = kPlayerClipboardElements - kKeptElements.size();

// True when a paste writes element `element` (0-based; false outside the clipboard).
constexpr bool IsPastedElement(std::size_t element) {
  if (element >= kPlayerClipboardElements) return false;
  for (const std::uint8_t kept : kKeptElements) {
    if (element == kept) return false;
  }
  return true;
}

// The elements a paste writes, in the order it writes them (ascending).
constexpr std::array<std::uint8_t, kPastedElementCount> PastedElements() {
  std::array<std::uint8_t, kPastedElementCount> elements{};
  std::size_t count = 0;
  for (std::size_t element = 0; element < kPlayerClipboardElements; ++element) {
    if (IsPastedElement(element)) elements[count++] = static_cast<std::uint8_t>(element);
  }
  return elements;
}

// The copied values, and whether they may be pasted. A stored 0xFFFFFFFF and a failed read
// both leave -1 in an element, so failures are counted on their own: only a copy whose every
// read succeeded is pasted. Before the first copy the values are 152 zeros, which must
// never be written over a player.
class PlayerClipboard {
 public:
  // Element k: the value at offset 4 * k of the copied record (-1 where the read failed).
  const std::array<std::int32_t, kPlayerClipboardElements>& Values() const { return values_; }

  // A new copy begins; until every element has been read successfully nothing may be pasted.
  void BeginCopy();
  // Stores the result of reading element `element` (-1 for a failed read); an element
  // outside the clipboard is ignored.
  void StoreRead(std::size_t element, std::optional<std::int32_t> value);
  // True when every element has been read successfully since the last BeginCopy.
  bool HoldsCompleteCopy() const;
  // The copied player as the list showed him (GBK), for what a paste says it wrote.
  void SetPlayer(std::string player) { player_ = std::move(player); }
  const std::string& Player() const { return player_; }

 private:
  std::string player_;
  std::array<std::int32_t, kPlayerClipboardElements> values_{};
  // Which elements hold a value that was read successfully since the copy began.
  std::bitset<kPlayerClipboardElements> read_ok_;
};

}  // namespace quorvane::players
