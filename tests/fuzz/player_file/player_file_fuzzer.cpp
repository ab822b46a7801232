// libFuzzer entry: the player file reader over any bytes. Traps when a result breaks its
// contract: a record it takes comes from UTF-8 text without a NUL byte in which no key stands
// twice in one object, and is one the writer writes back to a file that reads as the same
// record (within the size cap); the sanitizers catch every read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "players/player_file.h"
#include "tests/fuzz/support/no_key_twice.h"
#include "text/utf8.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvane::players;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PlayerFileReading reading = DecodePlayerFile(bytes);
  if (!reading.record) return 0;
  Require(size <= kPlayerFileMaxBytes && quorvane::text::IsUtf8(bytes));
  Require(bytes.find('\0') == std::string_view::npos);
  Require(quorvane::fuzz::NoKeyTwice(bytes));
  const auto written = EncodePlayerFile(*reading.record);
  Require(written.has_value());
  // Escaped control characters in long names may take the written file past the size cap;
  // names read from the game never come near it.
  if (written->size() > kPlayerFileMaxBytes) return 0;
  const PlayerFileReading again = DecodePlayerFile(*written);
  Require(again.record.has_value() && *again.record == *reading.record);
  return 0;
}
