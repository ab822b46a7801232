#include "players/roster_file.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "players/file_fields.h"
#include "players/strict_json.h"
#include "text/utf8.h"

namespace quorvane::players {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A writer hands its bytes on once its buffer holds this many.
constexpr std::size_t kRosterBufferBytes = std::size_t{256} << 10;

RosterHeaderReading HeaderRefused(RosterRefusal refusal) { return {std::nullopt, refusal}; }
RosterPlayerReading PlayerRefused(RosterRefusal refusal) { return {std::nullopt, refusal}; }

// Reads the plain form of a player line from its start to its end; any step that meets
// something else fails, and the line goes to the JSON library instead.
class PlainLine {
 public:
  explicit PlainLine(std::string_view line) : line_(line) {}

  bool Literal(std::string_view text) {
    if (line_.substr(at_, text.size()) != text) return false;
    at_ += text.size();
    return true;
  }
  // An integer in its shortest form ("-0" and leading zeros are not), of at most ten digits.
  bool Integer(std::int64_t& value) {
    const bool negative = at_ < line_.size() && line_[at_] == '-';
    if (negative) ++at_;
    const std::size_t first = at_;
    value = 0;
    while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9' && at_ - first < 10) {
      value = value * 10 + (line_[at_] - '0');
      ++at_;
    }
    const std::size_t digits = at_ - first;
    if (digits == 0 || (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')) return false;
    if (line_[first] == '0' && (digits > 1 || negative)) return false;
    if (negative) value = -value;
    return true;
  }
  // A string without escapes or control characters (the line is UTF-8 already).
  bool String(std::string& value) {
    if (!Literal("\"")) return false;
    const std::size_t first = at_;
    while (at_ < line_.size() && line_[at_] != '"') {
      const auto c = static_cast<unsigned char>(line_[at_]);
      if (c == '\\' || c < 0x20) return false;
      ++at_;
    }
    if (at_ == line_.size()) return false;
    value.assign(line_.substr(first, at_ - first));
    ++at_;
    return true;
  }
  bool AtEnd() const { return at_ == line_.size(); }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<RosterPlayer> ReadPlainRosterPlayer(std::string_view line, std::uint32_t lowest_record) {
  PlainLine plain(line);
  RosterPlayer player;
  std::int64_t record = 0;
  if (!plain.Literal("{\"record\":") || !plain.Integer(record)) return std::nullopt;
  if (record < lowest_record || record >= kRosterMaxPlayers) return std::nullopt;
  player.record = static_cast<std::uint32_t>(record);
  if (!plain.Literal(",\"names\":{\"a\":") || !plain.String(player.player.name_a) || !plain.Literal(",\"b\":") ||
      !plain.String(player.player.name_b) || !plain.Literal("},\"values\":[")) {
    return std::nullopt;
  }
  for (std::size_t k = 0; k < player.player.values.size(); ++k) {
    std::int64_t value = 0;
    if ((k != 0 && !plain.Literal(",")) || !plain.Integer(value)) return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    player.player.values[k] = static_cast<std::int32_t>(value);
  }
  if (!plain.Literal("]}") || !plain.AtEnd()) return std::nullopt;
  return player;
}

std::optional<std::string> EncodeRosterHeader(std::size_t players) {
  if (players > kRosterMaxPlayers) return std::nullopt;
  StrictJson header = StrictJson::object();
  AddFormatFields(header, kRosterFileFormat, kRosterFileVersion);
  header["players"] = players;
  return header.dump() + "\n";
}

void AppendInteger(std::string& out, std::int64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end);
}

// A name as a JSON string: as it stands between quotes when nothing in it needs an escape (the
// library escapes only quotes, backslashes and control characters, and leaves UTF-8 as it is);
// otherwise written by the library.
void AppendName(std::string& out, const std::string& name) {
  for (const char c : name) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      out += StrictJson(name).dump();
      return;
    }
  }
  out += '"';
  out += name;
  out += '"';
}

// A player line made by hand: the library's object model costs more than the whole table's
// reads for 152 numbers a line. The bytes are those the library writes for the same fields in
// the same order (compact, integers as plain digits); the names are written by the library, so
// that their escapes stay its own.
bool AppendRosterPlayer(std::string& out, const RosterPlayer& player) {
  if (player.record >= kRosterMaxPlayers) return false;
  if (!text::IsUtf8(player.player.name_a) || !text::IsUtf8(player.player.name_b)) return false;
  out += "{\"record\":";
  AppendInteger(out, player.record);
  out += ",\"names\":{\"a\":";
  AppendName(out, player.player.name_a);
  out += ",\"b\":";
  AppendName(out, player.player.name_b);
  out += "},\"values\":[";
  // The values straight into room made for the longest they can be (11 characters and a comma
  // each), which is given back after.
  const std::size_t start = out.size();
  out.resize(start + player.player.values.size() * 12);
  char* next = out.data() + start;
  char* const end = out.data() + out.size();
  for (std::size_t k = 0; k < player.player.values.size(); ++k) {
    if (k != 0) *next++ = ',';
    next = std::to_chars(next, end, player.player.values[k]).ptr;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
  out += "]}\n";
  return true;
}

std::optional<std::string> EncodeRosterPlayer(const RosterPlayer& player) {
  std::string line;
  if (!AppendRosterPlayer(line, player)) return std::nullopt;
  return line;
}

bool RosterPlayerList::Next(std::vector<RosterPlayer>& players) {
  players.clear();
  for (; next_ < players_.size() && players.size() < batch_; ++next_) players.push_back(players_[next_]);
  return !players.empty();
}

bool RosterFileWriter::Start(std::size_t players) {
  if (started_ || failed_) return false;
  started_ = true;
  const std::optional<std::string> header = EncodeRosterHeader(players);
  if (!header) {
    failed_ = true;
    return false;
  }
  announced_ = players;
  buffer_.reserve(kRosterBufferBytes + kRosterMaxLineBytes);
  buffer_ = *header;
  return true;
}

bool RosterFileWriter::Add(const RosterPlayer& player) {
  if (!started_ || failed_ || added_ >= announced_ || player.record < next_record_) {
    failed_ = true;
    return false;
  }
  const std::size_t size = buffer_.size();
  if (!AppendRosterPlayer(buffer_, player)) {
    buffer_.resize(size);
    failed_ = true;
    return false;
  }
  ++added_;
  next_record_ = player.record + 1;
  return buffer_.size() < kRosterBufferBytes || Flush();
}

bool RosterFileWriter::Finish() { return started_ && !failed_ && added_ == announced_ && Flush(); }

bool RosterFileWriter::Flush() {
  if (failed_ || !out_.Write(buffer_)) {
    failed_ = true;
    return false;
  }
  buffer_.clear();
  return true;
}

RosterHeaderReading ReadRosterHeader(std::string_view line) {
  if (line.size() > kRosterMaxLineBytes) return HeaderRefused(RosterRefusal::kLineTooLong);
  if (!IsTextWithoutNul(line)) return HeaderRefused(RosterRefusal::kNotUtf8);
  const std::optional<StrictJson> header = ParseObjectWithUniqueKeys(line);
  if (!header) return HeaderRefused(RosterRefusal::kNotRosterFile);

  switch (CheckFormatFields(*header, kRosterFileFormat, kRosterFileVersion)) {
    case FormatFieldsCheck::kTaken:
      break;
    case FormatFieldsCheck::kMalformed:
      return HeaderRefused(RosterRefusal::kNotRosterFile);
    case FormatFieldsCheck::kOtherFormat:
      return HeaderRefused(RosterRefusal::kOtherFormat);
    case FormatFieldsCheck::kNewerVersion:
      return HeaderRefused(RosterRefusal::kNewerVersion);
    case FormatFieldsCheck::kOtherRecordSize:
      return HeaderRefused(RosterRefusal::kOtherRecordSize);
    case FormatFieldsCheck::kOtherKept:
      return HeaderRefused(RosterRefusal::kOtherKept);
  }

  // The parser holds every integer from 0 up as unsigned: a signed one is negative.
  const StrictJson* players = Member(*header, "players");
  if (players == nullptr || !players->is_number_unsigned()) return HeaderRefused(RosterRefusal::kNotRosterFile);
  if (players->get<std::uint64_t>() > kRosterMaxPlayers) return HeaderRefused(RosterRefusal::kTooManyPlayers);
  return {static_cast<std::uint32_t>(players->get<std::uint64_t>()), RosterRefusal::kNotRosterFile};
}

RosterPlayerReading ReadRosterPlayer(std::string_view line, std::uint32_t lowest_record) {
  if (line.size() <= kRosterMaxLineBytes && IsTextWithoutNul(line)) {
    if (std::optional<RosterPlayer> plain = ReadPlainRosterPlayer(line, lowest_record)) {
      return {std::move(*plain), RosterRefusal::kNotPlayerLine};
    }
  }
  return ReadRosterPlayerThroughLibrary(line, lowest_record);
}

RosterPlayerReading ReadRosterPlayerThroughLibrary(std::string_view line, std::uint32_t lowest_record) {
  if (line.size() > kRosterMaxLineBytes) return PlayerRefused(RosterRefusal::kLineTooLong);
  if (!IsTextWithoutNul(line)) return PlayerRefused(RosterRefusal::kNotUtf8);
  // The parser skips a byte order mark at the start of any text it is given; in a roster only
  // the file's start may hold one.
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) return PlayerRefused(RosterRefusal::kNotPlayerLine);
  const std::optional<StrictJson> object = ParseObjectWithUniqueKeys(line);
  if (!object) return PlayerRefused(RosterRefusal::kNotPlayerLine);

  // An integer past the signed range is still one, just too large.
  const StrictJson* record = Member(*object, "record");
  if (record == nullptr || !record->is_number_integer()) return PlayerRefused(RosterRefusal::kNotPlayerLine);
  if (!record->is_number_unsigned() || record->get<std::uint64_t>() >= kRosterMaxPlayers) {
    return PlayerRefused(RosterRefusal::kRecordOutOfRange);
  }
  RosterPlayer player;
  player.record = static_cast<std::uint32_t>(record->get<std::uint64_t>());
  if (player.record < lowest_record) return PlayerRefused(RosterRefusal::kRecordOutOfOrder);

  switch (ReadPlayerFields(*object, player.player)) {
    case PlayerFieldsCheck::kTaken:
      return {std::move(player), RosterRefusal::kNotPlayerLine};
    case PlayerFieldsCheck::kMalformed:
      return PlayerRefused(RosterRefusal::kNotPlayerLine);
    case PlayerFieldsCheck::kWrongValueCount:
      return PlayerRefused(RosterRefusal::kWrongValueCount);
    case PlayerFieldsCheck::kValueOutOfRange:
      return PlayerRefused(RosterRefusal::kValueOutOfRange);
  }
  return PlayerRefused(RosterRefusal::kNotPlayerLine);
}

std::optional<std::string> EncodeRoster(const std::vector<RosterPlayer>& players) {
  std::optional<std::string> bytes = EncodeRosterHeader(players.size());
  if (!bytes) return std::nullopt;
  for (const RosterPlayer& player : players) {
    if (!AppendRosterPlayer(*bytes, player)) return std::nullopt;
  }
  return bytes;
}

}  // namespace quorvane::players
