// Files written whole or not at all, on Wine's real file system: a new file and a replaced
// one hold exactly the bytes, and a write that fails after its temporary file was written
// leaves the old file (or folder) as it was and no temporary file behind, with the system's
// text for why. A small file is read whole, even while another program holds it open to move
// it. Paths are in Chinese, as users' folders are.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "handles/unique_file.h"
#include "program/whole_file.h"

namespace quorvane {
namespace {

std::wstring FullPath(const std::wstring& relative) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(relative.c_str(), MAX_PATH, full, nullptr);
  return full;
}

// An empty folder of the test's own, named in Chinese, removed (with what it holds) afterwards.
class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FullPath(L"whole-file-test-球员文件夹");
    RemoveAll();
    ASSERT_TRUE(::CreateDirectoryW(folder_.c_str(), nullptr));
  }
  void TearDown() override { RemoveAll(); }

  std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }
  // The names in the folder, sorted as the system lists them.
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    UniqueFindSearch search(::FindFirstFileW(In(L"*").c_str(), &found));
    if (!search.valid()) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(search.get(), &found));
    return names;
  }
  static std::string Content(const std::wstring& path) {
    const SmallFileReading reading = ReadSmallFile(path, 1 << 20);
    return reading.bytes.value_or("<unreadable>");
  }
  static void Put(const std::wstring& path, const std::string& bytes) { ASSERT_EQ(WriteFileWhole(path, bytes), 0u); }
  void RemoveAll() {
    for (const std::wstring& name : Names()) {
      ::SetFileAttributesW(In(name).c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!::DeleteFileW(In(name).c_str())) ::RemoveDirectoryW(In(name).c_str());
    }
    ::RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_;
};

TEST_F(WholeFile, ANewFileAndAReplacedOneHoldExactlyTheBytesAndNoTemporaryFileStays) {
  const std::wstring path = In(L"姚明.qvp");
  std::string bytes = "{\"a\": 1}\n";
  bytes += std::string(100000, 'x');  // more than one write's worth in some systems' buffers
  Put(path, bytes);
  EXPECT_EQ(Content(path), bytes);
  Put(path, "short");
  EXPECT_EQ(Content(path), "short");
  Put(path, "");
  EXPECT_EQ(Content(path), "");
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"姚明.qvp"});
}

// A handle a case keeps open while the write runs (as another program would).
UniqueFile held;

TEST_F(WholeFile, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    const char* what;
    std::wstring target;
    void (*prepare)(const std::wstring& target);
    std::wstring old_content;  // empty: the target is a folder or absent
  };
  const Case cases[] = {
      {"a file another program holds open: the temporary file was written, the move fails", In(L"打开.qvp"),
       [](const std::wstring& target) {
         Put(target, "old player");
         held = UniqueFile(::CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
         ASSERT_TRUE(held.valid());
       },
       L"old player"},
      {"a read-only file", In(L"只读.qvp"),
       [](const std::wstring& target) {
         Put(target, "old player");
         ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
       },
       L"old player"},
      {"a folder of that name is not replaced", In(L"文件夹.qvp"),
       [](const std::wstring& target) { ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr)); }, L""},
      {"a folder that does not exist", In(L"没有\\球员.qvp"), [](const std::wstring&) {}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(c.target);
    const std::vector<std::wstring> before = Names();
    const DWORD error = WriteFileWhole(c.target, "new player, never seen");
    held.Close();
    EXPECT_NE(error, 0u);
    EXPECT_NE(SystemErrorText(error), L"error " + std::to_wstring(error)) << "the system has no text for it";
    EXPECT_EQ(Names(), before) << "a temporary file was left behind";
    if (!c.old_content.empty()) {
      EXPECT_EQ(Content(c.target), std::string(c.old_content.begin(), c.old_content.end()));
    }
  }
}

TEST_F(WholeFile, ASmallFileIsReadWholeUpToItsLimitAndAMissingOneGivesTheSystemsError) {
  const std::wstring path = In(L"球员.qvp");
  Put(path, std::string(1000, 'v'));
  EXPECT_EQ(ReadSmallFile(path, 1000).bytes, std::string(1000, 'v'));
  const SmallFileReading over = ReadSmallFile(path, 999);
  EXPECT_FALSE(over.bytes);
  EXPECT_TRUE(over.too_large);
  const SmallFileReading missing = ReadSmallFile(In(L"没有.qvp"), 1000);
  EXPECT_FALSE(missing.bytes);
  EXPECT_FALSE(missing.too_large);
  EXPECT_EQ(missing.error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  const SmallFileReading folder = ReadSmallFile(folder_, 1000);
  EXPECT_FALSE(folder.bytes);
  EXPECT_NE(folder.error, 0u);
}

TEST_F(WholeFile, AFileAnotherProgramHoldsOpenToMoveOrDeleteIsReadAllTheSame) {
  // A move in progress holds the file open for deleting, sharing everything; so may a backup or
  // a virus scanner.
  const std::wstring path = In(L"移动中.qvp");
  Put(path, "player");
  UniqueFile mover(::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(mover.valid());
  const SmallFileReading reading = ReadSmallFile(path, 1000);
  EXPECT_EQ(reading.bytes, "player");
  EXPECT_EQ(reading.error, 0u);
}

TEST_F(WholeFile, AWriterLetGoBeforeItsCommitLeavesNeitherTheTargetNorATemporaryFile) {
  const std::wstring path = In(L"名单.qvr");
  {
    WholeFileWriter writer(path);
    EXPECT_TRUE(writer.Write("the first players of a list that went stale"));
  }
  EXPECT_TRUE(Names().empty());
  WholeFileWriter writer(path);
  EXPECT_TRUE(writer.Write("one piece, "));
  EXPECT_TRUE(writer.Write("then another"));
  EXPECT_EQ(writer.Commit(), 0u);
  EXPECT_EQ(Content(path), "one piece, then another");
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"名单.qvr"});
}

TEST_F(WholeFile, AHeldFileReadsTheSameBytesEachTimeAndNobodyCanWriteItMeanwhile) {
  const std::wstring path = In(L"名单.qvr");
  std::string bytes;
  for (int i = 0; bytes.size() < 150000; ++i) bytes += std::to_string(i) + "\n";
  Put(path, bytes);
  HeldFileReader file(path);
  ASSERT_EQ(file.error(), 0u);
  for (int reading = 0; reading < 2; ++reading) {
    SCOPED_TRACE(reading);
    std::string read;
    std::size_t pieces = 0;
    EXPECT_EQ(file.ReadAll([&](std::string_view piece) {
      EXPECT_LE(piece.size(), 64u * 1024);
      read += piece;
      ++pieces;
      return true;
    }), 0u);
    EXPECT_EQ(read, bytes);
    EXPECT_GE(pieces, 3u);
  }
  // Another program may read it, but not open it to write.
  EXPECT_TRUE(UniqueFile(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr)).valid());
  UniqueFile writer(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(writer.valid());
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));

  EXPECT_EQ(HeldFileReader(In(L"没有.qvr")).error(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(SystemErrorText, IsTheSystemsMessageWithoutItsLineBreakOrElseTheNumber) {
  const std::wstring denied = SystemErrorText(ERROR_ACCESS_DENIED);
  EXPECT_NE(denied, L"error 5");
  ASSERT_FALSE(denied.empty());
  EXPECT_EQ(std::wstring(L"\r\n ").find(denied.back()), std::wstring::npos) << "a line break was kept";
  // Bit 29 marks a program's own codes: the system has no text for them.
  EXPECT_EQ(SystemErrorText(0x20000001), L"error 536870913");
}

}  // namespace
}  // namespace quorvane
