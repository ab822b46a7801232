/*
 * Builds, in memory, a form of seven image buttons and the small component library that creates
 * them, then records what the buttons do. ButtonTestStartup joins the two into a start-up and
 * installs the sound observer. From there a click reaches LogClick through the handler table, and
 * a sound request reaches LogSound. Both append to the one ButtonLog, so a test can check their
 * order against each other.
 */
#include "tests/win32/super_btn/button_forms.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "app/state/application_state.h"
#include "app/state/library_descriptor.h"
#include "app/live_windows/component.h"
#include "template/font_block.h"
#include "app/live_windows/form_window.h"
#include "app/live_windows/frame_link.h"
#include "template/super_btn_properties.h"
#include "tests/win32/support/test_template.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "widgets/button_sound.h"
#include "widgets/property_tables.h"
#include "widgets/super_btn.h"

namespace quorvane::test {
namespace {

// Must agree with Library below, where SuperBtn is the second type. Unit also compares against it
// to decide which records get the click event.
constexpr ComponentTypeId kTestSuperBtnType = 0x00010002;
constexpr int32_t kClickHandler = 0x2001;

std::string HexId(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08X", value);
  return text;
}

// The event passes no sender, so the button is looked up from the frame's current event component.
// A checked kCheck logs "click 16000114 checked 1"; -1 means no live object was found.
HandlerResult LogClick(const int32_t*, int32_t) {
  const UnitId unit = Application().current_event_component;
  auto* button = reinterpret_cast<Component*>(NotifyFrame(kNotifyLiveObject, kForm, unit));
  const LRESULT checked = button != nullptr ? ::SendMessageA(button->hwnd(), BM_GETCHECK, 0, 0) : -1;
  ButtonLog().push_back("click " + HexId(unit) + " checked " + std::to_string(checked));
  return {};
}

void LogSound(const SoundRequest& request) {
  // SND_RESOURCE has more than one bit and shares one with SND_MEMORY, so a plain non-zero test
  // would take in-memory sounds for built-in ones.
  if ((request.flags & SND_RESOURCE) == SND_RESOURCE) {
    ButtonLog().push_back("sound builtin");
    return;
  }
  uint32_t riff_size = 0;
  // Bytes 4 to 7 of a RIFF file hold its size without the first 8 bytes, hence the + 8 below: a
  // stored 1036 is logged as 1044.
  std::memcpy(&riff_size, static_cast<const uint8_t*>(request.sound) + 4, 4);
  ButtonLog().push_back("sound " + std::to_string(riff_size + 8));
}

constexpr HandlerTableEntry kHandlers[] = {{kClickHandler, &LogClick}};
const HandlerTable kHandlerTable{kHandlers, 1};

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               uint32_t flags, std::vector<uint8_t> block) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, flags, std::move(block));
  if (type == kTestSuperBtnType) record.events = {{0, kClickHandler}};
  return {id, WriteUnitRecord(record)};
}

SuperBtnProperties ToolLikeButton() {
  SuperBtnProperties p;
  p.BtnStyle = 2;
  p.AlignStyle = 3;
  p.DrawBorder = 1;
  p.DefaultColor = 0;
  p.FgColorOut = kFgOut;
  p.BkColorOut = kBkOut;
  p.FgColorIn = kFgIn;
  p.BkColorIn = kBkIn;
  p.FgColorFocus = kFgFocus;
  p.BkColorFocus = kBkFocus;
  p.caption.clear();
  return p;
}

std::vector<uint8_t> BoldTahoma24() {
  FontBlock font;
  font.Height = -24;
  font.Weight = 700;
  std::strcpy(font.FaceName.data(), "Tahoma");
  return EncodeFontBlock(font);
}

std::vector<uint8_t> TestTemplate() {
  SuperBtnProperties bar = ToolLikeButton();
  bar.PicOut = MediaFile("b_yellow.bmp");
  // COLORREF order is 0x00BBGGRR: this key is red 0x58, green 0x30, blue 0xE0.
  bar.TransColorOut = 0x00E03058;
  bar.PicIn = MediaFile("b_in.bmp");
  bar.TransColorIn = 0x000000FF;
  bar.PicDisabled = MediaFile("b_disabled.bmp");
  bar.TransColorDisabled = 0x0000FFFF;
  bar.OverSound = MediaFile("s_over.wav");
  bar.ClickSound = MediaFile("s_click.wav");

  SuperBtnProperties caption = ToolLikeButton();
  caption.BtnStyle = 0;
  caption.DrawBorder = 0;
  caption.caption = "MW";
  caption.font = BoldTahoma24();

  SuperBtnProperties top_left = ToolLikeButton();
  top_left.PicOut = MediaFile("b_green.bmp");
  top_left.TransColorOut = kSystemDefaultColor;  // the picture's own top-left pixel
  top_left.BkColorOut = kTopLeftBack;

  SuperBtnProperties check = ToolLikeButton();
  check.CheckBox = 1;
  check.caption = "check";

  // Copied only after bar has its pictures and sounds, so that it inherits them.
  SuperBtnProperties three_d = bar;
  three_d.BtnStyle = 1;
  three_d.PicDisabled.clear();

  SuperBtnProperties default_button = ToolLikeButton();
  default_button.DefaultStyle = 1;
  default_button.caption = "OK";

  // Its unit below has flags 0, so it is neither shown nor a tab stop among the others.
  SuperBtnProperties out_of_range = ToolLikeButton();
  out_of_range.BtnStyle = 3;
  out_of_range.DefaultStyle = 2;

  WindowProperties window;
  window.Caption = "Buttons";
  window.BackColor = 0x00336699;
  const uint32_t shown = kUnitVisible | kUnitTabStop;
  WindowForm form;
  form.id = kForm;
  form.units = {
      Unit(kFormWindow, kWindowType, 100, 100, 400, 300, kUnitVisible, WriteWindowProperties(window)),
      Unit(kBar, kTestSuperBtnType, 20, 20, 104, 32, shown, WriteSuperBtnProperties(bar)),
      Unit(kCaption, kTestSuperBtnType, 20, 70, 104, 40, shown, WriteSuperBtnProperties(caption)),
      Unit(kTopLeft, kTestSuperBtnType, 20, 130, 104, 32, shown, WriteSuperBtnProperties(top_left)),
      Unit(kCheck, kTestSuperBtnType, 160, 20, 104, 32, shown, WriteSuperBtnProperties(check)),
      Unit(kThreeD, kTestSuperBtnType, 160, 70, 104, 32, shown, WriteSuperBtnProperties(three_d)),
      Unit(kDefault, kTestSuperBtnType, 160, 130, 104, 32, shown, WriteSuperBtnProperties(default_button)),
      Unit(kStoredOutOfRange, kTestSuperBtnType, 280, 200, 104, 32, 0, WriteSuperBtnProperties(out_of_range)),
  };
  WindowTemplate tmpl;
  tmpl.forms = {form};
  return WriteWindowTemplate(tmpl);
}

// Holds pointers into itself (types.data() and &library), so a copy or a move would still point at
// the old object.
struct Library {
  std::array<ComponentTypeDescriptor, 2> types{};
  LibraryDescriptor library{};
  const LibraryDescriptor* pointer = nullptr;

  Library() {
    const TypePropertyTable window = PropertyTableOf(kWindowType);
    const TypePropertyTable button = PropertyTableOf(kSuperBtnType);
    types[0] = {"", "window", kTypeRaisesEvents, static_cast<uint32_t>(window.count), window.rows,
                &FormWindow::Create};
    types[1] = {"", "SuperBtn", kTypeRaisesEvents | kTypeButton, static_cast<uint32_t>(button.count), button.rows,
                &SuperBtn::Create};
    // The 2 must match the size of types.
    library = {"buttons", 2, types.data(), 0, nullptr, &RuntimeLibraryNotify};
    pointer = &library;
  }
};

}  // namespace

// Wine maps Z: to the host's root by default, so a host path works here. A file that cannot be
// opened gives an empty vector, the same value as a cleared picture.
std::vector<uint8_t> MediaFile(const char* name) {
  const std::string path = std::string("Z:") + QUORVANE_MEDIA_DIR + "/" + name;
  std::vector<uint8_t> bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
  }
  return bytes;
}

// Never freed and never emptied here: entries pile up until the caller clears them.
std::vector<std::string>& ButtonLog() {
  static auto* log = new std::vector<std::string>;
  return *log;
}

// The library is built once and never deleted, because the start-up refers to it by address. The
// template is built anew on each call.
FrameStartup ButtonTestStartup() {
  static const Library* const library = new Library;
  SetSoundObserver(&LogSound);
  return StartupOver(TestTemplate(), &kHandlerTable, 1, &library->pointer);
}

}  // namespace quorvane::test
