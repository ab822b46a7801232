// Binding a system function by its table index: the first call looks the name up
// (default library list, or the named library's search places) and caches the address
// and the module for that index alone; later calls read the cache.
#pragma once

#include <cstdint>
#include <optional>

#include "app/state/application_state.h"

namespace quorvane {

// The ordinal named by "#n" (decimal n modulo 65536); nullopt for a plain name.
std::optional<uint16_t> ParseExportOrdinal(const char* function_name);

// The address bound to `index` in `state`, binding it through state.library_loader on
// first use. A function found nowhere is a run-time error naming it; an index outside
// the table is run-time error 1. Never returns nullptr.
void* BindSystemFunction(ApplicationState& state, uint32_t index);

}  // namespace quorvane
