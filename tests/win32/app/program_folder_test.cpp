// The program run from a folder named in Chinese: it makes that folder its current
// directory, keeps it as its folder, and finds a library there by the folder's name, on a
// Chinese system and off one (this program's second locale's pass).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/win32/support/child_process.h"
#include "tests/win32/support/second_locale.h"

namespace quorvane::test {
namespace {

std::string Gbk(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
  std::string gbk(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), gbk.data(), size, nullptr, nullptr);
  return gbk;
}

std::vector<std::string> ReadLines(const std::wstring& path) {
  std::vector<std::string> lines;
  if (std::FILE* f = ::_wfopen(path.c_str(), L"rb")) {
    std::string line;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
      if (c == '\r') continue;  // the probe writes its log in text mode
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(c));
      }
    }
    std::fclose(f);
  }
  return lines;
}

TEST(ProgramFolder, ARunFromAFolderNamedInChineseTakesItAsItsDirectoryAndFindsItsLibraryThere) {
  // A folder of this run's own: a program another run left there may still be held open.
  const std::wstring folder = TempFilePath((L"quorvane 程序目录 " + std::to_wstring(::GetCurrentProcessId())).c_str());
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
  const wchar_t* const files[] = {L"app_frame_probe.exe", L"quorvane_probe_library.dll"};
  for (const wchar_t* file : files) {
    ASSERT_TRUE(::CopyFileW((ExecutableDirectory() + file).c_str(), (folder + L"\\" + file).c_str(), FALSE))
        << "error " << ::GetLastError();
  }
  const std::wstring log = TempFilePath(L"quorvane_folder.log");
  ::DeleteFileW(log.c_str());
  // Started elsewhere: the program must move into its folder itself.
  ChildProcess probe =
      ChildProcess::StartAt(folder + L"\\app_frame_probe.exe", L"folder \"" + log + L"\"", ExecutableDirectory());
  ASSERT_TRUE(probe.valid());
  ASSERT_TRUE(probe.WaitForExit(15000));
  EXPECT_EQ(probe.ExitCode(), 0u);

  const std::string place = Gbk(folder);
  const std::string library = place + "\\quorvane_probe_library.dll";
  std::vector<std::string> expected = {
      // The first place searched is the program's folder, and the library is found there.
      "load " + library,
      "find " + library + " QuorvaneProbeAnswer",
      "answer 42",
      "current " + place,
      "directory " + place,
      "file app_frame_probe.exe",
  };
  // What follows is the probe's code page (in the second locale's pass not GBK's), then
  // the end sequence's release of the library.
  std::vector<std::string> lines = ReadLines(log);
  ASSERT_GT(lines.size(), expected.size());
  const std::string code_page = lines[expected.size()];
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
  if (InSecondLocalePass()) {
    EXPECT_EQ(code_page, "code page " + std::to_string(kSecondLocaleCodePage));
  }
  for (const wchar_t* file : files) ::DeleteFileW((folder + L"\\" + file).c_str());
  ::RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace quorvane::test
