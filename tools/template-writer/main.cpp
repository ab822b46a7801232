// template-writer MEDIA_DIR OUTPUT [BUTTONS_OUTPUT]: writes the tool's window template,
// built from the tables in program and the media files in MEDIA_DIR, to OUTPUT; and,
// when asked, the main window with only its image buttons (what the start-up benchmark
// loads) to BUTTONS_OUTPUT.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "program/form_ids.h"
#include "program/tool_template.h"
#include "tools/template-support/form_subset.h"

namespace {

// An empty file counts as unreadable, so a blank media file stops the run instead of ending up in
// the template.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !out.empty();
}

// Written beside the target and renamed, so a failed run leaves no half file.
bool WriteFile(const std::string& output, const std::vector<uint8_t>& bytes) {
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers opening, writing and flushing: a stream that failed to open or write stays
    // failed, and flush reports it.
    if (!out.flush()) {
      std::fprintf(stderr, "template-writer: cannot write %s\n", temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "template-writer: cannot rename %s to %s\n", temporary.c_str(), output.c_str());
    return false;
  }
  std::printf("template-writer: %zu bytes -> %s\n", bytes.size(), output.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: template-writer MEDIA_DIR OUTPUT [BUTTONS_OUTPUT]\n");
    return 2;
  }
  const std::string dir = argv[1];
  quorvane::MediaFiles m;
  // The pointers lead into m, so each file is loaded straight into its field; m must stay in place
  // while the table is in use.
  const std::vector<std::pair<const char*, std::vector<uint8_t>*>> files = {
      {"w1_background.jpg", &m.w1_background}, {"i1_icon.ico", &m.i1_icon},   {"p_photo.bmp", &m.p_photo},
      {"b_in.bmp", &m.b_in},                   {"b_disabled.bmp", &m.b_disabled},
      {"b_yellow.bmp", &m.b_yellow},           {"b_red.bmp", &m.b_red},       {"b_sky.bmp", &m.b_sky},
      {"b_violet.bmp", &m.b_violet},           {"b_green.bmp", &m.b_green},   {"b_pink.bmp", &m.b_pink},
      {"s_over.wav", &m.s_over},               {"s_click.wav", &m.s_click},   {"c1_arrow.cur", &m.c1_arrow},
      {"c2_hand.cur", &m.c2_hand},             {"c3_ibeam.cur", &m.c3_ibeam}, {"c4_no.cur", &m.c4_no},
      {"c5_pointer.cur", &m.c5_pointer},
  };
  for (const auto& [name, bytes] : files) {
    // The first file that fails ends the run before any output is touched.
    if (!ReadFile(dir + "/" + name, *bytes)) {
      std::fprintf(stderr, "template-writer: cannot read media file %s/%s\n", dir.c_str(), name);
      return 1;
    }
  }
  const std::vector<uint8_t> bytes = quorvane::WriteToolTemplate(m);
  if (!WriteFile(argv[2], bytes)) return 1;
  if (argc == 4) {
    // Cut from the bytes in memory, not from the file just written. The window type is kept along
    // with the buttons, and FormSubsetTemplate drops the event bindings.
    const std::vector<uint8_t> buttons = quorvane::FormSubsetTemplate(
        quorvane::ByteView(bytes), quorvane::kMainWindowFormId, {quorvane::kWindowType, quorvane::kSuperBtnType});
    // An empty result is how FormSubsetTemplate reports failure. OUTPUT has already been written
    // by then and stays, though the exit code is 1.
    if (buttons.empty()) {
      std::fprintf(stderr, "template-writer: the main window has no readable units\n");
      return 1;
    }
    if (!WriteFile(argv[3], buttons)) return 1;
  }
  return 0;
}
