// template-dump FILE: prints a window template in readable form (UTF-8).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/template-dump/template_dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: template-dump TEMPLATE_FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "template-dump: cannot open %s\n", argv[1]);
    return 2;
  }
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  const bool ok = quorvane::DumpTemplate(bytes, text);
  // Written even after a failure, since the text then ends with the reason; exit code 1 marks that
  // case.
  std::fwrite(text.data(), 1, text.size(), stdout);
  return ok ? 0 : 1;
}
