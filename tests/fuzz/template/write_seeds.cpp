// template_fuzz_seeds TEMPLATE DIR: writes the fuzzer's seeds from a template:
// the whole template, each unit record and each property block, each prefixed by
// the selector byte that routes it to its reader.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/template/read_all.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace {

// The selector goes first because ReadAllForFuzzing takes it from byte 0 and passes on only what
// follows.
bool WriteSeed(const std::string& path, uint8_t selector, quorvane::ByteView bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.put(static_cast<char>(selector));
  out.write(reinterpret_cast<const char*>(bytes.data), static_cast<std::streamsize>(bytes.size));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvane;
  if (argc != 3) {
    std::fprintf(stderr, "usage: template_fuzz_seeds TEMPLATE DIR\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  // The parentheses round the first iterator keep this from being parsed as a function
  // declaration. A file that cannot be opened yields no bytes, which the check for an empty vector
  // below catches.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WindowTemplate tmpl;
  if (bytes.empty() || !ReadWindowTemplate(bytes, tmpl).ok()) {
    std::fprintf(stderr, "template_fuzz_seeds: cannot read the template %s\n", argv[1]);
    return 1;
  }
  const std::string dir = argv[2];
  bool ok = WriteSeed(dir + "/template", kFuzzWholeTemplate, bytes);
  int n = 0;
  for (const auto& form : tmpl.forms)
    for (const auto& unit : form.units) {
      // The number runs on across forms, so names do not collide, and a unit's record and block
      // seeds share it.
      const std::string stem = dir + "/unit" + std::to_string(n++);
      // Once a write has failed, `ok` short-circuits the later ones, while the loop still goes on
      // counting units.
      ok = ok && WriteSeed(stem + "-record", kFuzzUnitRecord, unit.record);
      UnitRecord u;
      // A record refused here keeps its record seed and gets no block seed.
      if (!ReadUnitRecord(unit.record, u).ok()) continue;
      // The position in the list is what the selector encodes, so the type at index 1 is written
      // as 3 + 1 = 4. A type that is not in the list gets no block seed.
      for (size_t t = 0; t < FuzzedTypes().size(); ++t)
        if (FuzzedTypes()[t] == u.type)
          ok = ok && WriteSeed(stem + "-block", static_cast<uint8_t>(kFuzzPropertyBlockBase + t), u.property_block);
    }
  if (!ok) {
    std::fprintf(stderr, "template_fuzz_seeds: cannot write seeds into %s\n", dir.c_str());
    return 1;
  }
  std::printf("template_fuzz_seeds: %d units from %s\n", n, argv[1]);
  return 0;
}
