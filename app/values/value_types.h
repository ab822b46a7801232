// Type codes of the values the program, the frame and the library commands exchange.
#pragma once

#include <cstdint>

namespace quorvane {

constexpr uint32_t kTypeByte = 0x80000101;
constexpr uint32_t kTypeInt16 = 0x80000201;
constexpr uint32_t kTypeInt32 = 0x80000301;
constexpr uint32_t kTypeInt64 = 0x80000401;
constexpr uint32_t kTypeFloat = 0x80000501;
constexpr uint32_t kTypeDouble = 0x80000601;
constexpr uint32_t kTypeBoolean = 0x80000002;
constexpr uint32_t kTypeDateTime = 0x80000003;
constexpr uint32_t kTypeText = 0x80000004;
constexpr uint32_t kTypeByteSet = 0x80000005;
// Added to an element type: an array of that type (the data word is the array block).
constexpr uint32_t kArrayTypeFlag = 0x20000000;

}  // namespace quorvane
