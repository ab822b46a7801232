#include "tests/host/players/fake_game.h"

#include <cstring>

#include "players/player_record.h"

namespace quorvane::players {

std::uint8_t* FakeGame::Find(GameAddress address, std::uint32_t count) {
  return const_cast<std::uint8_t*>(static_cast<const FakeGame*>(this)->Find(address, count));
}

const std::uint8_t* FakeGame::Find(GameAddress address, std::uint32_t count) const {
  for (const Region& region : regions_) {
    // In 64 bits, so that a transfer running past 2^32 is not taken for one at the bottom.
    const std::uint64_t begin = address;
    const std::uint64_t end = begin + count;
    if (begin >= region.start && end <= region.start + std::uint64_t{region.bytes.size()}) {
      return region.bytes.data() + (begin - region.start);
    }
  }
  return nullptr;
}

std::optional<std::int32_t> FakeGame::ReadDword(GameAddress address) {
  ++calls;
  if (refused_reads.count(address) != 0) return std::nullopt;
  return PeekDword(address);
}

bool FakeGame::WriteDword(GameAddress address, std::int32_t value) {
  ++calls;
  const auto u = static_cast<std::uint32_t>(value);
  return Store(address, {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
}

ByteBuffer FakeGame::ReadBytes(GameAddress address, std::uint32_t count) {
  ++calls;
  const std::uint8_t* bytes = Find(address, count);
  if (bytes == nullptr || refused_reads.count(address) != 0) return {};
  return ByteBuffer(bytes, bytes + count);
}

bool FakeGame::WriteBytes(GameAddress address, const ByteBuffer& bytes) {
  ++calls;
  return Store(address, bytes);
}

bool FakeGame::Store(GameAddress address, const ByteBuffer& bytes) {
  std::uint8_t* target = Find(address, static_cast<std::uint32_t>(bytes.size()));
  const bool succeeded = target != nullptr && refused_writes.count(address) == 0;
  if (succeeded && !bytes.empty()) std::memcpy(target, bytes.data(), bytes.size());
  writes.push_back({address, bytes, succeeded});
  return succeeded;
}

std::string FakeGame::NameText(const ByteBuffer& bytes) {
  ++calls;
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = bytes[i] | (bytes[i + 1] << 8);
    if (unit == 0) break;
    if (unit >= 0x100) text += static_cast<char>(unit >> 8);
    text += static_cast<char>(unit & 0xFF);
  }
  return text;
}

void FakeGame::Map(GameAddress start, std::uint32_t size) { regions_.push_back({start, ByteBuffer(size, 0)}); }

void FakeGame::Poke(GameAddress address, const ByteBuffer& bytes) {
  std::uint8_t* target = Find(address, static_cast<std::uint32_t>(bytes.size()));
  if (target != nullptr && !bytes.empty()) std::memcpy(target, bytes.data(), bytes.size());
}

void FakeGame::PokeDword(GameAddress address, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  Poke(address, {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
}

std::optional<std::int32_t> FakeGame::PeekDword(GameAddress address) const {
  const std::uint8_t* bytes = Find(address, 4);
  if (bytes == nullptr) return std::nullopt;
  return static_cast<std::int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                   (static_cast<std::uint32_t>(bytes[3]) << 24));
}

ByteBuffer FakeWideName(std::string_view gbk) {
  ByteBuffer units;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    unsigned unit = static_cast<unsigned char>(gbk[i]);
    if (unit >= 0x80 && i + 1 < gbk.size()) unit = unit << 8 | static_cast<unsigned char>(gbk[++i]);
    units.push_back(static_cast<std::uint8_t>(unit));
    units.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  units.push_back(0);
  units.push_back(0);
  return units;
}

std::int32_t FakeRecordValue(std::uint32_t record, std::uint32_t element) {
  return static_cast<std::int32_t>(((record + 1) << 16) | element);
}

void BuildPlayerTable(FakeGame& game, const std::vector<FakePlayer>& players) {
  constexpr std::uint32_t kRecordSize = 0x260;
  const auto records = static_cast<std::uint32_t>(players.size() + 1);
  game.Map(kFakeTableBase, records * kRecordSize);
  game.Map(kFakeNamesBase, records * 2 * kNameReadBytes);
  game.table_base = kFakeTableBase;

  for (std::uint32_t n = 0; n < records; ++n) {
    const GameAddress record = kFakeTableBase + n * kRecordSize;
    for (std::uint32_t k = 2; k < kRecordSize / 4; ++k) {
      game.PokeDword(RecordElementAddress(record, k), FakeRecordValue(n, k));
    }
    const FakePlayer player = n < players.size() ? players[n] : FakePlayer{};
    const std::optional<std::string>* names[] = {&player.name_a, &player.name_b};
    for (std::uint32_t which = 0; which < 2; ++which) {
      GameAddress name = kUnmappedAddress;
      if (*names[which]) {
        name = kFakeNamesBase + (2 * n + which) * kNameReadBytes;
        game.Poke(name, FakeWideName(**names[which]));
      }
      game.PokeDword(RecordElementAddress(record, which), static_cast<std::int32_t>(name));
    }
  }
}

}  // namespace quorvane::players
