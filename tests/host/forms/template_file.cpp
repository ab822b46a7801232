/*
 * Loads whole files of the host build into memory; the template is read once and shared, while
 * each media request reads its file again.
 */
#include "tests/host/forms/template_file.h"

#include <fstream>
#include <iterator>

namespace quorvane {
namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

const std::vector<uint8_t>& BuiltTemplate() {
  // Initialised on the first call, so returned references stay valid afterwards.
  static const std::vector<uint8_t> bytes = ReadAll(QUORVANE_TEMPLATE_FILE);
  return bytes;
}

std::vector<uint8_t> MediaFile(const std::string& name) { return ReadAll(std::string(QUORVANE_MEDIA_DIR) + "/" + name); }

}  // namespace quorvane
