// System functions bound by name: the real libraries under Wine, watched through a
// recording loader in the probe, and calls made in this process.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/binding/system_function_call.h"
#include "tests/win32/app/error_box_reader.h"
#include "tests/win32/support/child_process.h"

namespace quorvane::test {
namespace {

std::string Narrow(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, narrow.data(), size, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  return narrow;
}

std::string Gbk(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
  std::string gbk(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), gbk.data(), size, nullptr, nullptr);
  return gbk;
}

std::vector<std::string> ReadLines(const std::wstring& path) {
  std::ifstream file(Narrow(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(SystemFunctionBinding, DefaultLibrariesLoadAndFreeInOrderAndEachIndexIsReleasedOnce) {
  const std::wstring log = TempFilePath(L"quorvane_binding_order.log");
  ::DeleteFileW(log.c_str());
  ChildProcess probe = ChildProcess::StartSibling(L"app_frame_probe.exe", L"order \"" + log + L"\"");
  ASSERT_TRUE(probe.valid());
  ASSERT_TRUE(probe.WaitForExit(15000));
  EXPECT_EQ(probe.ExitCode(), 0u);
  const std::vector<std::string> expected = {
      // GetWindowTextA: Kernel32 and Gdi32 are loaded and released before User32 has it.
      "load Kernel32.dll", "find Kernel32.dll GetWindowTextA none", "free Kernel32.dll",
      "load Gdi32.dll", "find Gdi32.dll GetWindowTextA none", "free Gdi32.dll",
      "load User32.dll", "find User32.dll GetWindowTextA",
      // The two lstrcpyn entries are bound separately, each keeping its own load.
      "load Kernel32.dll", "find Kernel32.dll lstrcpyn",
      "load Kernel32.dll", "find Kernel32.dll lstrcpyn",
      "results ok ok", "end",
      // The end sequence frees each stored handle once, in index order.
      "free User32.dll", "free Kernel32.dll", "free Kernel32.dll",
  };
  EXPECT_EQ(ReadLines(log), expected);
}

TEST(SystemFunctionBinding, NamedLibraryFoundNowhereIsSearchedThenNamedInTheBox) {
  const std::wstring log = TempFilePath(L"quorvane_binding_named.log");
  ::DeleteFileW(log.c_str());
  ChildProcess probe = ChildProcess::StartSibling(L"app_frame_probe.exe", L"missing-named \"" + log + L"\"");
  ASSERT_TRUE(probe.valid());
  HWND box = WaitForErrorBox(probe.id(), 15000);
  ASSERT_NE(box, nullptr);
  const std::vector<std::wstring> lines = {
      L"运行时出错!", L"",
      L"错误信息：无法找到指定DLL库文件“quorvane_absent.dll”中的输出命令“Anything”", L""};
  EXPECT_EQ(SplitLines(ReadErrorBoxText(box)), lines);
  PressOk(box);
  ASSERT_TRUE(probe.WaitForExit(15000));
  EXPECT_EQ(probe.ExitCode(), 0xFFFFFFFFu);

  // The executable directory with "\", then the module directory (the same place here),
  // then the name as given. The program keeps its folder as GBK text.
  std::string directory = Gbk(ExecutableDirectory());
  const std::vector<std::string> expected = {
      "load " + directory + "quorvane_absent.dll failed",
      "load " + directory + "quorvane_absent.dll failed",
      "load quorvane_absent.dll failed",
  };
  EXPECT_EQ(ReadLines(log), expected);
}

// No InitialiseFrame here: a layer's own tests call through the program's table as is.
TEST(SystemFunctionCall, ReturnsTheFunctionsResultWithArgumentsInOrder) {
  char copy[8] = {};
  EXPECT_EQ(CallSystemFunction(kLstrcpyn, copy, "abcdef", 4), reinterpret_cast<uintptr_t>(copy));
  EXPECT_STREQ(copy, "abc");
  // The pseudo-handle of the current process.
  EXPECT_EQ(CallSystemFunction(kGetCurrentProcess), 0xFFFFFFFFu);

  // A function known only by its address at run time, as the hex conversion uses it.
  const uint32_t shlwapi = CallSystemFunction(kLoadLibraryA, "shlwapi.dll");
  ASSERT_NE(shlwapi, 0u);
  const uint32_t convert = CallSystemFunction(kGetProcAddress, shlwapi, "StrToIntExA");
  ASSERT_NE(convert, 0u);
  int value = 0;
  CallFunctionAtAddress(reinterpret_cast<void*>(convert), "0x1C", 1, &value);
  EXPECT_EQ(value, 28);
}

}  // namespace
}  // namespace quorvane::test
