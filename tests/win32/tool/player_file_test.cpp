// Player files end to end, against the stand-in, by real keys and the system's real dialogs:
// a player saved with Ctrl+S and opened onto another with Ctrl+O is a paste of the one onto
// the other, taken back exactly by Ctrl+Z; a file of a later version and one cut in half are
// refused with a message box and write nothing; the context menu acts on the player right-
// clicked, saving a player named in Chinese into a folder named in Chinese (under both
// locales) and opening a file onto him; and the keys stay away from the search box and the
// help window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "handles/unique_file.h"
#include "players/player_file.h"
#include "players/roster_reader.h"
#include "standin/roster.h"
#include "text/utf8.h"
#include "tests/win32/support/second_locale.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/game_table_view.h"
#include "tests/win32/tool/tool_fixture.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

constexpr uint32_t kPlayers = 40;
// The file name box of the system's file dialogs (cmb13, a combo box with an edit in it,
// or edt1 in older templates).
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;
// The text of a message box.
constexpr int kMessageBoxText = 0xFFFF;

std::wstring TextOf(HWND window) {
  wchar_t text[2048] = {};
  const LRESULT copied = ::SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return std::wstring(text, copied > 0 ? static_cast<size_t>(copied) : 0);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// Every shown top-level window of `process` of class `class_name`.
std::vector<HWND> ProcessWindows(DWORD process, const std::wstring& class_name) {
  struct Search {
    DWORD process;
    const std::wstring* class_name;
    std::vector<HWND> found;
  } search{process, &class_name, {}};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL CALLBACK {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == s.process && ::IsWindowVisible(window) && ClassOf(window) == *s.class_name) {
          s.found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A shown top-level window of `process` of class `class_name` for which `fits` holds; null
// when there is none.
template <typename Fits>
HWND FindProcessWindow(DWORD process, const wchar_t* class_name, Fits fits) {
  for (HWND window : ProcessWindows(process, class_name)) {
    if (fits(window)) return window;
  }
  return nullptr;
}

// The edit control of a file dialog's name box (under Wine an Edit in a ComboBox in a
// ComboBoxEx32, all three cmb13; an edt1 of its own in older templates); null when `dialog`
// has none.
HWND FileNameEdit(HWND dialog) {
  HWND box = ::GetDlgItem(dialog, kFileNameCombo);
  if (box == nullptr) return ::GetDlgItem(dialog, kFileNameEdit);
  if (ClassOf(box) == L"Edit") return box;
  HWND edit = nullptr;
  ::EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL CALLBACK {
        if (ClassOf(child) != L"Edit") return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&edit));
  return edit;
}

// Shares everything: the tool's move of its finished file over the target holds a handle with
// delete access for a moment after the name appears, and a read that denied that sharing
// would fail then.
std::string ReadFileBytes(const std::wstring& path) {
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file.valid()) return {};
  std::string bytes(1 << 20, '\0');
  DWORD done = 0;
  ::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  bytes.resize(done);
  return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(file.valid());
  DWORD done = 0;
  ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  ASSERT_EQ(done, bytes.size());
}

bool MenuShown(const ToolSession& tool) {
  return FindProcessWindow(tool.process_id(), L"#32768", [](HWND) { return true; }) != nullptr;
}

// A real right click at `screen`, and the tool's context menu up.
void RightClickAt(const ToolSession& tool, POINT screen) {
  RightClickAtScreen(screen);
  ASSERT_TRUE(WaitUntil(10000, [&] { return MenuShown(tool); })) << "no context menu";
}

bool FileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class PlayerFiles : public ToolAgainstStandin {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
    folder_ = FullPath(L"player-file-test-球员文件夹");
    RemoveFolder();
    ASSERT_TRUE(::CreateDirectoryW(folder_.c_str(), nullptr));
    StartListed(L"--players " + std::to_wstring(players_), players_);
  }
  void TearDown() override {
    ToolAgainstStandin::TearDown();
    RemoveFolder();
  }

  static std::wstring FullPath(const std::wstring& relative) {
    wchar_t full[MAX_PATH] = {};
    ::GetFullPathNameW(relative.c_str(), MAX_PATH, full, nullptr);
    return full;
  }
  void RemoveFolder() {
    WIN32_FIND_DATAW found = {};
    UniqueFindSearch search(::FindFirstFileW((folder_ + L"\\*").c_str(), &found));
    if (search.valid()) {
      do {
        ::DeleteFileW((folder_ + L"\\" + found.cFileName).c_str());
      } while (::FindNextFileW(search.get(), &found));
    }
    ::RemoveDirectoryW(folder_.c_str());
  }
  std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }
  std::vector<std::vector<uint32_t>> Table() const { return TableDwords(game_, kPlayers); }
  void Select(int index) { ASSERT_TRUE(tool_.SelectListItem(index)) << "item " << index; }

  // Brings the tool's main window forward as it was, without a click (a click on the list
  // would select the item under it).
  void Activate() {
    ::SetForegroundWindow(tool_.main());
    WaitUntil(3000, [&] { return ::GetForegroundWindow() == tool_.main(); });
  }
  // The file dialog the tool shows, once it is up; null when none came.
  HWND WaitForFileDialog() {
    HWND dialog = nullptr;
    WaitUntil(20000, [&] {
      dialog = FindProcessWindow(tool_.process().id(), L"#32770",
                                 [](HWND window) { return FileNameEdit(window) != nullptr; });
      return dialog != nullptr;
    });
    return dialog;
  }
  // The message box titled `title` the tool shows; null when none came.
  HWND WaitForMessageBox(const std::wstring& title) {
    HWND box = nullptr;
    WaitUntil(20000, [&] {
      box = FindProcessWindow(tool_.process().id(), L"#32770", [&](HWND window) {
        return TextOf(window) == title && ::GetDlgItem(window, kMessageBoxText) != nullptr;
      });
      return box != nullptr;
    });
    return box;
  }
  // Types `path` over the name box's text as real keys, and Enter; true when the dialog went.
  bool ChooseInDialog(HWND dialog, const std::wstring& path) const {
    HWND edit = FileNameEdit(dialog);
    ::SetForegroundWindow(dialog);
    WaitUntil(3000, [&] { return ::GetForegroundWindow() == dialog; });
    // The dialog opens with the name box focused and its text selected; the keys replace it.
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    tool_.Type(path);
    if (!WaitUntil(5000, [&] { return TextOf(edit) == path; })) {
      ADD_FAILURE() << "the name box holds " << ::testing::PrintToString(TextOf(edit));
      return false;
    }
    PressKey(VK_RETURN);
    return WaitUntil(10000, [&] { return !::IsWindow(dialog); });
  }
  // Ctrl+S on the selected player and the dialog's proposed name; saves as `path`.
  std::wstring SaveSelectedWithKeys(const std::wstring& path) {
    Activate();
    PressKeyWith({VK_CONTROL}, 'S');
    return SaveInDialog(path);
  }
  std::wstring SaveInDialog(const std::wstring& path) {
    HWND dialog = WaitForFileDialog();
    EXPECT_NE(dialog, nullptr) << "no Save dialog";
    if (dialog == nullptr) return {};
    const std::wstring proposed = TextOf(FileNameEdit(dialog));
    EXPECT_TRUE(ChooseInDialog(dialog, path));
    EXPECT_TRUE(WaitUntil(10000, [&] { return FileExists(path); })) << "no file written";
    return proposed;
  }
  // A right click on list item `item`, then the menu's entry `entry` (1: 导出球员...,
  // 2: 导入球员...) chosen by keys.
  void ChooseFromMenuOnItem(uint32_t item, int entry) {
    ASSERT_NO_FATAL_FAILURE(RightClickAt(tool_, tool_.ListItemOnScreen(static_cast<int>(item))));
    for (int down = 0; down < entry; ++down) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
  }
  // Ctrl+O on the selected player, opening `path`.
  void OpenWithKeys(const std::wstring& path) {
    Activate();
    PressKeyWith({VK_CONTROL}, 'O');
    HWND dialog = WaitForFileDialog();
    ASSERT_NE(dialog, nullptr) << "no Open dialog";
    EXPECT_TRUE(ChooseInDialog(dialog, path));
  }

  std::wstring folder_;
  uint32_t players_ = kPlayers;
};

TEST_F(PlayerFiles, Record3SavedAndOpenedOntoRecord11IsAPasteOf3Onto11AndCtrlZGivesTheTableBack) {
  const standin::Roster roster = standin::GenerateRoster(kPlayers);
  const auto before = Table();
  Select(3);
  const std::wstring path = In(L"record 3.qvp");
  const std::wstring proposed = SaveSelectedWithKeys(path);
  EXPECT_TRUE(tool_.WaitForStatus(L"已保存到 record 3.qvp。", 5000)) << ::testing::PrintToString(tool_.StatusText());
  // Name B, a space and name A, cut to 100 characters: record 3's name A repeats "Abcdefghij".
  std::wstring cut = L"Long ";
  while (cut.size() < 100) cut += L"Abcdefghij";
  EXPECT_EQ(proposed, cut.substr(0, 100));
  const players::PlayerFileReading saved = players::DecodePlayerFile(ReadFileBytes(path));
  ASSERT_TRUE(saved.record);
  for (uint32_t k = 0; k < kRecordDwords; ++k) EXPECT_EQ(static_cast<uint32_t>(saved.record->values[k]), before[3][k]);
  // The tool reads at most 100 units of a name, as the list shows it.
  EXPECT_EQ(saved.record->name_a, text::Utf8FromUtf16(roster.records[3].name_a.substr(0, 100)));
  EXPECT_EQ(saved.record->name_b, text::Utf8FromUtf16(roster.records[3].name_b));
  EXPECT_EQ(Table(), before) << "saving wrote into the game";

  Select(11);
  OpenWithKeys(path);
  auto pasted = before;
  pasted[11] = PastedRecord(before[3], before[11]);
  ASSERT_TRUE(WaitUntil(10000, [&] { return Table() == pasted; }));
  EXPECT_TRUE(tool_.WaitForStatus(L"已把 record 3.qvp 写入 11.", 5000)) << ::testing::PrintToString(tool_.StatusText());

  // The tool's clipboard is as it was: empty, so a paste now writes nothing.
  Select(12);
  tool_.Click(tool_.Control(kPasteButton));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(Table(), pasted) << "the open filled the clipboard";

  Activate();
  PressKeyWith({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitUntil(10000, [&] { return Table() == before; })) << "Ctrl+Z did not give the table back";
  PressKeyWith({VK_CONTROL}, 'Y');
  EXPECT_TRUE(WaitUntil(10000, [&] { return Table() == pasted; })) << "Ctrl+Y did not write it again";
}

TEST_F(PlayerFiles, CtrlShiftSSavesEveryListedPlayerAsARosterThatHoldsTheTableAndWritesNothing) {
  const standin::Roster roster = standin::GenerateRoster(kPlayers);
  const auto before = Table();
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'S');
  const std::wstring path = In(L"球员名单.qvr");
  EXPECT_EQ(SaveInDialog(path), L"球员名单");
  EXPECT_TRUE(tool_.WaitForStatus(L"已保存到 球员名单.qvr：40 名球员。", 5000)) << ::testing::PrintToString(tool_.StatusText());
  std::vector<players::RosterPlayer> saved;
  players::RosterReader reader;
  ASSERT_TRUE(reader.Read(ReadFileBytes(path), saved));
  ASSERT_TRUE(reader.Finish(saved));
  ASSERT_EQ(saved.size(), kPlayers);
  for (uint32_t r = 0; r < kPlayers; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(saved[r].record, r);
    for (uint32_t k = 0; k < kRecordDwords; ++k) EXPECT_EQ(static_cast<uint32_t>(saved[r].player.values[k]), before[r][k]);
    EXPECT_EQ(saved[r].player.name_b, text::Utf8FromUtf16(roster.records[r].name_b));
  }
  EXPECT_EQ(Table(), before) << "saving the list wrote into the game";
}

TEST_F(PlayerFiles, ASavedRosterOpenedGivesTheTableBackAndCtrlZTheStateBeforeAndAMovedGameOnlyItsMatches) {
  const auto before = Table();
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'S');
  const std::wstring path = In(L"球员名单.qvr");
  SaveInDialog(path);
  ASSERT_TRUE(tool_.WaitForStatus(L"已保存到", 5000));
  // Paste 3 onto 11 and play as 30.
  Select(3);
  tool_.Click(tool_.Control(kCopyButton));
  Select(11);
  tool_.Click(tool_.Control(kPasteButton));
  auto pasted = before;
  pasted[11] = PastedRecord(before[3], before[11]);
  ASSERT_TRUE(WaitUntil(PatientWait(10000), [&] { return Table() == pasted; }));
  Select(30);
  tool_.Click(tool_.Control(kPlayAsButton));
  ASSERT_TRUE(tool_.WaitForStatus(L"已扮演", 10000));

  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'O');
  HWND dialog = WaitForFileDialog();
  ASSERT_NE(dialog, nullptr) << "no Open dialog";
  ASSERT_TRUE(ChooseInDialog(dialog, path));
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return Table() == before; })) << "the roster did not give the table back";
  EXPECT_TRUE(tool_.WaitForStatus(L"已把 球员名单.qvr 写入 1 名球员，跳过 0 名，39 名未变。", 5000))
      << ::testing::PrintToString(tool_.StatusText());
  Activate();
  PressKeyWith({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return Table() == pasted; })) << "Ctrl+Z did not give the pasted state back";

  // The game drops record 20 and moves the later records down: only records that still show
  // the file's players get their values back (record 11's among them).
  ASSERT_TRUE(game_.DropRecord(20));
  Activate();
  tool_.Click(tool_.Control(kRefreshButton));
  ASSERT_TRUE(tool_.WaitForListCount(kPlayers - 1, 10000));
  const auto moved = Table();
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'O');
  dialog = WaitForFileDialog();
  ASSERT_NE(dialog, nullptr) << "no Open dialog";
  ASSERT_TRUE(ChooseInDialog(dialog, path));
  ASSERT_TRUE(tool_.WaitForStatus(L"已把 球员名单.qvr 写入 1 名球员，跳过 20 名", 10000)) << ::testing::PrintToString(tool_.StatusText());
  auto expected = moved;
  expected[11] = before[11];
  EXPECT_EQ(Table(), expected);
}

// A roster long enough that opening it takes a while.
class LongRosterFile : public PlayerFiles {
 protected:
  LongRosterFile() { players_ = 5000; }
};

TEST_F(LongRosterFile, OpeningItShowsOnTheStatusLineHowFarItHasComeWhileItRuns) {
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'S');
  const std::wstring path = In(L"long.qvr");
  SaveInDialog(path);
  ASSERT_TRUE(tool_.WaitForStatus(L"已保存到 long.qvr：5000 名球员。", 60000)) << ::testing::PrintToString(tool_.StatusText());
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'O');
  HWND dialog = WaitForFileDialog();
  ASSERT_NE(dialog, nullptr) << "no Open dialog";
  ASSERT_TRUE(ChooseInDialog(dialog, path));
  // The tool is busy writing, so its window text is read as the system keeps it, without a
  // message the tool would answer only once it is done.
  const HWND status = tool_.Control(kStatusLine);
  const DWORD start = ::GetTickCount();
  std::set<std::wstring> seen;
  const std::wstring done = L"已把 long.qvr 写入 0 名球员，跳过 0 名，5000 名未变。";
  ASSERT_TRUE(WaitUntil(PatientWait(120000), [&] {
    wchar_t text[256] = {};
    ::GetWindowTextW(status, text, 256);
    seen.insert(text);
    return std::wstring(text) == done;
  })) << ::testing::PrintToString(tool_.StatusText());
  const DWORD took = ::GetTickCount() - start;
  std::vector<std::wstring> progress;
  for (const std::wstring& text : seen) {
    if (text.rfind(L"正在写入名单：已处理 ", 0) == 0) progress.push_back(text);
  }
  // A few times a second: an open that took a second or more showed how far it had come.
  if (took >= 1500) {
    EXPECT_FALSE(progress.empty()) << "no progress in " << took << " ms";
  }
  for (const std::wstring& text : progress) {
    EXPECT_NE(text.find(L" / 5000 名球员……"), std::wstring::npos) << ::testing::PrintToString(text);
  }
  RecordProperty("open_ms", static_cast<int>(took));
  RecordProperty("progress_texts", static_cast<int>(progress.size()));
}

// The tool's backups of process `process`, by full path, oldest first.
std::vector<std::wstring> BackupsOf(DWORD process) {
  wchar_t local[MAX_PATH] = {};
  ::GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH);
  const std::wstring folder = std::wstring(local) + L"\\Quorvane\\backups";
  std::vector<std::wstring> found;
  WIN32_FIND_DATAW data = {};
  UniqueFindSearch search(::FindFirstFileW((folder + L"\\backup-*-" + std::to_wstring(process) + L".qvr").c_str(), &data));
  if (!search.valid()) return found;
  do {
    found.push_back(folder + L"\\" + data.cFileName);
  } while (::FindNextFileW(search.get(), &data));
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(PlayerFiles, ABackupIsMadeAtTheFirstWriteOfAGameProcessOnlyAndOpenedGivesTheTableBack) {
  const auto before = Table();
  ASSERT_TRUE(BackupsOf(game_.id()).empty());
  Select(3);
  tool_.Click(tool_.Control(kCopyButton));
  ASSERT_TRUE(tool_.WaitForStatus(L"已复制", 10000));
  EXPECT_TRUE(BackupsOf(game_.id()).empty()) << "a copy made a backup";
  Select(11);
  tool_.Click(tool_.Control(kPasteButton));
  ASSERT_TRUE(tool_.WaitForStatus(L"已把", 10000)) << ::testing::PrintToString(tool_.StatusText());
  const std::vector<std::wstring> backups = BackupsOf(game_.id());
  ASSERT_EQ(backups.size(), 1u) << "no backup at the first write";
  Select(30);
  tool_.Click(tool_.Control(kPlayAsButton));
  ASSERT_TRUE(tool_.WaitForStatus(L"已扮演", 10000));
  EXPECT_EQ(BackupsOf(game_.id()), backups) << "a second write made another backup";

  // Restoring the backup is opening it as a roster.
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'O');
  HWND dialog = WaitForFileDialog();
  ASSERT_NE(dialog, nullptr) << "no Open dialog";
  ASSERT_TRUE(ChooseInDialog(dialog, backups.front()));
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return Table() == before; })) << "the backup did not give the table back";
}

TEST_F(PlayerFiles, ARosterOfALaterVersionOrCutInsideALineIsRefusedAndWritesNothing) {
  Activate();
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'S');
  SaveInDialog(In(L"球员名单.qvr"));
  ASSERT_TRUE(tool_.WaitForStatus(L"已保存到", 5000));
  const std::string bytes = ReadFileBytes(In(L"球员名单.qvr"));
  std::string later = bytes;
  const size_t version = later.find("\"version\":1");
  ASSERT_NE(version, std::string::npos);
  later.replace(version, 11, "\"version\":2");
  const size_t third_line = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1);
  const std::pair<const wchar_t*, std::string> files[] = {{L"later.qvr", later},
                                                          {L"cut.qvr", bytes.substr(0, third_line + 40)}};
  // Something to take back, so that a refused file shows it wrote nothing.
  Select(3);
  tool_.Click(tool_.Control(kCopyButton));
  Select(11);
  tool_.Click(tool_.Control(kPasteButton));
  ASSERT_TRUE(tool_.WaitForStatus(L"已把", 10000));
  const auto before = Table();
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    WriteFileBytes(In(name), content);
    Activate();
    PressKeyWith({VK_CONTROL, VK_SHIFT}, 'O');
    HWND dialog = WaitForFileDialog();
    ASSERT_NE(dialog, nullptr) << "no Open dialog";
    ASSERT_TRUE(ChooseInDialog(dialog, In(name)));
    HWND box = WaitForMessageBox(L"打开名单");
    ASSERT_NE(box, nullptr) << "no message box";
    ::SetForegroundWindow(box);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil(5000, [&] { return !::IsWindow(box); }));
    ASSERT_TRUE(tool_.EarlierInputHandled());
    EXPECT_EQ(tool_.StatusText().rfind(L"未写入：名单文件第", 0), 0u) << ::testing::PrintToString(tool_.StatusText());
    EXPECT_EQ(Table(), before) << "a refused roster was written";
  }
}

TEST_F(PlayerFiles, AFileOfALaterVersionOrCutInHalfIsRefusedWithAMessageAndWritesNothing) {
  Select(3);
  const std::wstring saved = In(L"record 3.qvp");
  SaveSelectedWithKeys(saved);
  const std::string bytes = ReadFileBytes(saved);
  std::string later = bytes;
  const size_t version = later.find("\"version\": 1");
  ASSERT_NE(version, std::string::npos);
  later.replace(version, 12, "\"version\": 2");
  struct Case {
    const wchar_t* name;
    std::string bytes;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"later.qvp", later, L"这个球员文件来自更新的版本，本工具无法读取，球员没有改变。"},
      {L"half.qvp", bytes.substr(0, bytes.size() / 2), L"这个文件不是球员文件，球员没有改变。"},
  };
  const auto before = Table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(In(c.name), c.bytes);
    Select(11);
    OpenWithKeys(In(c.name));
    HWND box = WaitForMessageBox(L"导入球员");
    ASSERT_NE(box, nullptr) << "no message box";
    const std::wstring text = TextOf(::GetDlgItem(box, kMessageBoxText));
    EXPECT_EQ(text.substr(0, text.find(L'\n')), c.message);
    ::SetForegroundWindow(box);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil(5000, [&] { return !::IsWindow(box); }));
    ASSERT_TRUE(tool_.EarlierInputHandled());
    EXPECT_EQ(Table(), before) << "a refused file was written";
    EXPECT_EQ(tool_.StatusText().rfind(L"未写入：", 0), 0u) << ::testing::PrintToString(tool_.StatusText());
  }
}

TEST_F(PlayerFiles, TheContextMenuSavesTheChineseNamedPlayerRightClickedUnderItsNameIntoAChineseFolder) {
  const standin::Roster roster = standin::GenerateRoster(kPlayers);
  const auto& names = roster.records[standin::kChineseRecord];
  // Another player is selected: the right click chooses the one under the pointer.
  Select(4);
  ASSERT_NO_FATAL_FAILURE(ChooseFromMenuOnItem(standin::kChineseRecord, 1));
  EXPECT_TRUE(WaitUntil(5000, [&] { return tool_.ListSelection() == static_cast<int>(standin::kChineseRecord); }));
  // Name B, a space and name A.
  const std::wstring path = In(L"明 姚.qvp");
  EXPECT_EQ(SaveInDialog(path), L"明 姚");
  const players::PlayerFileReading saved = players::DecodePlayerFile(ReadFileBytes(path));
  ASSERT_TRUE(saved.record);
  EXPECT_EQ(SecondLocaleMismatchIn(tool_.process().handle(), "the tool"), "");
  EXPECT_EQ(saved.record->name_a, text::Utf8FromUtf16(names.name_a));
  EXPECT_EQ(saved.record->name_b, text::Utf8FromUtf16(names.name_b));
}

TEST_F(PlayerFiles, ARightClickOnAnotherPlayerAndImportWriteOntoThePlayerRightClicked) {
  const auto before = Table();
  Select(3);
  const std::wstring path = In(L"record 3.qvp");
  SaveSelectedWithKeys(path);
  Select(1);
  ASSERT_NO_FATAL_FAILURE(ChooseFromMenuOnItem(0, 2));
  HWND dialog = WaitForFileDialog();
  ASSERT_NE(dialog, nullptr) << "no Open dialog";
  ASSERT_TRUE(ChooseInDialog(dialog, path));
  auto pasted = before;
  pasted[0] = PastedRecord(before[3], before[0]);
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return Table() == pasted; }))
      << "the file was not written onto the player right-clicked, or written elsewhere";
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(Table(), pasted);
}

TEST_F(PlayerFiles, ShiftF10AndTheMenuKeyOpenTheMenuAndTheKeysDoNothingInTheSearchBoxOrWithHelpOpen) {
  const auto menu_shown = [&] {
    return MenuShown(tool_);
  };
  Select(3);
  for (const bool shift_f10 : {true, false}) {
    SCOPED_TRACE(shift_f10 ? "Shift+F10" : "menu key");
    Activate();
    if (shift_f10) {
      PressKeyWith({VK_SHIFT}, VK_F10);
    } else {
      PressKey(VK_APPS);
    }
    EXPECT_TRUE(WaitUntil(10000, menu_shown)) << "no context menu";
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil(5000, [&] { return !menu_shown(); }));
  }

  const auto dialog_shown = [&] {
    return FindProcessWindow(tool_.process().id(), L"#32770",
                             [](HWND window) { return FileNameEdit(window) != nullptr; }) != nullptr;
  };
  tool_.Click(tool_.Control(kSearchBox));
  PressKeyWith({VK_CONTROL}, 'S');
  PressKeyWith({VK_CONTROL}, 'O');
  HWND help = tool_.OpenHelp();
  ASSERT_NE(help, nullptr);
  PressKeyWith({VK_CONTROL}, 'S');
  PressKeyWith({VK_CONTROL}, 'O');
  ASSERT_TRUE(tool_.CloseHelp(help));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_FALSE(dialog_shown()) << "a key acted in the search box or over the help window";
}

// A list shorter than its box: room below the last item.
class ShortListMenu : public ToolAgainstStandin {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
    StartListed(L"--players 3", 3);
  }
};

TEST_F(ShortListMenu, ARightClickBelowTheLastItemKeepsTheSelectionAndOneOnAnItemSelectsIt) {
  ASSERT_TRUE(tool_.SelectListItem(1));
  POINT below = tool_.ListItemOnScreen(2);
  below.y += 80;
  ASSERT_NO_FATAL_FAILURE(RightClickAt(tool_, below));
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil(5000, [&] { return !MenuShown(tool_); }));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(tool_.ListSelection(), 1) << "a right click below the last item moved the selection";

  ASSERT_NO_FATAL_FAILURE(RightClickAt(tool_, tool_.ListItemOnScreen(2)));
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil(5000, [&] { return !MenuShown(tool_); }));
  EXPECT_EQ(tool_.ListSelection(), 2);
}

}  // namespace
}  // namespace quorvane::test
