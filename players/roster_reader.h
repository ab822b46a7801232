// Reads a roster file (roster_file.h) in pieces as they come from the disk, holding at most one
// line of it whatever the roster's size: splits the bytes into lines, reads the first as the
// header and the rest as player lines, and counts them against the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/roster_file.h"

namespace quorvane::players {

// Any bytes are safe to pass. A line ends at "\n" (a "\r" before it is JSON white space, so
// "\r\n" reads alike); the last line may lack its "\n". An empty line is a line, so a blank line
// at the end is one too many. The first problem found refuses the whole file: the players
// handed out before it must not be written.
class RosterReader {
 public:
  // The file's next bytes, in order, in pieces of any size. Appends to `players` each player
  // whose line the piece completes. False once the file is refused (refusal() says why and
  // where), and from then on, reading nothing more.
  bool Read(std::string_view piece, std::vector<RosterPlayer>& players);

  // The end of the file, once after the last piece: reads a last line that has no "\n" (an
  // empty file is a first line that is not a header), then refuses a file with fewer player
  // lines than its header announces. True when the whole file is taken.
  bool Finish(std::vector<RosterPlayer>& players);

  // Why and where the file was refused; nothing while it is not.
  const std::optional<RosterRefusalAt>& refusal() const { return refusal_; }

  // The players the header announces, once it has been read.
  std::optional<std::uint32_t> announced() const { return announced_; }

 private:
  void ReadLine(std::string_view line, std::vector<RosterPlayer>& players);
  bool Refuse(RosterRefusal refusal, std::size_t line);

  std::string partial_line_;  // the bytes of a line whose "\n" has not come yet
  std::size_t lines_ = 0;     // complete lines read
  std::optional<std::uint32_t> announced_;
  std::uint32_t players_read_ = 0;
  std::uint32_t lowest_record_ = 0;  // the next line's record may be no lower
  std::optional<RosterRefusalAt> refusal_;
};

}  // namespace quorvane::players
