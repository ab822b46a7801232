// libFuzzer entry: every reader of the template format (see read_all.h).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/template/read_all.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorvane::ReadAllForFuzzing(quorvane::ByteView(data, size));
  return 0;
}
