/*
 * Ends the process through ExitProcess, passing the exit code on unchanged.
 */
#include <windows.h>

#include "app/errors/process_exit.h"

namespace quorvane {

void ExitProcessWithCode(uint32_t exit_code) { ::ExitProcess(exit_code); }

}  // namespace quorvane
