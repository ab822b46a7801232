// The main window with only its image buttons and no handlers, written by the host
// build's template writer and embedded in the start-up benchmark, so that the benchmark
// starts the frame over embedded bytes as the tool does.
#pragma once

#include "bytes/byte_view.h"

namespace quorvane::bench {

ByteView ButtonsOnlyTemplate();

}  // namespace quorvane::bench
