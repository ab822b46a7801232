/*
 * Builds the one constant table of function pointers through which callers reach the frame, and
 * supplies the dispatcher that sits in its last slot. The first call to Services() fills the table
 * and later calls return the same object.
 */
#include "app/process/service_table.h"

#include "app/state/application_state.h"
#include "app/values/array_block.h"
#include "app/errors/end_program.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "app/values/memory_services.h"
#include "app/windows/property_access.h"
#include "app/errors/runtime_error.h"
#include "app/binding/system_function_call.h"

namespace quorvane {

intptr_t AuxiliaryCall(int32_t operation, intptr_t first, intptr_t second) {
  switch (operation) {
    case kAuxMakeArrayWritable:
      MakeArrayWritable(static_cast<size_t>(first), reinterpret_cast<void**>(second));
      return 0;
    case kAuxSetCleanupRoutine: Application().cleanup_routine = reinterpret_cast<CleanupRoutine>(first); return 0;
    case kAuxInitialiseFrame:
      // A nonzero address is dereferenced at once, so it must point to a complete FrameStartup.
      InitialiseFrame(first != 0 ? *reinterpret_cast<const FrameStartup*>(first) : FrameStartup{});
      return 0;
    default: return 0;
  }
}

const ServiceTable& Services() {
  // Slots are filled by position and must follow the member order of ServiceTable.
  // ReportRuntimeError and EndProgram have the same signature, so swapping them would still
  // compile.
  static const ServiceTable table = {
      0,
      &ReportRuntimeError,
      &CallSystemFunctionWords,
      &CallCoreCommand,  // the extension libraries' commands share the core calling shape
      &CallCoreCommand,
      &ReadComponentProperty,
      &WriteComponentProperty,
      &AllocateBlock,
      &ReallocateBlock,
      &FreeBlock,
      &EndProgram,
      &RunMessageLoop,
      &LoadStartWindow,
      &AuxiliaryCall,
  };
  return table;
}

}  // namespace quorvane
