// The JSON that the tool's files take, stricter than JSON itself, for the readers of player
// and roster files: text that every reader reads alike. Included by those readers' sources
// only; nlohmann-json stays out of the public headers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorvane::players {

// Keeps the fields in the order written, so that a saved file reads top down as documented.
using StrictJson = nlohmann::ordered_json;

// True when `bytes` are UTF-8 text without a NUL byte. JSON spells a NUL inside a string as
// \u0000 and allows none elsewhere, and the parser takes a NUL byte as the end of the input:
// whatever stood after one would go unread. Text holds no NUL.
bool IsTextWithoutNul(std::string_view bytes);

// The one JSON object `text` holds; nothing when it is not JSON, not an object, or gives a key
// twice in one object at any depth: the parser keeps the last, another reader may keep the
// first, and the two would read different values. Keys are compared after their escapes are
// read. A leading byte order mark is skipped, as the parser does.
std::optional<StrictJson> ParseObjectWithUniqueKeys(std::string_view text);

// The member `name` of `object`, or null when there is none.
const StrictJson* Member(const StrictJson& object, const char* name);

// A whole number that fits int64; nothing for anything else (floats, unsigned past int64).
std::optional<std::int64_t> WholeNumber(const StrictJson* value);

// True for an array of integers only. The parser reads 17.0 and 1.7e1 as floats; a message
// that such a file keeps other elements than 17 would say something false.
bool HoldsIntegersOnly(const StrictJson& array);

}  // namespace quorvane::players
