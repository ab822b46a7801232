// The handler offsets stored in the tool's template (relative to CodeBase). The
// frame binds each to its operation; -1 means no handler.
#pragma once

#include <cstdint>

namespace quorvane {

enum HandlerOffset : int32_t {
  kMainWindowCreatedHandler = 0x2233,   // MainWindow event 0: attach, fill the list
  kHelpButtonHandler = 0x2021,          // 说明 clicked: open HelpWindow modally
  kMainPhotoClickHandler = 0x2B2F,      // 图片框 left button: the blog page
  kCopyButtonHandler = 0x2DE4,          // 复制球员数据 clicked: CopyPlayer
  kPasteButtonHandler = 0x1C90,         // 粘贴球员数据 clicked: PastePlayer
  kFindButtonHandler = 0x2C05,          // 查找 clicked: FindPlayers
  kTimerTickHandler = 0x0027,           // 时钟 tick: AttachToGame
  kRefreshButtonHandler = 0x2B23,       // 刷新球员列表 clicked: FillPlayerList
  kPlayAsButtonHandler = 0x205B,        // 扮演该角色 clicked: PlayAsPlayer
  kListSelectionHandler = 0x1DA3,       // 球员列表 selection changed: PlayerIndexOfItem
  kHelpAuthorClickHandler = 0x2BD3,     // HelpWindow 说明1 left button: the forum page
  kHelpPhotoClickHandler = 0x2D95,      // HelpWindow 图片框 left button: the blog page
};

}  // namespace quorvane
