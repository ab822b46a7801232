// The result of every template read. A failure is a value that each caller passes
// on; the frame turns any failure of the template into its one load error.
#pragma once

#include <cstdint>

namespace quorvane {

enum class ReadError : uint8_t {
  kNone = 0,
  kTruncated,      // the data ends inside a field
  kBadCount,       // a count is negative where it may not be, or cannot fit the data
  kVersionTooNew,  // a property block newer than this reader knows
  kMalformed,      // sizes or offsets that contradict each other
  kTrailingBytes,  // bytes after the end of a structure that must end exactly
};

class [[nodiscard]] ReadStatus {
 public:
  constexpr ReadStatus() = default;
  constexpr ReadStatus(ReadError error) : error_(error) {}  // NOLINT: errors convert implicitly

  constexpr bool ok() const { return error_ == ReadError::kNone; }
  constexpr ReadError error() const { return error_; }
  constexpr bool operator==(ReadStatus other) const { return error_ == other.error_; }
  constexpr bool operator!=(ReadStatus other) const { return error_ != other.error_; }

 private:
  ReadError error_ = ReadError::kNone;
};

// English name of an error, for tools and test messages.
const char* ReadErrorName(ReadError error);

}  // namespace quorvane

// Passes a failed read on to the caller.
#define QV_TRY(expr)                            \
  do {                                          \
    ::quorvane::ReadStatus qv_status_ = (expr); \
    if (!qv_status_.ok()) return qv_status_;    \
  } while (0)
