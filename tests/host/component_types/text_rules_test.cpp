// The label's layout flags and effect copies, and the browser command line of the link.
#include <gtest/gtest.h>

#include <string>

#include "widgets/browser_command.h"
#include "widgets/label_text_rules.h"

namespace quorvane {
namespace {

TEST(LabelTextRules, WordWrapStartsAtTheTopAndSingleLinesTakeTheirVerticalAlignment) {
  struct Case {
    int32_t h_align, word_wrap, v_align;
    uint32_t flags;
  } cases[] = {
      {0, 0, 0, kDtNoClip | kDtSingleLine},
      {1, 0, 1, kDtNoClip | kDtCenter | kDtSingleLine | kDtVCenter},
      {2, 0, 2, kDtNoClip | kDtRight | kDtSingleLine | kDtBottom},
      // Wrapped text: no single line, and the vertical alignment is not applied.
      {0, 1, 2, kDtNoClip | kDtWordBreak | kDtVCenter},
      {2, 1, 0, kDtNoClip | kDtRight | kDtWordBreak | kDtVCenter},
      // Only exactly 1 turns wrapping on.
      {0, 2, 1, kDtNoClip | kDtSingleLine | kDtVCenter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelTextFlags(c.h_align, c.word_wrap, c.v_align), c.flags)
        << c.h_align << " " << c.word_wrap << " " << c.v_align;
  }
}

TEST(LabelTextRules, EffectsDrawTheirCopyAtTheirOffset) {
  struct Case {
    int32_t effect;
    LabelEffectPlan plan;
  } cases[] = {
      {0, {false, 0, 0, 0, 0, 0}},
      {1, {true, 0x00FFFFFF, 1, 1, 0, 0}},  // engraved: white copy below right
      {2, {true, 0x00FFFFFF, 0, 0, 1, 1}},  // embossed: the text itself below right
      {3, {true, 0x00000000, 2, 2, 0, 0}},  // shadow: black two pixels away
  };
  for (const Case& c : cases) {
    const LabelEffectPlan plan = PlanLabelEffect(c.effect);
    EXPECT_EQ(plan.copy, c.plan.copy) << c.effect;
    EXPECT_EQ(plan.copy_colour, c.plan.copy_colour) << c.effect;
    EXPECT_EQ(plan.copy_dx, c.plan.copy_dx) << c.effect;
    EXPECT_EQ(plan.copy_dy, c.plan.copy_dy) << c.effect;
    EXPECT_EQ(plan.text_dx, c.plan.text_dx) << c.effect;
    EXPECT_EQ(plan.text_dy, c.plan.text_dy) << c.effect;
  }
  EXPECT_EQ(ClampChoice(-3, 2), 0);
  EXPECT_EQ(ClampChoice(7, 3), 3);
}

TEST(BrowserCommand, CutsAtThePlaceholderAndQuotesTheTarget) {
  const std::wstring target = L"http://example.test/页面 b";
  struct Case {
    const char* name;
    std::wstring command;
    std::wstring line;
  } cases[] = {
      {"quoted placeholder", L"\"C:\\b\\browser.exe\" -nohome \"%1\" -x", L"\"C:\\b\\browser.exe\" -nohome  \"" + target + L"\""},
      {"bare placeholder", L"C:\\b\\browser.exe %1", L"C:\\b\\browser.exe  \"" + target + L"\""},
      {"no placeholder", L"C:\\b\\browser.exe", L"C:\\b\\browser.exe \"" + target + L"\""},
      // A browser in a folder named in Chinese keeps its path whole.
      {"Chinese folder", L"\"C:\\浏览器\\b.exe\" \"%1\"", L"\"C:\\浏览器\\b.exe\"  \"" + target + L"\""},
      {"placeholder only in the middle", L"b.exe -a%1b", L"b.exe -a \"" + target + L"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BrowserCommandLine(c.command, target), c.line);
  }
}

TEST(BrowserCommand, RefusesTargetsThatCouldChangeTheCommandAndLinesThatDoNotFit) {
  EXPECT_FALSE(BrowserCommandLine(L"b.exe %1", L"http://x.test/\" -evil").has_value());
  // A command line ends at a NUL: the target would be cut short with its quote left open.
  EXPECT_FALSE(BrowserCommandLine(L"b.exe %1", std::wstring(L"http://x.test/\0 -evil", 21)).has_value());
  // 259 characters fit the 260-character buffer with its terminator; 260 do not.
  const std::wstring command = L"b.exe";
  const std::wstring fits(259 - command.size() - 3, L'页');
  ASSERT_TRUE(BrowserCommandLine(command, fits).has_value());
  EXPECT_EQ(BrowserCommandLine(command, fits)->size(), 259u);
  EXPECT_FALSE(BrowserCommandLine(command, fits + L"a").has_value());
}

}  // namespace
}  // namespace quorvane
