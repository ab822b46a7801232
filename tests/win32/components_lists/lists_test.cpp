// The list box and edit box types in this process over a test form: row heights, the
// selection clamps, the list commands and their adapters, events from real clicks,
// typed content, painted colours and the form keys around edit boxes.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/values/byte_set_value.h"
#include "app/windows/frame_services.h"
#include "handles/gdi_scope.h"
#include "app/values/memory_services.h"
#include "app/windows/property_access.h"
#include "app/values/text_value.h"
#include "app/values/value_types.h"
#include "players/player_operations.h"
#include "tests/win32/components_lists/list_forms.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/frame_pump.h"
#include "program/live_player_boxes.h"
#include "app/live_windows/component.h"
#include "widgets/component_style.h"
#include "widgets/edit_box.h"
#include "widgets/list_box.h"
#include "widgets/list_commands.h"
#include "tests/win32/components_lists/list_core_commands.h"

namespace quorvane::test {
namespace {

constexpr int32_t kListSelectionIndex = kFirstOwnProperty + kListBoxCurrentSelection;

// Asks the frame for the live object on every call, so the handle is current even after a
// component was re-created. Component 0 stands for the form's own window. The result is null once
// the form is gone, which TearDown relies on.
HWND Live(UnitId component) {
  auto* object = reinterpret_cast<Component*>(SystemNotify(2006, kListForm, component));
  return object != nullptr ? object->hwnd() : nullptr;
}

// The centre of item `position` of a list, in screen coordinates.
POINT ItemCentre(HWND list, int position) {
  // LB_GETITEMRECT answers in client coordinates, so the centre has to be converted before it can
  // serve as a place to click.
  RECT rect{};
  ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&rect));
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ::ClientToScreen(list, &point);
  return point;
}

// Takes over the block: the text is copied out first and the block freed afterwards, so a caller
// must not use or free it again.
std::string TakeText(uint64_t block) {
  char* text = reinterpret_cast<char*>(static_cast<uintptr_t>(block));
  std::string out(TextBytes(text));
  FreeBlock(text);
  return out;
}

// Item 0 speaks for the whole list, because the rows of a list box without variable-height owner
// drawing share one height.
int32_t ItemHeight(HWND list) { return static_cast<int32_t>(::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)); }

size_t Count(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<size_t>(std::count(log.begin(), log.end(), line));
}

// Must match the line LogEvent writes for event 0 of kPlayers: the event in decimal, a space, then
// the component in eight hex digits.
const std::string kPlayersSelectionChanged = "0 16000032";

// The frame is started once for the process, while each test loads the form afresh and destroys it
// afterwards. Tests reach components through Live and see events through the shared log.
class Lists : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The flag outlives the suite, so a repeated run in the same process does not initialise the
    // frame a second time.
    static bool started = false;
    if (!started) InitialiseFrame(ListsStartup());
    started = true;
  }
  void SetUp() override {
    // The log is emptied before the form loads, not after, so events raised during creation stay
    // visible. The click test's first check depends on this order.
    EventLog().clear();
    ASSERT_TRUE(LoadWindow(kListForm, false));
    form_ = Live(0);
    ASSERT_NE(form_, nullptr);
  }
  void TearDown() override {
    // A test may already have destroyed the form, as the spin box and Esc tests do, so the handle
    // is looked up again and may be null. Draining the queue keeps leftover messages out of the
    // next test.
    if (HWND hwnd = Live(0)) ::DestroyWindow(hwnd);
    ProcessPendingMessages();
  }
  void BringForward() {
    ::SetForegroundWindow(form_);
    // Simulated keys and clicks go to whatever is in front, so tests that use them wait here until
    // the form has really become the foreground window.
    ASSERT_TRUE(PumpFrameUntil(5000, [&] { return ::GetForegroundWindow() == form_; }));
  }

  HWND form_ = nullptr;
};

TEST_F(Lists, RowsAreTheSystemHeightForTheFontPlusRowSpacing) {
  HWND players = Live(kPlayers), flat = Live(kFlatList);
  // A plain system list box with the same font gives the system's height.
  UniqueGdiObject font = MakeComponentFont(ByteView(ListFont()));
  UniqueWindow plain(::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_NOINTEGRALHEIGHT, 0, 0, 50, 50, form_, nullptr,
                                       ::GetModuleHandleA(nullptr), nullptr));
  ::SendMessageA(plain.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  const int32_t system = ItemHeight(plain.get());
  UniqueWindow gui_font_list(::CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 50, 50, form_, nullptr,
                                               ::GetModuleHandleA(nullptr), nullptr));
  // Guards the test itself: with equal heights, a list that ignored its font would still pass the
  // checks below.
  ASSERT_NE(system, ItemHeight(gui_font_list.get())) << "the test font must differ from the GUI font";

  EXPECT_EQ(ItemHeight(flat), system);
  EXPECT_EQ(ItemHeight(players), system + 3);

  // Spacing is held to 0..32767: -5 becomes 0 and 40000 becomes 32767. The last case puts back the
  // 3 that the form's block starts with.
  struct Case {
    int32_t written;
    int32_t stored;
  } cases[] = {{7, 7}, {-5, 0}, {40000, 32767}, {3, 3}};
  const int32_t spacing_index = kFirstOwnProperty + kListBoxRowSpacing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // The value travels as an unsigned word, so -5 goes in as 0xFFFFFFFB and the setter has to
    // treat it as signed to clamp it to 0.
    WriteComponentProperty(kListForm, kPlayers, spacing_index, -1, static_cast<uint32_t>(c.written), 0);
    EXPECT_EQ(static_cast<int32_t>(ReadComponentProperty(kListForm, kPlayers, spacing_index, -1)), c.stored);
    // A height above the system's limit may be refused; smaller ones must be exact.
    if (c.stored < 200) {
      EXPECT_EQ(ItemHeight(players), system + c.stored);
    }
  }
}

TEST_F(Lists, CurrentSelectionIsClampedAndReadFromTheLiveList) {
  EXPECT_EQ(ReadComponentProperty(kListForm, kPlayers, kListSelectionIndex, -1), 1u) << "the stored selection";
  // With four items the valid range is -1..3, so 99 lands on the last item, 3, and -5 on -1, no
  // selection.
  struct Case {
    int32_t written;
    int32_t read;
  } cases[] = {{2, 2}, {99, 3}, {-5, -1}, {0, 0}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    WriteComponentProperty(kListForm, kPlayers, kListSelectionIndex, -1, static_cast<uint32_t>(c.written), 0);
    EXPECT_EQ(static_cast<int32_t>(ReadComponentProperty(kListForm, kPlayers, kListSelectionIndex, -1)), c.read);
  }
  ::SendMessageA(Live(kPlayers), LB_SETCURSEL, 3, 0);
  // The selection was set by a message straight to the control, so reading 3 shows that the getter
  // asks the live list and not a stored value.
  EXPECT_EQ(ReadComponentProperty(kListForm, kPlayers, kListSelectionIndex, -1), 3u);
  // An empty list clamps every request to none.
  ClearListItems(Live(kFlatList));
  // With no items the highest valid position is -1, so even a request for item 0 reads back as no
  // selection.
  WriteComponentProperty(kListForm, kFlatList, kListSelectionIndex, -1, 0, 0);
  EXPECT_EQ(static_cast<int32_t>(ReadComponentProperty(kListForm, kFlatList, kListSelectionIndex, -1)), -1);
  // Lets any posted event reach the log first; without this the zero count below could pass too
  // early.
  ProcessPendingMessages();
  EXPECT_EQ(Count(EventLog(), kPlayersSelectionChanged), 0u) << "a set selection is no user change";
}

TEST_F(Lists, ListCommandsAddReadDeleteAndReportPositions) {
  HWND list = Live(kFlatList);
  // The flat list is created with one item, "x", so it is emptied to make positions start at 0.
  ClearListItems(list);
  EXPECT_EQ(ListItemCount(list), 0);
  EXPECT_EQ(AddListItem(list, "one", 5), 0);
  EXPECT_EQ(AddListItem(list, "球员 two"), 1);
  EXPECT_EQ(::SendMessageA(list, LB_GETITEMDATA, 0, 0), 5);
  EXPECT_EQ(::SendMessageA(list, LB_GETITEMDATA, 1, 0), 0);
  // Both ends are tried: -1 and 2 lie just outside a list of two items, and 0x7FFFFFFF is the
  // largest position an int32 can hold.
  struct TextCase {
    int32_t position;
    const char* text;
  } texts[] = {{-1, ""}, {0, "one"}, {1, "球员 two"}, {2, ""}, {0x7FFFFFFF, ""}};
  for (const TextCase& c : texts) EXPECT_EQ(ListItemText(list, c.position), c.text) << c.position;
  EXPECT_FALSE(DeleteListItem(list, 2));
  EXPECT_FALSE(DeleteListItem(list, -1));
  EXPECT_TRUE(DeleteListItem(list, 0));
  // Deleting item 0 moves the following item down, so the second text is now at position 0.
  EXPECT_EQ(ListItemText(list, 0), "球员 two");
  EXPECT_EQ(ListCurrentSelection(list), -1);

  // The same commands through the core command interface.
  const CommandValue target = ListArgument(kListForm, kFlatList);
  TextValue text("three");
  // The text argument is the block's address in the low data word. The block still belongs to the
  // local text value, which has to outlive the call.
  const CommandValue add[] = {target, {static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text.get())), 0, kTypeText},
                              {7, 0, kTypeInt32}};
  const CommandValue added = CallCoreCommand(&AddListItemCommand, 3, add);
  EXPECT_EQ(added.type, kTypeInt32);
  // One item was left after the deletions above, so the new one is appended at position 1.
  EXPECT_EQ(added.data_low, 1u);
  EXPECT_EQ(::SendMessageA(list, LB_GETITEMDATA, 1, 0), 7);
  const CommandValue read_at[] = {target, {1, 0, kTypeInt32}};
  CommandValue read = CallCoreCommand(&ListItemTextCommand, 2, read_at);
  EXPECT_EQ(read.type, kTypeText);
  // The command hands over a new block, and TakeText frees it after the comparison.
  EXPECT_EQ(TakeText(read.data_low), "three");
  const CommandValue read_outside[] = {target, {9, 0, kTypeInt32}};
  read = CallCoreCommand(&ListItemTextCommand, 2, read_outside);
  EXPECT_EQ(read.data_low, 0u) << "outside the list: the empty (null) text";
  ::SendMessageA(list, LB_SETCURSEL, 1, 0);
  // A single record is passed as an array of one, since the list is the only argument this command
  // takes.
  const CommandValue selection = CallCoreCommand(&ListSelectionCommand, 1, &target);
  EXPECT_EQ(selection.type, kTypeInt32);
  EXPECT_EQ(selection.data_low, 1u);
  // Position 9 is used again: an error from the list comes back as a boolean false and not as a
  // run-time error, because the list itself is loaded.
  const CommandValue deleted = CallCoreCommand(&DeleteListItemCommand, 2, read_outside);
  EXPECT_EQ(deleted.type, kTypeBoolean);
  EXPECT_EQ(deleted.data_low, 0u);
  CallCoreCommand(&ClearListCommand, 1, &target);
  EXPECT_EQ(ListItemCount(list), 0);
}

// The live list box, noting after each item it adds whether adding it made the list wait for
// a paint. What was waiting before is taken off first: emptying the list asks for a paint
// whether redrawing is held or not.
class PaintNotingListBox : public LivePlayerListBox {
 public:
  explicit PaintNotingListBox(HWND list) : LivePlayerListBox(list), list_(list) {}
  void Append(std::string_view text) override {
    ::ValidateRect(list_, nullptr);
    LivePlayerListBox::Append(text);
    // With a null rectangle GetUpdateRect only reports whether an update region exists. It neither
    // paints nor validates, so the noting does not disturb the list.
    paint_waiting_after_append.push_back(::GetUpdateRect(list_, nullptr, FALSE) != FALSE);
  }
  std::vector<bool> paint_waiting_after_append;

 private:
  HWND list_;
};

TEST_F(Lists, LiveBoxesServeThePlayerOperations) {
  PaintNotingListBox list(Live(kPlayers));
  list.Clear();
  EXPECT_EQ(list.CurrentSelection(), -1);
  const std::vector<players::ListedPlayer> listed = {{0, 0, "1.   Kobe"}, {0, 0, "2.   Shaq"}, {0, 0, "3.   Kevin"}};
  for (const players::ListedPlayer& player : listed) list.Append(player.item_text);
  ::SendMessageA(Live(kPlayers), LB_SETCURSEL, 1, 0);
  // The three direct appends above were noted too. Dropping their notes leaves only those made
  // inside the find.
  list.paint_waiting_after_append.clear();
  // The lower-case "k" matches "Kobe" and "Kevin" but not "Shaq". Two items are therefore added
  // back, in their old order, which gives the two notes and the positions 0 and 1 checked below.
  players::KeepMatchingItems(list, listed, "k");
  // Repainting was held while the find added its items: none of them asked for a paint.
  EXPECT_EQ(list.paint_waiting_after_append, (std::vector<bool>{false, false}));
  EXPECT_EQ(list.ItemText(0), "1.   Kobe");
  EXPECT_EQ(list.ItemText(1), "3.   Kevin");
  EXPECT_EQ(list.ItemText(2), "");
  EXPECT_EQ(ListItemCount(Live(kPlayers)), 2);
  // Item 1 was selected before the find; refilling the list leaves nothing selected.
  EXPECT_EQ(list.CurrentSelection(), -1);
  // Repainting was held off while the items changed and is on again afterwards: an item
  // added now makes the list ask for a paint.
  ::UpdateWindow(Live(kPlayers));
  list.Append("4.   Karl");
  EXPECT_TRUE(::GetUpdateRect(Live(kPlayers), nullptr, FALSE));

  ::SetWindowTextA(Live(kSearch), "Ko ");
  LiveSearchTextBox search(Live(kSearch));
  // The trailing space has to survive, as the search box hands over its text untrimmed.
  EXPECT_EQ(search.Content(), "Ko ");
}

TEST_F(Lists, AClickOnAnItemRaisesSelectionChangedButCreationRaisedNone) {
  // The block selects item 1 at creation, and the log has been recording since before the load, so
  // an event from that would show here.
  EXPECT_EQ(Count(EventLog(), kPlayersSelectionChanged), 0u) << "creation selected item 1 without an event";
  BringForward();
  HWND players = Live(kPlayers);
  ClickAtScreen(ItemCentre(players, 2));
  EXPECT_TRUE(PumpFrameUntil(5000, [] { return Count(EventLog(), kPlayersSelectionChanged) == 1; }));
  EXPECT_EQ(ReadComponentProperty(kListForm, kPlayers, kListSelectionIndex, -1), 2u);
  // No further wait is needed: a list box takes the focus when the button goes down, before it
  // reports the new selection.
  EXPECT_EQ(Count(EventLog(), "-7 16000032"), 1u) << "the click gave the list the focus";

  // A second click on the same item is a double click.
  ClickAtScreen(ItemCentre(players, 2));
  // Windows joins two clicks into a double click only when they are close in time and place, so
  // the same point is clicked again with no pause beyond the checks.
  EXPECT_TRUE(PumpFrameUntil(5000, [] { return Count(EventLog(), "1 16000032") == 1; }));
  ::SetFocus(Live(kSearch));
  EXPECT_TRUE(PumpFrameUntil(2000, [] { return Count(EventLog(), "-8 16000032") == 1; }));
}

TEST_F(Lists, EditContentIsTheLiveTextAfterTyping) {
  BringForward();
  ::SetFocus(Live(kSearch));
  // These are virtual key codes pressed without Shift, so the letters arrive in lower case and the
  // text becomes "qv7".
  for (WORD key : {WORD{'Q'}, WORD{'V'}, WORD{'7'}}) PressKey(key);
  // Every poll reads the property afresh and frees the block it gets, so waiting does not pile up
  // blocks.
  const auto content = [] { return TakeText(ReadComponentProperty(kListForm, kSearch, kFirstOwnProperty, -1)); };
  EXPECT_TRUE(PumpFrameUntil(5000, [&] { return content() == "qv7"; })) << content();
}

// The edit box counts its positions in GBK bytes, as the tool's texts do, while the control
// counts UTF-16 units: with Chinese text the two differ, and the selection and its
// replacement must land on the same characters either way.
TEST_F(Lists, EditSelectionCountsGbkBytesOfChineseTextAndReplacesItWithChineseText) {
  HWND search = Live(kSearch);
  // The text block lives until the lambda returns, which covers the whole property write.
  const auto write_text = [](int32_t property, const char* gbk) {
    TextValue text(gbk);
    WriteComponentProperty(kListForm, kSearch, kFirstOwnProperty + property, -1,
                           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text.get())), 0);
  };
  const auto write_word = [](int32_t property, uint32_t word) {
    WriteComponentProperty(kListForm, kSearch, kFirstOwnProperty + property, -1, word, 0);
  };
  const auto read_word = [](int32_t property) {
    return static_cast<uint32_t>(ReadComponentProperty(kListForm, kSearch, kFirstOwnProperty + property, -1));
  };
  // EM_GETSEL through the wide call counts UTF-16 units, which gives a second measure to hold
  // against the byte positions of the properties.
  const auto live_units = [&] {
    DWORD start = 0, end = 0;
    ::SendMessageW(search, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(start, end);
  };
  const auto live_text = [&] {
    wchar_t text[64] = {};
    ::GetWindowTextW(search, text, static_cast<int>(std::size(text)));
    return std::wstring(text);
  };

  write_text(kEditBoxContent, "姚明abc");  // 姚 and 明: two bytes, one unit each
  // The start is written before the length, since the length extends from the current start. Bytes
  // 2 and 4 fall on character borders here and become units 1 and 2.
  write_word(kEditBoxSelStart, 2);
  write_word(kEditBoxSelLength, 2);
  EXPECT_EQ(live_units(), std::make_pair(DWORD{1}, DWORD{2})) << "bytes 2..4 are the second character";
  EXPECT_EQ(TakeText(ReadComponentProperty(kListForm, kSearch, kFirstOwnProperty + kEditBoxSelText, -1)), "明");

  write_text(kEditBoxSelText, "王治郅");
  EXPECT_EQ(live_text(), L"姚王治郅abc");
  // One character of two bytes stands before the insertion and three characters of two bytes were
  // put in: 2 + 6 = 8.
  EXPECT_EQ(read_word(kEditBoxSelStart), 8u) << "the caret after the replacement, in bytes";
  EXPECT_EQ(read_word(kEditBoxSelLength), 0u);

  // A selection made in the control reads back in bytes.
  ::SendMessageW(search, EM_SETSEL, 3, 5);  // 郅a
  // Three two-byte characters precede unit 3, so the start is 6. The two selected units take 2 + 1
  // = 3 bytes.
  EXPECT_EQ(read_word(kEditBoxSelStart), 6u);
  EXPECT_EQ(read_word(kEditBoxSelLength), 3u);
  EXPECT_EQ(TakeText(ReadComponentProperty(kListForm, kSearch, kFirstOwnProperty + kEditBoxSelText, -1)), "郅a");

  write_text(kEditBoxContent, "");  // stored units keep their writes: the next case starts empty
}

TEST_F(Lists, ASpinBoxGetsAnUpDownBuddyWithItsRangeThatStepsTheContent) {
  // The cast relies on kSpinBox being built as an edit box; FromHandle itself yields only the
  // common base type.
  auto* spin_box = static_cast<EditBox*>(Component::FromHandle(Live(kSpinBox)));
  ASSERT_NE(spin_box, nullptr);
  HWND spin = spin_box->spin();
  ASSERT_NE(spin, nullptr) << "no up-down control";
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageA(spin, UDM_GETBUDDY, 0, 0)), spin_box->hwnd());
  int low = 0, high = 0;
  ::SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 50);
  EXPECT_TRUE(::IsWindowVisible(spin));
  // The up arrow, pressed for real, steps the buddy's number.
  BringForward();
  RECT arrows;
  ::GetWindowRect(spin, &arrows);
  // Three pixels below the top edge lies in the upper half of the control, the up arrow. The
  // content starts at "7", so one step gives "8".
  ClickAtScreen({(arrows.left + arrows.right) / 2, arrows.top + 3});
  const auto content = [] { return TakeText(ReadComponentProperty(kListForm, kSpinBox, kFirstOwnProperty, -1)); };
  EXPECT_TRUE(PumpFrameUntil(5000, [&] { return content() == "8"; })) << content();
  ::DestroyWindow(form_);
  // The up-down must go with the form and not linger as a window of its own.
  EXPECT_FALSE(::IsWindow(spin));
}

TEST_F(Lists, ListAndEditBackgroundsAreTheirBackColours) {
  struct Case {
    UnitId unit;
    COLORREF colour;
  } cases[] = {{kPlayers, kListBack}, {kFlatList, kListBack}, {kSearch, kSearchBack}, {kNotes, kSearchBack},
               {kReadOnlyNotes, kSearchBack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit));
    HWND hwnd = Live(c.unit);
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client;
    ::GetClientRect(hwnd, &client);
    // Near the bottom right: below the list's items, beside an edit box's text.
    WindowDc dc(hwnd);
    // RDW_UPDATENOW has already painted the window before this line, so the pixel can be read
    // without pumping messages.
    EXPECT_EQ(::GetPixel(dc.get(), client.right - 4, client.bottom - 3), c.colour);
  }
}

TEST_F(Lists, EnterStaysInAMultiLineWritableBoxAndEscClosesFromASingleLineBox) {
  // True means the control keeps the key; false leaves it to the form. Enter is kept only by the
  // writable multi-line box, while Esc and Tab are given up even there.
  struct Case {
    UnitId unit;
    WPARAM key;
    bool wanted;
  } cases[] = {{kNotes, VK_RETURN, true},   {kReadOnlyNotes, VK_RETURN, false}, {kSearch, VK_RETURN, false},
               {kNotes, VK_ESCAPE, false},  {kNotes, VK_TAB, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Component::FromHandle(Live(c.unit))->WantsKey(c.key), c.wanted) << std::hex << c.unit << " " << c.key;
  }

  BringForward();
  HWND notes = Live(kNotes);
  ::SetFocus(notes);
  for (WORD key : {WORD{'A'}, WORD{VK_RETURN}, WORD{'B'}}) PressKey(key);
  char text[32] = {};
  EXPECT_TRUE(PumpFrameUntil(5000, [&] {
    ::GetWindowTextA(notes, text, sizeof(text));
    // A multi-line edit control stores a line break as two characters, so the Enter between the
    // letters shows up as "\r\n".
    return std::string(text) == "a\r\nb";
  })) << text;
  // Enter must have gone into the text without also acting on the form.
  EXPECT_TRUE(::IsWindow(form_));

  ::SetFocus(Live(kSearch));
  PressKey(VK_ESCAPE);
  // The form's block sets EscCloses, and the single-line box passes Esc on, so the window
  // disappears.
  EXPECT_TRUE(PumpFrameUntil(5000, [&] { return !::IsWindow(form_); })) << "Esc did not close the form";
}

TEST_F(Lists, ReCreationKeepsTheLiveItemsAndSelectionAndTakesNewItems) {
  HWND old_list = Live(kPlayers);
  AddListItem(old_list, "10.   omega");
  ::SendMessageA(old_list, LB_SETCURSEL, 1, 0);
  WriteComponentProperty(kListForm, kPlayers, kFirstOwnProperty + kListBoxSorted, -1, 1, 0);
  HWND list = Live(kPlayers);
  // The old handle is dead after a re-creation, so the list has to be looked up again before it is
  // used.
  ASSERT_NE(list, old_list) << "a change of Sorted re-creates the list";
  EXPECT_NE(::GetWindowLongA(list, GWL_STYLE) & LBS_SORT, 0);
  ASSERT_EQ(ListItemCount(list), 5);
  // The order is by text and not by number: "10." sorts after "1." and before "2.", which puts the
  // added item at position 2.
  EXPECT_EQ(ListItemText(list, 2), "10.   omega") << "the re-created list sorts its items";
  // Item 1 is "1.   beta" both before and after the sort, so the position and the selected text
  // agree.
  EXPECT_EQ(ListCurrentSelection(list), 1) << "the selection is kept";

  const std::vector<uint8_t> items = EncodeListItems({"b", "a"});
  // The test owns this block and frees it itself once the property write has returned.
  void* block = MakeByteSetBlock(items.data(), items.size());
  WriteComponentProperty(kListForm, kPlayers, kFirstOwnProperty + kListBoxItems, -1,
                         static_cast<uint32_t>(reinterpret_cast<uintptr_t>(block)), 0);
  FreeBlock(block);
  list = Live(kPlayers);
  ASSERT_EQ(ListItemCount(list), 2);
  // The items were given as "b", "a". The list still sorts, so "a" comes first.
  EXPECT_EQ(ListItemText(list, 0), "a");
  ProcessPendingMessages();
  EXPECT_EQ(Count(EventLog(), kPlayersSelectionChanged), 0u) << "re-creation raises no events";
}

}  // namespace
}  // namespace quorvane::test
