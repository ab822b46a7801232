// How Quorvane's windows look on the screen, by pixel probes at known points: the tiled
// background, the photograph, a button's picture, the list's colours and the usage text
// of the help window drawn over its background.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "tests/win32/support/real_input.h"
#include "tests/win32/support/screen_colour.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/tool_session.h"
#include "program/embedded_template.h"
#include "program/form_ids.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "tools/template-support/unit_lookup.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "picture/picture_decoder.h"
#include "picture/picture_drawing.h"

namespace quorvane::test {
namespace {

// The property block of unit `unit` of form `form` in the embedded template.
std::vector<uint8_t> StoredBlock(UnitId form, UnitId unit) {
  WindowTemplate tmpl;
  if (!ReadWindowTemplate(EmbeddedTemplate(), tmpl).ok()) return {};
  const WindowForm* found = FindForm(tmpl, form);
  if (found == nullptr) return {};
  for (const UnitEntry& entry : found->units) {
    UnitRecord record;
    if (entry.id == unit && ReadUnitRecord(entry.record, record).ok()) return record.property_block;
  }
  return {};
}

COLORREF PixelColour(const DecodedPicture& picture, int x, int y) { return ColourOfPixel(picture.At(x, y)); }

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST(ToolLook, TheMainWindowShowsItsBackgroundPhotographAndButtons) {
  // The look without hover: an earlier test may have left the pointer over a button.
  MovePointerTo(POINT{0, 0});
  ToolSession tool = ToolSession::Start();
  ASSERT_NE(tool.main(), nullptr);
  HWND main = tool.main();

  WindowProperties window;
  ASSERT_TRUE(ReadWindowProperties(StoredBlock(kMainWindowFormId, kMainWindowUnitId), window).ok());
  const std::optional<DecodedPicture> background = DecodePicture(window.BackPicture);
  ASSERT_TRUE(background.has_value());
  PicBoxProperties photo;
  ASSERT_TRUE(ReadPicBoxProperties(StoredBlock(kMainWindowFormId, 0x16013FF3), photo).ok());
  const std::optional<DecodedPicture> photo_picture = DecodePicture(photo.Picture);
  ASSERT_TRUE(photo_picture.has_value());
  SuperBtnProperties refresh;
  ASSERT_TRUE(ReadSuperBtnProperties(StoredBlock(kMainWindowFormId, 0x16013FF7), refresh).ok());
  const std::optional<DecodedPicture> bar = DecodePicture(refresh.PicOut);
  ASSERT_TRUE(bar.has_value());
  HWND photo_window = tool.Control(kPhoto);
  RECT box;
  ::GetClientRect(photo_window, &box);
  HWND button = tool.Control(kRefreshButton);

  // Between the list and the buttons, and under the last button, only the background shows.
  const POINT background_points[] = {POINT{545, 100}, POINT{600, 306}, POINT{545, 20}};
  const auto background_at = [&](POINT at) {
    return ScreenColour(main, at.x, at.y) == PixelColour(*background, at.x, at.y);
  };
  // The photograph is stretched to its box: a point maps to the same fraction of the picture.
  const POINT photo_points[] = {POINT{168, 156}, POINT{60, 250}, POINT{300, 40}};
  const auto photo_at = [&](POINT at) {
    const COLORREF expected = PixelColour(*photo_picture, at.x * photo_picture->width / box.right,
                                          at.y * photo_picture->height / box.bottom);
    return Near(ScreenColour(photo_window, at.x, at.y), expected, 48);
  };
  // The button's picture, outside its caption.
  const auto button_picture = [&] { return ScreenColour(button, 6, 26) == PixelColour(*bar, 6, 26); };

  // Once painted: the first paints come a while after the window appeared.
  WaitUntil(5000, [&] {
    for (POINT at : background_points) {
      if (!background_at(at)) return false;
    }
    for (POINT at : photo_points) {
      if (!photo_at(at)) return false;
    }
    return button_picture();
  });
  for (POINT at : background_points) EXPECT_TRUE(background_at(at)) << "background at " << at.x << "," << at.y;
  for (POINT at : photo_points) EXPECT_TRUE(photo_at(at)) << "photograph at " << at.x << "," << at.y;
  EXPECT_TRUE(button_picture()) << "the button's picture, outside its caption";
}

TEST(ToolLook, TheListShowsBlueItemsOnOrangeWithTheFirstSelected) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  MovePointerTo(POINT{0, 0});
  StandinGame game = StandinGame::Start(L"--players 8");
  ASSERT_TRUE(game.ready());
  ToolSession tool = ToolSession::Start();
  ASSERT_NE(tool.main(), nullptr);
  ASSERT_TRUE(tool.WaitForListCount(8, 20000));
  // Orange behind the items, blue text somewhere in the second row, the selection highlighted
  // in the system's colour for selected items.
  HWND list = tool.Control(kPlayerList);
  RECT list_rect;
  ::GetClientRect(list, &list_rect);
  const int row = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const COLORREF selected = ::GetSysColor(COLOR_HIGHLIGHT);
  const auto last_row_background = [&] { return ScreenColour(list, list_rect.right - 3, row * 7 + row / 2); };
  const auto first_row_background = [&] { return ScreenColour(list, list_rect.right - 3, row / 2); };
  const auto blue_text = [&] {
    for (int x = 2; x < 120; ++x) {
      for (int y = row; y < 2 * row; ++y) {
        if (ScreenColour(list, x, y) == RGB(0, 0, 255)) return true;
      }
    }
    return false;
  };
  // Once painted: the list paints its items a while after they were added.
  WaitUntil(5000, [&] {
    return last_row_background() == RGB(255, 128, 0) && first_row_background() == selected && blue_text();
  });
  EXPECT_EQ(last_row_background(), RGB(255, 128, 0));
  EXPECT_TRUE(blue_text()) << "no blue text in the second row";
  EXPECT_EQ(first_row_background(), selected) << "the first row is not selected";
}

TEST(ToolLook, TheHelpWindowShowsTheUsageTextOverItsBackground) {
  StandinGame game = StandinGame::Start(L"--players 3");
  ASSERT_TRUE(game.ready());
  ToolSession tool = ToolSession::Start();
  ASSERT_NE(tool.main(), nullptr);
  tool.Click(tool.Control(kHelpButton));
  HWND help = WaitForProcessWindow(tool.process().id(), L"说明", 10000);
  ASSERT_NE(help, nullptr);
  WindowProperties window;
  ASSERT_TRUE(ReadWindowProperties(StoredBlock(kHelpWindowFormId, kHelpWindowUnitId), window).ok());
  const std::optional<DecodedPicture> background = DecodePicture(window.BackPicture);
  ASSERT_TRUE(background.has_value());
  // In the usage text's area (336, 8, 336 x 256) some pixels are text and the rest is the
  // background picture showing through.
  int text = 0, through = 0;
  const auto count = [&] {
    text = through = 0;
    for (int y = 10; y < 260; y += 3) {
      for (int x = 340; x < 668; x += 3) {
        const COLORREF shown = ScreenColour(help, x, y);
        if (shown == PixelColour(*background, x, y)) {
          ++through;
        } else {
          ++text;
        }
      }
    }
  };
  // Once painted: background and text come in separate paints a while after the window appeared.
  WaitUntil(5000, [&] {
    count();
    return text > 50 && through > text;
  });
  EXPECT_GT(text, 50) << "no usage text drawn";
  EXPECT_GT(through, text) << "the label hides the background";
}

}  // namespace
}  // namespace quorvane::test
