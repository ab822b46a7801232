// Every text of both windows shows right whatever the system's code page: read back through
// W messages it is the Chinese text, typed Chinese finds its player, and the tool's fonts
// hold a glyph for every character it shows. scripts/test runs these under a GBK locale and
// under en_US.UTF-8 (code page 1252).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "standin/roster.h"
#include "tests/win32/support/second_locale.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/game_table_view.h"
#include "tests/win32/tool/tool_fixture.h"
#include "tests/win32/tool/tool_session.h"
#include "template/font_block.h"
#include "widgets/component_style.h"

namespace quorvane::test {
namespace {

constexpr wchar_t kUsage[] =
    L"1、点击刷新可以显示所有球员；输入球员姓或名或编号或其中的几个字母点击查找即可搜索球员；\r\n"
    L"2、球员克隆：选择要克隆的模板，点击复制球员数据，再选择要克隆的球员，粘贴球员数据即可。"
    L"（注意：球员姓名、所在球队以及过完比赛数据没有复制！也不保证不会出现克隆人等一系列问题，不过目前没发现有什么问题。）\r\n"
    L"3、MP转换：选择要转换的球员，点击扮演该角色即可。需注意的是进入NBA前不保证没问题，还有就是请选择现役球员，否则可能跳出游戏。\r\n"
    L"4、如果有什么问题希望能及时联系我，感谢你的支持！";

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  const LRESULT copied = ::SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return std::wstring(text, copied > 0 ? static_cast<size_t>(copied) : 0);
}

// A font block as the tool's tables store one: 16 pixels high, regular weight, GBK face name.
std::vector<uint8_t> FontBlockNamed(const char* gbk_face) {
  FontBlock font;
  font.Height = -16;
  font.Weight = FW_NORMAL;
  for (size_t i = 0; gbk_face[i] != '\0' && i + 1 < font.FaceName.size(); ++i) font.FaceName[i] = gbk_face[i];
  return EncodeFontBlock(font);
}

class ToolText : public ToolAgainstStandin {};

TEST_F(ToolText, EveryCaptionLabelButtonAndLinkOfBothWindowsReadsBackAsItsChineseText) {
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr) << "the main window did not appear under code page " << ::GetACP();
  EXPECT_EQ(TextOf(tool_.main()), L"Quorvane By Brindt");
  const std::vector<std::pair<int, std::wstring>> main_texts = {
      {kHelpButton, L"说明"},         {kFollowLink, L"关注"},         {kCopyButton, L"复制球员数据"},
      {kPasteButton, L"粘贴球员数据"}, {kFindButton, L"查找"},         {kRefreshButton, L"刷新列表"},
      {kPlayAsButton, L"扮演该角色"},
  };
  for (const auto& [id, text] : main_texts) EXPECT_EQ(TextOf(tool_.Control(id)), text) << "control " << id;

  const HWND help = tool_.OpenHelp();
  ASSERT_NE(help, nullptr) << "no window captioned 说明 appeared";
  EXPECT_EQ(TextOf(::GetDlgItem(help, kUsageText)), kUsage);
  EXPECT_EQ(TextOf(::GetDlgItem(help, kAuthorName)), L"Brindt");
  EXPECT_TRUE(tool_.CloseHelp(help));
}

TEST_F(ToolText, TypedChineseFindsExactlyItsPlayersAndCopyPasteAndPlayAsActOnAChinesePlayer) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  game_ = StandinGame::Start(L"--players 40");
  ASSERT_TRUE(game_.ready());
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr);
  const standin::Roster roster = standin::GenerateRoster(40);
  ASSERT_TRUE(tool_.WaitForListCount(40, 20000)) << tool_.ListItems().size();
  const auto before = TableDwords(game_, 40);

  // The one player holding 姚 is the Chinese record; a generated name never holds it.
  tool_.Click(tool_.Control(kSearchBox));
  tool_.Type(L"姚");
  tool_.Click(tool_.Control(kFindButton));
  ASSERT_TRUE(WaitUntil(10000, [&] { return tool_.ListItems().size() == 1; })) << tool_.ListItems().size();
  EXPECT_EQ(tool_.ListItems()[0], ExpectedItem(roster, standin::kChineseRecord));

  // Copy the Chinese player, then find record 37 (a generated Chinese name) and paste onto it.
  ASSERT_TRUE(tool_.SelectListItem(0));
  tool_.Click(tool_.Control(kCopyButton));
  tool_.Click(tool_.Control(kSearchBox));
  for (int i = 0; i < 4; ++i) tool_.PressKey(VK_BACK);
  tool_.Type(L"37");
  tool_.Click(tool_.Control(kFindButton));
  ASSERT_TRUE(WaitUntil(10000, [&] {
    const auto items = tool_.ListItems();
    return items.size() == 1 && items[0] == ExpectedItem(roster, 37);
  })) << tool_.ListItems().size();
  ASSERT_TRUE(tool_.SelectListItem(0));
  tool_.Click(tool_.Control(kPasteButton));
  const auto expected = PastedRecord(before[standin::kChineseRecord], before[37]);
  EXPECT_TRUE(WaitUntil(5000, [&] { return RecordDwords(game_, 37) == expected; }));

  // Play-as on the same Chinese player: the career slot names record 37.
  tool_.Click(tool_.Control(kPlayAsButton));
  EXPECT_TRUE(WaitUntil(5000, [&] { return game_.ReadBytes(kCareerSlot, 2) == std::vector<uint8_t>{37, 0}; }));
}

// What the tool draws its texts with: each face it names, made as the tool makes it, must
// hold a glyph for every character of the texts it shows in that face.
TEST(ToolFonts, EveryFontTheToolNamesHoldsAGlyphForEveryCharacterItShows) {
  const std::wstring main_texts = L"说明关注复制球员数据粘贴查找刷新列表扮演该角色";
  const std::vector<std::pair<const char*, std::wstring>> faces = {
      {"华文隶书", main_texts + L"姚明王李张刘陈杨赵周建联治郅易伟磊强军"},
      {"华文行楷", L"关注Brindt"},
      {"华文楷体", kUsage},
  };
  HDC dc = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  for (const auto& [face, text] : faces) {
    const std::vector<uint8_t> block = FontBlockNamed(face);
    UniqueGdiObject font = MakeComponentFont(ByteView(block));
    ASSERT_TRUE(font) << face;
    HGDIOBJ previous = ::SelectObject(dc, font.get());
    std::vector<WORD> glyphs(text.size());
    ASSERT_NE(::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS),
              GDI_ERROR);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'\r' || text[i] == L'\n') continue;
      EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph at " << i << " of the text in " << face << " (code page "
                                   << ::GetACP() << ")";
    }
    ::SelectObject(dc, previous);
  }
  ::DeleteDC(dc);
}

std::wstring AskedFace(const UniqueGdiObject& font) {
  LOGFONTW asked{};
  ::GetObjectW(font.get(), sizeof(asked), &asked);
  return asked.lfFaceName;
}

// The tool's three faces are asked for by their Chinese names only where the system knows
// those names; elsewhere (any system whose language is not Chinese, and wherever the fonts
// are not installed, as under Wine here) by the family names every system knows.
TEST(ToolFonts, EachChineseFaceIsAskedForByANameTheSystemKnows) {
  const struct {
    const char* stored;  // GBK, as the template keeps it
    const wchar_t* chinese;
    const wchar_t* english;
  } faces[] = {
      {"华文隶书", L"华文隶书", L"STLiti"},
      {"华文行楷", L"华文行楷", L"STXingkai"},
      {"华文楷体", L"华文楷体", L"STKaiti"},
  };
  for (const auto& face : faces) {
    SCOPED_TRACE(face.stored);
    const std::vector<uint8_t> block = FontBlockNamed(face.stored);
    UniqueGdiObject font = MakeComponentFont(ByteView(block));
    ASSERT_TRUE(font);
    EXPECT_EQ(AskedFace(font), FontFamilyKnown(face.chinese) ? face.chinese : face.english)
        << "under code page " << ::GetACP();
  }
}

// A face installed under a Chinese and an English name (the machine's WenQuanYi font): where
// the system knows the Chinese name it is asked for by it, elsewhere by the English one, and
// either way that font is the one drawn with, not a substitute.
TEST(ToolFonts, AFaceInstalledUnderBothNamesIsTakenWhicheverNameTheSystemKnows) {
  const std::wstring chinese = L"文泉驿微米黑", english = L"WenQuanYi Micro Hei";
  if (!FontFamilyKnown(english)) GTEST_SKIP() << "the WenQuanYi font is not installed";
  const std::wstring asked = FaceToAskFor(chinese, english);
  EXPECT_EQ(asked, FontFamilyKnown(chinese) ? chinese : english) << "under code page " << ::GetACP();
  if (::GetACP() != 936) {
    EXPECT_EQ(asked, english) << "a Chinese family name known off a Chinese system";
  }
  LOGFONTW wanted{};
  wanted.lfHeight = -16;
  wanted.lfCharSet = DEFAULT_CHARSET;
  asked.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  UniqueGdiObject font(::CreateFontIndirectW(&wanted));
  HDC dc = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HGDIOBJ previous = ::SelectObject(dc, font.get());
  wchar_t taken[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, taken);
  ::SelectObject(dc, previous);
  ::DeleteDC(dc);
  EXPECT_TRUE(taken == chinese || taken == english) << "drawn with another face";
}

// In the second locale's pass the tool itself must run off GBK's code page, or every case
// of this program that starts it would check its texts under GBK's code page a second time.
// Every case starts the tool the same way, so one start proves it for the run.
class ToolRunsUnderTheSecondLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!InSecondLocalePass()) return;
    ToolSession tool = ToolSession::Start();
    ASSERT_NE(tool.main(), nullptr) << "the tool did not start";
    const std::string mismatch = SecondLocaleMismatchIn(tool.process().handle(), "the tool");
    tool.process().Terminate();
    ASSERT_EQ(mismatch, "");
  }
};

[[maybe_unused]] ::testing::Environment* const kToolLocaleCheck =
    ::testing::AddGlobalTestEnvironment(new ToolRunsUnderTheSecondLocale);

}  // namespace
}  // namespace quorvane::test
