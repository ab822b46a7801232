// Finding a unit of a form by identifier or by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "template/window_template.h"

namespace quorvane {

// Index of the unit with `id` in the form's UnitTable (unit 0 is tested first,
// then stored order); nullopt when absent.
std::optional<size_t> FindUnitById(const WindowForm& form, UnitId id);

// Index of the first unit, in stored order, whose stored name equals `gbk_name`
// ignoring ASCII case (GBK double-byte characters compare exactly); nullopt when
// absent. Records whose name cannot be read are passed over.
std::optional<size_t> FindUnitByName(const WindowForm& form, const std::string& gbk_name);

// Compares two GBK texts ignoring the case of ASCII letters; the trail byte of a
// double-byte character is never folded.
bool EqualsIgnoreCaseGbk(const std::string& a, const std::string& b);

// The name stored in a unit record (any kind of unit). Fails on a short record.
ReadStatus ReadUnitName(ByteView record, std::string& name);

}  // namespace quorvane
