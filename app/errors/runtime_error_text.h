// The texts a fatal error shows: the messages of the numbered errors, the frame's
// own messages, and the layout of the error box. Portable so the exact bytes are
// checked on the host.
#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// Title of the one error box every run-time error shows.
extern const char kErrorBoxTitle[];

// Messages the frame reports with code 0.
extern const char kTemplateUnreadableMessage[];
extern const char kStartWindowFailedMessage[];
extern const char kEventWindowUnknownMessage[];
extern const char kEventComponentUnknownMessage[];
extern const char kEventComponentInvalidMessage[];
extern const char kPropertyWindowNotLoadedMessage[];
extern const char kWindowNotYetLoadedMessage[];
extern const char kComponentMissingMessage[];
extern const char kNotNumericMessage[];

// The message of numbered run-time error `code` (1..11); nullptr for any other code.
const char* RuntimeErrorMessage(int32_t code);

// The error box text: the heading, a code line when code != 0, a message line when
// message is neither null nor empty.
std::string BuildErrorBoxText(const char* message, int32_t code);

// "分配 %d 字节内存失败!" for `byte_count`, formatted into a bounded 100-byte buffer.
std::string FormatMemoryFailureMessage(uint64_t byte_count);

// The message for a system function found nowhere; `library_name` null or empty
// selects the form without a library.
std::string FormatFunctionNotFoundMessage(const char* library_name, const char* function_name);

}  // namespace quorvane
