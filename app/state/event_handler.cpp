/*
 * Finds a handler by linear search, so the first entry wins among duplicate offsets.
 */
#include "app/state/event_handler.h"

namespace quorvane {

EventHandler FindHandler(const HandlerTable& table, int32_t offset) {
  for (size_t i = 0; i < table.count; ++i) {
    if (table.entries[i].offset == offset) return table.entries[i].handler;
  }
  return nullptr;
}

}  // namespace quorvane
