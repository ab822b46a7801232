/*
 * Writes the error text unchanged to stderr and flushes it at once.
 */
#include <cstdio>

#include "app/errors/error_box.h"

namespace quorvane {

void ShowErrorBox(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace quorvane
