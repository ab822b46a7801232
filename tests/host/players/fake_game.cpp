/*
 * Simulates a running game's memory so that player code can be tested without a process. Sessions
 * reach it through FakeTransfers, which refers back to the fake: they share one memory, one set of
 * refusals and one log, and the fake must outlive them. Session transfers pass the exit and
 * refusal checks before Load or Save touches the pages, while Poke and PeekDword skip those checks
 * for setup and inspection. BuildPlayerTable maps memory before it fills it, since a poke into an
 * unmapped page changes nothing.
 */
#include "tests/host/players/fake_game.h"

#include <algorithm>
#include <cstring>

#include "game/player_table_chain.h"
#include "players/player_record.h"
#include "players/roster_reader.h"

namespace quorvane::players {

namespace {

constexpr std::uint64_t kPageSize = 0x1000;
constexpr std::uint64_t kAddressSpaceEnd = std::uint64_t{1} << 32;

// The transfers of one opening of the fake: counts its opening and its closing.
class FakeTransfers : public game::GameTransfers {
 public:
  explicit FakeTransfers(FakeGame& game) : game_(game) {
    ++game_.openings;
    // The opening is counted even when no game is found. The identity is taken once, so a later
    // change of process_id or creation_time shows only in sessions opened afterwards.
    if (game_.Running() && !game_.refuses_opening) opened_ = game::GameProcess{game_.process_id, game_.creation_time};
  }
  ~FakeTransfers() override { ++game_.closings; }
  std::optional<game::GameProcess> Game() const override { return opened_; }
  bool Read(GameAddress address, std::uint8_t* out, std::uint32_t count) override {
    // With opening refused the call stops here, so the read is not logged and does not count
    // towards exits_after_reads.
    return !game_.refuses_opening && game_.SessionRead(address, out, count);
  }
  bool Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) override {
    return !game_.refuses_opening && game_.SessionWrite(address, bytes, count);
  }

 private:
  FakeGame& game_;
  std::optional<game::GameProcess> opened_;
};

}  // namespace

const FakeGame::Page* FakeGame::PageOf(std::uint64_t address) const {
  const auto page = pages_.find(static_cast<std::uint32_t>(address / kPageSize));
  return page == pages_.end() ? nullptr : &page->second;
}

bool FakeGame::Load(GameAddress address, std::uint32_t count, std::uint8_t* out) const {
  // In 64 bits, so that a transfer running past 2^32 is not taken for one at the bottom.
  const std::uint64_t begin = address;
  const std::uint64_t end = begin + count;
  if (end > kAddressSpaceEnd) return false;
  // Every page is checked before a byte is copied. The walk starts at the page's base, not at
  // `begin`: 4 bytes at 0x1FFE also need page 2, which a step of 0x1000 from 0x1FFE would jump
  // over.
  for (std::uint64_t at = begin - begin % kPageSize; at < end; at += kPageSize) {
    if (PageOf(at) == nullptr) return false;
  }
  for (std::uint64_t at = begin; at < end;) {
    // Each pass ends at the next page boundary or at the end of the range, because neighbouring
    // pages are separate vectors.
    const std::uint64_t stop = std::min(end, at - at % kPageSize + kPageSize);
    std::memcpy(out, PageOf(at)->data() + at % kPageSize, stop - at);
    out += stop - at;
    at = stop;
  }
  return true;
}

bool FakeGame::Save(GameAddress address, const ByteBuffer& bytes) {
  const std::uint64_t begin = address;
  const std::uint64_t end = begin + bytes.size();
  if (end > kAddressSpaceEnd) return false;
  for (std::uint64_t at = begin - begin % kPageSize; at < end; at += kPageSize) {
    if (PageOf(at) == nullptr) return false;
  }
  for (std::uint64_t at = begin; at < end;) {
    const std::uint64_t stop = std::min(end, at - at % kPageSize + kPageSize);
    // operator[] would insert an empty page for a missing number; the check above ensures that the
    // page is there.
    std::memcpy(pages_[static_cast<std::uint32_t>(at / kPageSize)].data() + at % kPageSize, bytes.data() + (at - begin),
                stop - at);
    at = stop;
  }
  return true;
}

// With exits_after_reads at 2, two reads pass and the third finds 0 and ends the game. exited_ is
// never set back, so resetting the counter afterwards does not revive it.
bool FakeGame::StillRunningForRead() {
  if (exits_after_reads) {
    if (*exits_after_reads == 0) exited_ = true;
    else --*exits_after_reads;
  }
  return !exited_;
}

bool FakeGame::Refused(const std::set<GameAddress>& refused, GameAddress address, std::uint32_t count) {
  // The set is ordered, so the first refused address at or above `address` settles the question: 4
  // bytes at 0x100 are refused by 0x103 but not by 0x104. The sum is in 64 bits so that it cannot
  // wrap.
  const auto first = refused.lower_bound(address);
  return first != refused.end() && std::uint64_t{*first} < std::uint64_t{address} + count;
}

std::optional<std::int32_t> FakeGame::ReadDword(GameAddress address) {
  if (exited_ || Refused(refused_reads, address, 4)) return std::nullopt;
  return PeekDword(address);
}

// An empty buffer stands for failure, so a request for 0 bytes cannot be told from a failed one.
ByteBuffer FakeGame::ReadBytes(GameAddress address, std::uint32_t count) {
  if (exited_ || Refused(refused_reads, address, count)) return {};
  ByteBuffer bytes(count);
  if (!Load(address, count, bytes.data())) return {};
  return bytes;
}

GameAddress FakeGame::RenewPlayerTableBase(GameSession& session) {
  ++renewals;
  // A session open on no game leaves the previous table_base in place, though the call has already
  // been counted.
  if (!session.Game()) return table_base;
  table_base =
      static_cast<GameAddress>(game::FollowPlayerTableChain(session, {kFakeRosterPointerAddress, kFakeTableOffset}).table_base);
  return table_base;
}

std::unique_ptr<GameSession> FakeGame::OpenSession() {
  return std::make_unique<GameSession>(std::make_unique<FakeTransfers>(*this), &FakeGame::NameText);
}

bool FakeGame::SessionRead(GameAddress address, std::uint8_t* out, std::uint32_t count) {
  // Logged before the checks, so failed reads appear too. The exit counter comes before the
  // refusal, so a refused read uses up one of the remaining reads.
  session_reads.emplace_back(address, count);
  if (!StillRunningForRead() || Refused(refused_reads, address, count)) return false;
  return Load(address, count, out);
}

bool FakeGame::SessionWrite(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) {
  const ByteBuffer asked(bytes, bytes + count);
  bool succeeded = !exited_;
  if (succeeded) {
    // With 0x104 refused, 8 bytes written at 0x100 store the first four and fail. A missing page
    // behaves differently: Save then stores nothing at all.
    const auto refused = refused_writes.lower_bound(address);
    if (refused != refused_writes.end() && std::uint64_t{*refused} < std::uint64_t{address} + count) {
      // The bytes before the refused place land; the transfer fails.
      Save(address, ByteBuffer(asked.begin(), asked.begin() + (*refused - address)));
      succeeded = false;
    } else {
      succeeded = Save(address, asked);
    }
  }
  attempts.push_back({address, asked, succeeded});
  return succeeded;
}

std::vector<FakeGame::Write> FakeGame::ValuesAsked() const {
  std::vector<Write> values;
  for (const Write& attempt : attempts) {
    if (attempt.bytes.size() <= 4) {
      values.push_back(attempt);
    } else if (attempt.succeeded) {
      // A 12-byte run gives three entries, and a 10-byte run gives entries of 4, 4 and 2 bytes.
      for (std::size_t at = 0; at < attempt.bytes.size(); at += 4) {
        const std::size_t size = std::min<std::size_t>(4, attempt.bytes.size() - at);
        values.push_back({attempt.address + static_cast<GameAddress>(at),
                          ByteBuffer(attempt.bytes.begin() + at, attempt.bytes.begin() + at + size), true});
      }
    }
  }
  return values;
}

void FakeGame::PointChainAt(GameAddress table) {
  Map(kFakeRosterPointerAddress, 4);
  Map(kFakeRosterStructure, 0x40);
  PokeDword(kFakeRosterPointerAddress, static_cast<std::int32_t>(kFakeRosterStructure));
  PokeDword(kFakeRosterStructure + kFakeTableOffset, static_cast<std::int32_t>(table));
}

// Reverses FakeWideName: unit 0xB0A1 gives the bytes B0 A1, and 0x41 gives the single byte 41. An
// odd byte at the end is ignored.
std::string FakeGame::NameText(const ByteBuffer& bytes) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = bytes[i] | (bytes[i + 1] << 8);
    if (unit == 0) break;
    if (unit >= 0x100) text += static_cast<char>(unit >> 8);
    text += static_cast<char>(unit & 0xFF);
  }
  return text;
}

void FakeGame::Map(GameAddress start, std::uint32_t size) {
  const std::uint64_t end = std::uint64_t{start} + size;
  for (std::uint64_t at = start - start % kPageSize; at < end; at += kPageSize) {
    // try_emplace leaves a mapped page as it is, so overlapping calls do not wipe bytes already
    // poked.
    pages_.try_emplace(static_cast<std::uint32_t>(at / kPageSize), Page(kPageSize, 0));
  }
}

// Whole pages go, so unmapping 4 bytes also removes everything else on their page.
void FakeGame::Unmap(GameAddress start, std::uint32_t size) {
  const std::uint64_t end = std::uint64_t{start} + size;
  for (std::uint64_t at = start - start % kPageSize; at < end; at += kPageSize) {
    pages_.erase(static_cast<std::uint32_t>(at / kPageSize));
  }
}

void FakeGame::Poke(GameAddress address, const ByteBuffer& bytes) { Save(address, bytes); }

void FakeGame::PokeDword(GameAddress address, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  Poke(address, {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
}

std::optional<std::int32_t> FakeGame::PeekDword(GameAddress address) const {
  std::uint8_t bytes[4];
  if (!Load(address, 4, bytes)) return std::nullopt;
  // The top byte is shifted as unsigned, since a value of 0x80 or more would not fit a signed int
  // after the shift.
  return static_cast<std::int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                   (static_cast<std::uint32_t>(bytes[3]) << 24));
}

ByteBuffer FakeWideName(std::string_view gbk) {
  ByteBuffer units;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    unsigned unit = static_cast<unsigned char>(gbk[i]);
    // A byte from 0x80 up takes the next byte as its trail; at the very end of the text it becomes
    // a unit by itself.
    if (unit >= 0x80 && i + 1 < gbk.size()) unit = unit << 8 | static_cast<unsigned char>(gbk[++i]);
    units.push_back(static_cast<std::uint8_t>(unit));
    units.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  units.push_back(0);
  units.push_back(0);
  return units;
}

std::int32_t FakeRecordValue(std::uint32_t record, std::uint32_t element) {
  // Record 0, element 2 gives 0x10002. Adding 1 to the record keeps the upper half nonzero, and
  // values stay distinct while elements are below 0x10000.
  return static_cast<std::int32_t>(((record + 1) << 16) | element);
}

void BuildPlayerTable(FakeGame& game, const std::vector<FakePlayer>& players) {
  constexpr std::uint32_t kRecordSize = 0x260;
  // One extra record closes the table; it gets an empty FakePlayer below, so both its name
  // addresses are unmapped.
  const auto records = static_cast<std::uint32_t>(players.size() + 1);
  game.Map(kFakeTableBase, records * kRecordSize);
  game.Map(kFakeNamesBase, records * 2 * kNameReadBytes);
  game.PointChainAt(kFakeTableBase);
  game.table_base = kFakeTableBase;

  for (std::uint32_t n = 0; n < records; ++n) {
    const GameAddress record = kFakeTableBase + n * kRecordSize;
    // Elements 0 and 1 are left for the two name addresses written below.
    for (std::uint32_t k = 2; k < kRecordSize / 4; ++k) {
      game.PokeDword(RecordElementAddress(record, k), FakeRecordValue(n, k));
    }
    const FakePlayer player = n < players.size() ? players[n] : FakePlayer{};
    const std::optional<std::string>* names[] = {&player.name_a, &player.name_b};
    for (std::uint32_t which = 0; which < 2; ++which) {
      GameAddress name = kUnmappedAddress;
      if (*names[which]) {
        // Each record owns two adjacent slots, so record 1 uses slots 2 and 3. A name with its NUL
        // unit must fit its slot, or it would run into the next one.
        name = kFakeNamesBase + (2 * n + which) * kNameReadBytes;
        game.Poke(name, FakeWideName(**names[which]));
      }
      game.PokeDword(RecordElementAddress(record, which), static_cast<std::int32_t>(name));
    }
  }
}

namespace {

class FakeBackup : public PlayerGameAccess::BackupWriting {
 public:
  FakeBackup(FakeGame& fake, game::GameProcess game) : fake_(fake), game_(game) {}
  bool Write(std::string_view bytes) override {
    // Pieces are only joined here, so a caller may split the file anywhere; parsing waits for
    // Keep.
    bytes_ += bytes;
    return true;
  }
  // The backup is recorded only after the collected bytes parse as a complete roster, so a failed
  // one leaves BackedUp unchanged. `backups` and `backup_files` grow together, and equal indices
  // belong to the same backup.
  bool Keep() override {
    if (fake_.backup_fails) return false;
    RosterReader reader;
    std::vector<RosterPlayer> players;
    if (!reader.Read(bytes_, players) || !reader.Finish(players)) return false;
    fake_.backups.emplace_back(game_, std::move(players));
    fake_.backup_files.push_back(bytes_);
    return true;
  }

 private:
  FakeGame& fake_;
  game::GameProcess game_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<PlayerGameAccess::BackupWriting> FakeGame::StartBackup(const game::GameProcess& game) {
  return std::make_unique<FakeBackup>(*this, game);
}

}  // namespace quorvane::players
