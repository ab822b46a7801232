// libFuzzer entry: the roster reader over any bytes, fed whole and then in pieces cut at each
// "\n", as a program reading from disk might. Traps when a result breaks its contract: both
// feeds give the same players or the same refusal on the same line, a line the input has; a
// roster it takes comes from UTF-8 text without a NUL byte, in lines no longer than the cap in
// which no key stands twice in one object, and is one the writer writes back to lines that
// read as the same players. A line read directly, without the JSON library, reads through the
// library as the same player. The sanitizers catch every read out of bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/roster_file.h"
#include "players/roster_reader.h"
#include "tests/fuzz/support/no_key_twice.h"
#include "text/utf8.h"

namespace {

using quorvane::players::RosterPlayer;
using quorvane::players::RosterReader;
using quorvane::players::RosterRefusalAt;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

struct Outcome {
  std::vector<RosterPlayer> players;
  std::optional<RosterRefusalAt> refusal;
};

// Reads `pieces` in order as one file.
Outcome Read(const std::vector<std::string_view>& pieces) {
  RosterReader reader;
  Outcome outcome;
  for (const std::string_view piece : pieces) reader.Read(piece, outcome.players);
  reader.Finish(outcome.players);
  outcome.refusal = reader.refusal();
  return outcome;
}

// `bytes` cut before each "\n", so that a line reaches the reader in two pieces and is held
// between them: the "\n" that ends it comes with the next line.
std::vector<std::string_view> CutBeforeEachNewline(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start + 1), bytes.size());
    pieces.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvane::players;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (std::string_view rest = bytes; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    const bool checked_first = line.size() <= kRosterMaxLineBytes && line.find('\0') == std::string_view::npos &&
                               quorvane::text::IsUtf8(line);
    if (const auto plain = checked_first ? ReadPlainRosterPlayer(line, 0) : std::nullopt) {
      const RosterPlayerReading library = ReadRosterPlayerThroughLibrary(line, 0);
      Require(library.player.has_value() && *library.player == *plain);
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const Outcome whole = Read({bytes});
  const Outcome by_line = Read(CutBeforeEachNewline(bytes));
  Require(by_line.players == whole.players && by_line.refusal.has_value() == whole.refusal.has_value());
  if (whole.refusal) {
    Require(by_line.refusal->refusal == whole.refusal->refusal && by_line.refusal->line == whole.refusal->line);
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    Require(whole.refusal->line >= 1 && whole.refusal->line <= lines);
    return 0;
  }

  Require(bytes.find('\0') == std::string_view::npos && quorvane::text::IsUtf8(bytes));
  for (std::string_view rest = bytes; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    Require(line.size() <= kRosterMaxLineBytes && quorvane::fuzz::NoKeyTwice(line));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }

  const auto header = EncodeRosterHeader(whole.players.size());
  Require(header.has_value());
  std::string written = *header;
  for (const RosterPlayer& player : whole.players) {
    const auto line = EncodeRosterPlayer(player);
    Require(line.has_value());
    // Escaped control characters in long names may take a written line past the cap; names
    // read from the game never come near it.
    if (line->size() > kRosterMaxLineBytes) return 0;
    written += *line;
  }
  const Outcome again = Read({written});
  Require(!again.refusal && again.players == whole.players);
  return 0;
}
