// A borrowed, bounded view of bytes: what every template reader works on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

struct ByteView {
  const uint8_t* data = nullptr;
  size_t size = 0;

  ByteView() = default;
  ByteView(const uint8_t* d, size_t n) : data(d), size(n) {}
  // Views the vector's current bytes; the vector must outlive the view.
  ByteView(const std::vector<uint8_t>& bytes) : data(bytes.data()), size(bytes.size()) {}  // NOLINT

  bool empty() const { return size == 0; }
  const uint8_t* begin() const { return data; }
  const uint8_t* end() const { return data + size; }
  std::vector<uint8_t> ToVector() const { return std::vector<uint8_t>(begin(), end()); }
};

}  // namespace quorvane
