// GBK texts of the template shown as UTF-8, quoted, with control bytes escaped.
#pragma once

#include <string>

namespace quorvane {

// `gbk` as a quoted UTF-8 literal; bytes that are not valid GBK appear as \xNN.
std::string QuoteGbk(const std::string& gbk);

}  // namespace quorvane
