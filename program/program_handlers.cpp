/*
 * Binds the tool's window events to the operations behind them: kEntries pairs handler constants
 * with functions, and startup gives the resulting table to the frame. The handlers for list
 * operations make a temporary ProgramOperations, run one operation and pass its Outcome to
 * ShowOutcome, which words it for the status line. Window creation and the timer attach to the
 * game and report the link through ShowGameLink.
 */
#include "program/program_handlers.h"

#include "app/windows/property_access.h"
#include "app/process/service_table.h"
#include "game/game_attach.h"
#include "players/player_operations.h"
#include "players/player_state.h"
#include "app/live_windows/frame_link.h"
#include "program/author_page.h"
#include "program/author_pages.h"
#include "program/form_ids.h"
#include "program/game_link_access.h"
#include "program/handler_offsets.h"
#include "program/program_operations.h"
#include "program/status_line.h"

namespace quorvane {
namespace {

// At 500 ms the link to the game is looked at about twice a second.
constexpr uint32_t kTimerPeriodMs = 500;
constexpr int32_t kTimerInterval = kFirstOwnProperty + 0;
constexpr int32_t kListCurrentSelection = kFirstOwnProperty + 8;

// The attach comes first because GameWindowFound answers from the last attach. Without a game the
// list is left unfilled and the link's text stays in the status line.
HandlerResult MainWindowCreated(const int32_t*, int32_t) {
  const ServiceTable& services = Services();
  services.write_component_property(kMainWindowFormId, kClockUnitId, kTimerInterval, -1, kTimerPeriodMs, 0);
  ShowGameLink(game::AttachToGame());
  if (GameWindowFound()) {
    ShowOutcome(StatusOperation::kRefresh, ProgramOperations()->FillPlayerList());
    // Index 0 is selected after the fill, since filling is what gives the list its items.
    services.write_component_property(kMainWindowFormId, kPlayerListUnitId, kListCurrentSelection, -1, 0, 0);
  }
  return {};
}

// Attaching again notices a game that started, closed or restarted. ShowGameLink ignores an
// unchanged link, so a tick does not wipe the last operation's text.
HandlerResult TimerTick(const int32_t*, int32_t) {
  ShowGameLink(game::AttachToGame());
  return {};
}

// Leaves the status line alone, so moving through the list keeps the last result readable.
HandlerResult ListSelectionChanged(const int32_t*, int32_t) {
  ProgramOperations()->PlayerIndexOfItem();
  return {};
}

HandlerResult RefreshClicked(const int32_t*, int32_t) {
  // The temporary lives until this statement ends, so the controls it looked up serve the whole
  // operation and the next event looks them up afresh.
  ShowOutcome(StatusOperation::kRefresh, ProgramOperations()->FillPlayerList());
  return {};
}

HandlerResult CopyClicked(const int32_t*, int32_t) {
  ShowOutcome(StatusOperation::kCopy, ProgramOperations()->CopyPlayer());
  return {};
}

HandlerResult PasteClicked(const int32_t*, int32_t) {
  ShowOutcome(StatusOperation::kPaste, ProgramOperations()->PastePlayer(GameWindowFound()));
  return {};
}

HandlerResult PlayAsClicked(const int32_t*, int32_t) {
  ShowOutcome(StatusOperation::kPlayAs, ProgramOperations()->PlayAsPlayer(GameWindowFound()));
  return {};
}

HandlerResult FindClicked(const int32_t*, int32_t) {
  ShowOutcome(StatusOperation::kFind, ProgramOperations()->FindPlayers());
  return {};
}

// The help window opens modally with no parent, through the core library's window command.
HandlerResult HelpClicked(const int32_t*, int32_t) {
  NotifyFrame(kNotifyLoadWindow, static_cast<intptr_t>(kHelpWindowFormId), 1);
  return {};
}

// The three mouse-button handlers get x, y and the key state, and ignore them.
HandlerResult BlogPageClicked(const int32_t*, int32_t) {
  OpenAuthorPage(kAuthorBlogPage);
  return {};
}

HandlerResult ForumPageClicked(const int32_t*, int32_t) {
  OpenAuthorPage(kAuthorForumPage);
  return {};
}

// BlogPageClicked is bound twice, to the photo in the main window and the one in the help window.
constexpr HandlerTableEntry kEntries[] = {
    {kMainWindowCreatedHandler, &MainWindowCreated}, {kHelpButtonHandler, &HelpClicked},
    {kMainPhotoClickHandler, &BlogPageClicked},      {kCopyButtonHandler, &CopyClicked},
    {kPasteButtonHandler, &PasteClicked},            {kFindButtonHandler, &FindClicked},
    {kTimerTickHandler, &TimerTick},                 {kRefreshButtonHandler, &RefreshClicked},
    {kPlayAsButtonHandler, &PlayAsClicked},          {kListSelectionHandler, &ListSelectionChanged},
    {kHelpAuthorClickHandler, &ForumPageClicked},    {kHelpPhotoClickHandler, &BlogPageClicked},
};

}  // namespace

const HandlerTable& ProgramHandlerTable() {
  // Static because startup keeps the table's address. The count comes from the array, so a new row
  // needs no other change.
  static const HandlerTable table{kEntries, sizeof(kEntries) / sizeof(kEntries[0])};
  return table;
}

}  // namespace quorvane
