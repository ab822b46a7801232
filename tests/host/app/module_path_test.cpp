#include <gtest/gtest.h>

#include "app/process/module_path.h"

namespace quorvane {
namespace {

bool NoLeadBytes(unsigned char) { return false; }  // a single-byte code page such as 1252

TEST(SplitModulePath, SplitsAtTheLastBackslashThatStartsACharacterOfThePathsCodePage) {
  struct Case {
    LeadByteRule rule;
    std::string path, directory, file_name;
  };
  const Case cases[] = {
      {IsGbkLeadByte, "C:\\tools\\quorvane.exe", "C:\\tools", "quorvane.exe"},
      {IsGbkLeadByte, "quorvane.exe", "", "quorvane.exe"},
      {IsGbkLeadByte, "\\x.exe", "", "x.exe"},
      // 0x81 0x5C is one GBK character whose second byte looks like a backslash.
      {IsGbkLeadByte, "C:\\d\\\x81\x5C.exe", "C:\\d", "\x81\x5C.exe"},
      {IsGbkLeadByte, "C:\\d\\\x81\x5C\\a.exe", "C:\\d\\\x81\x5C", "a.exe"},
      // In code page 1252 "\xE9" is a whole character (e acute): the backslash after it counts.
      {NoLeadBytes, "C:\\Caf\xE9\\quorvane.exe", "C:\\Caf\xE9", "quorvane.exe"},
      {NoLeadBytes, "C:\\d\\\x81\x5C" "a.exe", "C:\\d\\\x81", "a.exe"},
  };
  for (const Case& c : cases) {
    const ModulePath split = SplitModulePath(c.path, c.rule);
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(split.file_name, c.file_name) << c.path;
  }
}

}  // namespace
}  // namespace quorvane
