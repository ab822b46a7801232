/*
 * Runs a core command on a zeroed result record and hands the record back, with a separate check
 * of its type word.
 */
#include "app/values/core_command.h"

#include "app/errors/runtime_error.h"

namespace quorvane {

CommandValue CallCoreCommand(CoreCommand command, uint32_t argument_count, const CommandValue* arguments) {
  CommandValue result{};
  command(&result, argument_count, arguments);
  return result;
}

CommandValue ExpectResultType(const CommandValue& result, uint32_t expected_type) {
  if (result.type != expected_type) ReportRuntimeError(5);
  return result;
}

}  // namespace quorvane
