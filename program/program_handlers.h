// The program's handler table: each handler offset stored in the tool's template, bound
// to the operation it names.
#pragma once

#include "app/state/event_handler.h"

namespace quorvane {

const HandlerTable& ProgramHandlerTable();

}  // namespace quorvane
