// The list commands as core-library commands for CallCoreCommand. Argument 0 names the
// list box: window id in the data low word, component id in the data high word. A list
// that is not loaded is the frame's run-time error (code 2007).
#pragma once

#include <cstdint>

#include "app/values/core_command.h"

namespace quorvane {

// Removes every item. No result.
void ClearListCommand(CommandValue* result, uint32_t count, const CommandValue* arguments);

// Argument 1 text (block or null), optional argument 2 item data. Result: int32 position
// of the new item, or -1 when the list refused it.
void AddListItemCommand(CommandValue* result, uint32_t count, const CommandValue* arguments);

// Argument 1 position. Result: a new text block owned by the caller (null, the empty
// text, for a position outside the list).
void ListItemTextCommand(CommandValue* result, uint32_t count, const CommandValue* arguments);

// Argument 1 position. Result: boolean, false when the list reports an error.
void DeleteListItemCommand(CommandValue* result, uint32_t count, const CommandValue* arguments);

// Result: int32 position of the selected item, -1 when none (or in multiple-selection mode).
void ListSelectionCommand(CommandValue* result, uint32_t count, const CommandValue* arguments);

// The argument record that names list box `component` of window `window`.
CommandValue ListArgument(uint32_t window, uint32_t component);

}  // namespace quorvane
