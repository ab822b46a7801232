#include "program/status_line.h"

#include <windows.h>

#include <optional>

#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"
#include "text/gbk_text.h"
#include "text/window_text.h"
#include "widgets/trans_label.h"
#include "program/form_ids.h"
#include "program/whole_file.h"

namespace quorvane {
namespace {

// The link last shown; nothing before the first attach.
std::optional<game::GameLink>& LinkShown() {
  static std::optional<game::GameLink> shown;
  return shown;
}

Component* StatusLabel() {
  return reinterpret_cast<Component*>(NotifyFrame(kNotifyLiveObject, static_cast<intptr_t>(kMainWindowFormId),
                                                  static_cast<intptr_t>(kStatusLineUnitId)));
}

std::string LinkText(const game::GameLink& link) {
  switch (link.state) {
    case game::GameLink::State::kNoGame: return NoGameText();
    case game::GameLink::State::kOpened: return GameFoundText(link.process_id);
    case game::GameLink::State::kNotOpened: return GameNotOpenedText(GbkFromWide(SystemErrorText(link.open_error)));
  }
  return NoGameText();
}

}  // namespace

void ShowStatus(const std::string& text) {
  Component* label = StatusLabel();
  if (label == nullptr || WindowText(label->hwnd()) == text) return;
  PropertyValue caption;
  caption.SetText(text);
  label->SetOwnProperty(TransLabel::kCaptionProperty, caption);
}

void ShowStatusNow(const std::string& text) {
  ShowStatus(text);
  Component* label = StatusLabel();
  if (label == nullptr) return;
  // The label is drawn over the window's background, so the window paints what is invalid of it
  // and its children now, not when the operation has returned to the message loop.
  const HWND parent = ::GetParent(label->hwnd());
  ::RedrawWindow(parent != nullptr ? parent : label->hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ShowGameLink(const game::GameLink& link) {
  if (LinkShown() == link) return;
  LinkShown() = link;
  ShowStatus(LinkText(link));
}

void ShowOutcome(StatusOperation operation, const players::Outcome& outcome) {
  const bool no_game = outcome.kind == players::OutcomeKind::kRefused &&
                       outcome.reason == players::RefusalReason::kGameNotOpened && LinkShown() &&
                       LinkShown()->state != game::GameLink::State::kOpened;
  // The list cannot be filled without a game; the link's words say why and what to do.
  ShowStatus(no_game ? LinkText(*LinkShown()) : OutcomeText(operation, outcome));
}

}  // namespace quorvane
