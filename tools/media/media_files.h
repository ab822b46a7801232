#pragma once
// The complete set of picture, icon, pointer and sound files of the tool's windows.

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::media {

struct MediaFile {
  std::string name;            // file name, no directory
  std::vector<uint8_t> bytes;  // complete file contents
};

// Renders every media file; the same bytes on every call. A file whose encoder failed
// comes back with empty bytes.
std::vector<MediaFile> RenderMediaFiles();

}  // namespace quorvane::media
