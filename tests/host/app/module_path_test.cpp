#include <gtest/gtest.h>

#include "app/module_path.h"

namespace quorvane {
namespace {

TEST(SplitModulePath, SplitsAtTheLastBackslashThatStartsACharacter) {
  struct Case {
    std::string path, directory, file_name;
  };
  const Case cases[] = {
      {"C:\\tools\\quorvane.exe", "C:\\tools", "quorvane.exe"},
      {"quorvane.exe", "", "quorvane.exe"},
      {"\\x.exe", "", "x.exe"},
      // 0x81 0x5C is one GBK character whose second byte looks like a backslash.
      {"C:\\d\\\x81\x5C.exe", "C:\\d", "\x81\x5C.exe"},
      {"C:\\d\\\x81\x5C\\a.exe", "C:\\d\\\x81\x5C", "a.exe"},
  };
  for (const Case& c : cases) {
    const ModulePath split = SplitModulePath(c.path);
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(split.file_name, c.file_name) << c.path;
  }
}

}  // namespace
}  // namespace quorvane
