// A readable listing of a whole window template: forms, units with identifiers,
// types, rectangles, flags, focus keys, bindings and every decoded property, with
// media summarised by format and size. GBK texts are shown as UTF-8.
#pragma once

#include <string>

#include "bytes/byte_view.h"

namespace quorvane {

// The listing of `bytes`; false (with the reason at the end of `out`) when the
// template itself cannot be read. Units that do not decode are listed as such.
bool DumpTemplate(ByteView bytes, std::string& out);

}  // namespace quorvane
