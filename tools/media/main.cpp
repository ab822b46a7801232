// quorvane-media <directory>: writes every picture, icon, pointer and sound file of the
// tool's windows into the directory (created if missing). Exit code 0 on success, 1 on
// any failure, with the reason on stderr.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/media/media_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane-media <output directory>\n");
    return 1;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::fprintf(stderr, "quorvane-media: cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  for (const quorvane::media::MediaFile& file : quorvane::media::RenderMediaFiles()) {
    if (file.bytes.empty()) {
      std::fprintf(stderr, "quorvane-media: could not encode %s\n", file.name.c_str());
      return 1;
    }
    const std::filesystem::path path = directory / file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "quorvane-media: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
