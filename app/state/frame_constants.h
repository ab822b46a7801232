// The frame's own constant values: the empty text that stands in for a null text
// and the empty array {1, 0}. They live in one block registered as a constant
// region, so the memory services never free them and writers copy them first.
#pragma once

#include "app/state/application_state.h"

namespace quorvane {

// A readable empty text (one zero byte) for commands that need a pointer. Never freed.
const char* ConstantEmptyText();

// The constant empty array {1, 0}. Shared: change it only after MakeArrayWritable.
void* ConstantEmptyArray();

// The region holding the two values above.
ConstantRegion FrameConstantRegion();

}  // namespace quorvane
