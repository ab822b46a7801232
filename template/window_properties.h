// The `window` unit's own properties and their stored block (versions 0 to 6).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kWindowPropertiesVersion = 6;

struct WindowProperties {
  std::string Caption;
  int32_t Border = 2;  // 0 none .. 6 fixed with sunken client edge
  uint32_t BackColor = kSystemDefaultColor;
  std::vector<uint8_t> BackPicture;
  int32_t BackPictureMode = 1;  // 0 actual size, 1 tiled, 2 centred, 3 stretched
  std::vector<uint8_t> BackMusic;
  int32_t MusicPlayCount = 0;
  int32_t ControlBox = 1;
  int32_t MaxButton = 0;
  int32_t MinButton = 0;
  int32_t StartPosition = 1;  // 0 as stored, 1 centred, 2 minimized, 3 maximized
  int32_t Movable = 1;
  std::vector<uint8_t> Icon;
  int32_t EnterMovesFocus = 0;
  int32_t EscCloses = 1;
  int32_t F1OpensHelp = 0;
  std::string HelpFile;
  int32_t HelpContext = 0;
  int32_t ShowInTaskbar = 1;
  int32_t DragAnywhere = 0;
  int32_t Shape = 0;
  int32_t AlwaysOnTop = 0;
  int32_t KeepTitleActive = 0;
  std::string ClassName;

  auto Tie() const {
    return std::tie(Caption, Border, BackColor, BackPicture, BackPictureMode, BackMusic, MusicPlayCount,
                    ControlBox, MaxButton, MinButton, StartPosition, Movable, Icon, EnterMovesFocus, EscCloses,
                    F1OpensHelp, HelpFile, HelpContext, ShowInTaskbar, DragAnywhere, Shape, AlwaysOnTop,
                    KeepTitleActive, ClassName);
  }
  bool operator==(const WindowProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a window block into `out` (defaults first). Fails on a version above 6
// or a block that ends early; `out` must then not be used.
ReadStatus ReadWindowProperties(ByteView block, WindowProperties& out);

// Encodes a window block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteWindowProperties(const WindowProperties& props,
                                                   int32_t version = kWindowPropertiesVersion);

}  // namespace quorvane
