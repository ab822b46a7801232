// The tool's template and media files as the host build wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

// The bytes of the built template (empty when it cannot be read).
const std::vector<uint8_t>& BuiltTemplate();

// The bytes of one media file from the media tool's output (empty when missing).
std::vector<uint8_t> MediaFile(const std::string& name);

}  // namespace quorvane
