/*
 * Adapts list box operations to the frame's command calling form. Each command finds its list
 * through argument 0, takes further values from the later arguments, and passes them to the list
 * functions. Commands with a result store both a value and its type, and they do so even when no
 * list was found.
 */
#include "tests/win32/components_lists/list_core_commands.h"

#include <windows.h>

#include "app/values/text_value.h"
#include "app/values/value_types.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"
#include "widgets/list_commands.h"

namespace quorvane {
namespace {

// The live list box named by argument 0, or nullptr (the frame has already reported a
// target that is not loaded).
HWND TargetList(uint32_t count, const CommandValue* arguments) {
  if (count < 1 || arguments == nullptr) return nullptr;
  const intptr_t window = static_cast<intptr_t>(arguments[0].data_low);
  const intptr_t component_id = static_cast<intptr_t>(arguments[0].data_high);
  // The frame turns the window and component pair into a live object, returned as an integer that
  // holds the pointer.
  auto* component = reinterpret_cast<Component*>(NotifyFrame(kNotifyLiveObjectOrError, window, component_id));
  return component != nullptr ? component->hwnd() : nullptr;
}

// Lets trailing arguments be left out: with count 2, index 2 gives `absent` instead of reading
// past the array.
int32_t IntegerArgument(uint32_t count, const CommandValue* arguments, uint32_t index, int32_t absent) {
  return index < count ? static_cast<int32_t>(arguments[index].data_low) : absent;
}

void SetInteger(CommandValue* result, int32_t value) {
  result->data_low = static_cast<uint32_t>(value);
  result->type = kTypeInt32;
}

}  // namespace

// Packs the pair the way TargetList unpacks it: window in the low half, component in the high
// half.
CommandValue ListArgument(uint32_t window, uint32_t component) { return {window, component, kTypeInt32}; }

void ClearListCommand(CommandValue*, uint32_t count, const CommandValue* arguments) {
  if (HWND list = TargetList(count, arguments)) ClearListItems(list);
}

void AddListItemCommand(CommandValue* result, uint32_t count, const CommandValue* arguments) {
  HWND list = TargetList(count, arguments);
  // Stays -1 when there is no list or no text argument, so the caller still gets an integer
  // result.
  int32_t position = -1;
  if (list != nullptr && count >= 2) {
    const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(arguments[1].data_low));
    // The optional third argument defaults to 0.
    position = AddListItem(list, TextBytes(text), IntegerArgument(count, arguments, 2, 0));
  }
  SetInteger(result, position);
}

void ListItemTextCommand(CommandValue* result, uint32_t count, const CommandValue* arguments) {
  HWND list = TargetList(count, arguments);
  const int32_t position = IntegerArgument(count, arguments, 1, -1);
  const std::string text = list != nullptr ? ListItemText(list, position) : std::string();
  // The text travels as a block address in the 32-bit low half; without a list it is made from an
  // empty string.
  result->data_low = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(MakeTextBlock(text)));
  result->type = kTypeText;
}

void DeleteListItemCommand(CommandValue* result, uint32_t count, const CommandValue* arguments) {
  HWND list = TargetList(count, arguments);
  // The tests run left to right, so nothing is deleted without both a live list and an explicit
  // position.
  const bool deleted = list != nullptr && count >= 2 && DeleteListItem(list, IntegerArgument(count, arguments, 1, -1));
  result->data_low = deleted ? 1 : 0;
  result->type = kTypeBoolean;
}

void ListSelectionCommand(CommandValue* result, uint32_t count, const CommandValue* arguments) {
  HWND list = TargetList(count, arguments);
  // Without a list the answer is -1, since 0 would be a valid position.
  SetInteger(result, list != nullptr ? ListCurrentSelection(list) : -1);
}

}  // namespace quorvane
