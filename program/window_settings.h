// The window property settings both of the tool's windows share.
#pragma once

#include <string>

#include "program/media_files.h"
#include "template/pic_box_properties.h"
#include "template/window_properties.h"

namespace quorvane {

// The shared settings with the given caption (GBK).
WindowProperties ToolWindowSettings(const std::string& caption, const MediaFiles& media);

// The photograph 图片框 of both windows.
PicBoxProperties ToolPhotograph(const MediaFiles& media);

// Outer rectangle of both windows (left and top are replaced by centring).
inline constexpr int32_t kToolWindowLeft = 50, kToolWindowTop = 50;
inline constexpr int32_t kToolWindowWidth = 677, kToolWindowHeight = 338;
// The main window is taller by its status line, a strip below everything else.
inline constexpr int32_t kStatusLineHeight = 30;
inline constexpr int32_t kMainWindowHeight = kToolWindowHeight + kStatusLineHeight;

}  // namespace quorvane
