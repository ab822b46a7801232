// The binder's search order and caching, over a scripted loader: which libraries
// exist and what each exports is a table, and every loader call is recorded.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/errors/end_program.h"
#include "app/binding/system_function_binder.h"
#include "tests/host/app/runtime_error_observer.h"

namespace quorvane {
namespace {

class ScriptedLoader : public LibraryLoader {
 public:
  explicit ScriptedLoader(std::map<std::string, std::set<std::string>> libraries)
      : libraries_(std::move(libraries)) {}

  void* Load(const char* name) override {
    auto it = libraries_.find(name);
    log.push_back(std::string("load ") + name + (it != libraries_.end() ? "" : " (missing)"));
    // The handle is the address of the map's own key, which stays put as long as the entry exists,
    // so FindByName and Free can read the library's name back from it. The const_cast only serves
    // the void* return type; nothing writes through the handle.
    return it != libraries_.end() ? const_cast<std::string*>(&it->first) : nullptr;
  }
  void* FindByName(void* module, const char* name) override {
    const std::string& library = *static_cast<std::string*>(module);
    const bool found = libraries_.at(library).count(name) != 0;
    log.push_back("find " + library + " " + name + (found ? "" : " (none)"));
    // Every export that is found has this one address, so the log, not the pointer, shows which
    // library supplied a function.
    return found ? &exported_ : nullptr;
  }
  void* FindByOrdinal(void* module, uint16_t ordinal) override {
    // Ordinals share the table with names, spelled with an at sign: ordinal 7 is looked up and
    // logged as "@7".
    return FindByName(module, ("@" + std::to_string(ordinal)).c_str());
  }
  void Free(void* module) override { log.push_back("free " + *static_cast<std::string*>(module)); }

  std::vector<std::string> log;

 private:
  std::map<std::string, std::set<std::string>> libraries_;
  int exported_ = 0;
};

class Binder : public ::testing::Test {
 protected:
  void Prepare(const std::vector<SystemFunctionEntry>& table) {
    state_.library_loader = &loader_;
    state_.executable_directory = "C:\\app";
    state_.module_directory = "C:\\app\\";
    PrepareSystemFunctionArrays(state_, table.data(), table.size());
  }
  // state_ is new for each test, but a raised error counts its event block on the shared
  // Application() state, which would carry over into the next test.
  void TearDown() override { Application().event_block_count = 0; }

  // Declared before state_, which keeps a pointer to it, so the loader is destroyed last.
  // Gdi32.dll exists but exports nothing, which gives the search a library to load, reject and
  // free.
  ScriptedLoader loader_{{
      {"Kernel32.dll", {"lstrcpyn", "CloseHandle"}},
      {"Gdi32.dll", {}},
      {"User32.dll", {"GetWindowTextA"}},
      {"Shell32.dll", {"ShellExecuteA"}},
      {"C:\\app\\mine.dll", {"Mine", "@7"}},
      {"other.dll", {"Other"}},
  }};
  ApplicationState state_;
};

TEST_F(Binder, DefaultLibrariesAreTriedInOrderAndThoseWithoutTheFunctionFreed) {
  Prepare({{"", "GetWindowTextA"}, {"", "ShellExecuteA"}});
  EXPECT_NE(BindSystemFunction(state_, 0), nullptr);
  const std::vector<std::string> expected = {
      "load Kernel32.dll", "find Kernel32.dll GetWindowTextA (none)", "free Kernel32.dll",
      "load Gdi32.dll",    "find Gdi32.dll GetWindowTextA (none)",    "free Gdi32.dll",
      "load User32.dll",   "find User32.dll GetWindowTextA",
  };
  EXPECT_EQ(loader_.log, expected);

  loader_.log.clear();
  EXPECT_NE(BindSystemFunction(state_, 1), nullptr);
  // Advapi32 and Mpr are not there; Shell32 has it.
  EXPECT_EQ(loader_.log.at(9), "load Advapi32.dll (missing)");
  EXPECT_EQ(loader_.log.at(10), "load Mpr.dll (missing)");
  EXPECT_EQ(loader_.log.back(), "find Shell32.dll ShellExecuteA");
}

TEST_F(Binder, EachIndexIsBoundOnceAndSeparatelyAndFreedOncePerIndex) {
  Prepare({{"", "lstrcpyn"}, {"", "lstrcpyn"}, {"", "CloseHandle"}});
  void* first = BindSystemFunction(state_, 0);
  EXPECT_EQ(BindSystemFunction(state_, 0), first);
  EXPECT_EQ(loader_.log.size(), 2u);  // the second call reads the cache
  BindSystemFunction(state_, 1);
  EXPECT_EQ(loader_.log.size(), 4u);  // the duplicate is bound on its own

  loader_.log.clear();
  RunEndSequence(state_);
  // Kernel32 was loaded once for index 0 and once for index 1, so it is freed twice. Index 2 was
  // never bound and adds no entry.
  const std::vector<std::string> expected = {"free Kernel32.dll", "free Kernel32.dll"};
  EXPECT_EQ(loader_.log, expected);
  EXPECT_EQ(state_.system_functions.count(), 0u);
}

TEST_F(Binder, NamedLibrariesAreSearchedByPrefixExeDirectoryModuleDirectoryThenAsGiven) {
  Prepare({{"mine.dll", "Mine"}, {"other.dll", "Other"}, {"mine.dll", "#65543"}});
  state_.library_search_prefix = "P:\\";
  BindSystemFunction(state_, 0);
  EXPECT_EQ(loader_.log.at(0), "load P:\\mine.dll (missing)");
  EXPECT_EQ(loader_.log.at(1), "load C:\\app\\mine.dll");

  loader_.log.clear();
  state_.library_search_prefix.clear();
  BindSystemFunction(state_, 1);
  // With the prefix empty its step is skipped. The executable's and the module's directory are the
  // same folder here, so the same path is tried twice before the bare name.
  const std::vector<std::string> expected = {
      "load C:\\app\\other.dll (missing)", "load C:\\app\\other.dll (missing)", "load other.dll",
      "find other.dll Other"};
  EXPECT_EQ(loader_.log, expected);

  // "#65543" is ordinal 7 (modulo 65536).
  loader_.log.clear();
  EXPECT_NE(BindSystemFunction(state_, 2), nullptr);
  EXPECT_EQ(loader_.log.back(), "find C:\\app\\mine.dll @7");
}

TEST_F(Binder, DriveQualifiedNamesAreLoadedOnlyAsGiven) {
  Prepare({{"C:\\app\\mine.dll", "Mine"}});
  BindSystemFunction(state_, 0);
  // Had a directory been put in front, the first entry would read "load C:\app\C:\app\mine.dll
  // (missing)".
  EXPECT_EQ(loader_.log.at(0), "load C:\\app\\mine.dll");
}

TEST_F(Binder, FunctionsFoundNowhereNameThemselvesAndReleaseTheirLibrary) {
  Prepare({{"", "NoSuchFunction"}, {"other.dll", "Missing"}, {"absent.dll", "X"}});
  test::ObservedRuntimeError error = test::CatchRuntimeError([&] { BindSystemFunction(state_, 0); });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, "无法找到指定DLL库文件中的输出命令“NoSuchFunction”");

  loader_.log.clear();
  error = test::CatchRuntimeError([&] { BindSystemFunction(state_, 1); });
  EXPECT_EQ(error.message, "无法找到指定DLL库文件“other.dll”中的输出命令“Missing”");
  // other.dll loads but lacks the function, so it must be freed before the error leaves the
  // binder; the hook's throw skips whatever would follow.
  EXPECT_EQ(loader_.log.back(), "free other.dll");

  error = test::CatchRuntimeError([&] { BindSystemFunction(state_, 2); });
  EXPECT_EQ(error.message, "无法找到指定DLL库文件“absent.dll”中的输出命令“X”");
  EXPECT_EQ(state_.system_functions.bound_addresses[2], nullptr);

  // The table holds indexes 0 to 2, so 3 raises the numbered subscript error 1, not a not-found
  // message, which has code 0.
  EXPECT_EQ(test::CatchRuntimeError([&] { BindSystemFunction(state_, 3); }).code, 1);
}

TEST(ExportOrdinal, DecimalAfterHashModulo65536) {
  EXPECT_FALSE(ParseExportOrdinal("GetTickCount").has_value());
  EXPECT_EQ(ParseExportOrdinal("#12"), 12);
  EXPECT_EQ(ParseExportOrdinal("#65536"), 0);
  // Past 32 bits the result is still the low 16 bits, 59391. A parser that stopped at the largest
  // signed 32-bit value would give 65535.
  EXPECT_EQ(ParseExportOrdinal("#99999999999"), 99999999999 % 65536);
  // An empty optional does not equal 0, so a lone "#" has to parse as ordinal 0 and not as a name.
  EXPECT_EQ(ParseExportOrdinal("#"), 0);
}

}  // namespace
}  // namespace quorvane
