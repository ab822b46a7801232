// Preparing the program-wide state at start-up.
#pragma once

#include <cstddef>

#include "app/state/library_loader.h"
#include "app/state/program_header.h"

namespace quorvane {

struct FrameStartup {
  ProgramHeader header = BaseProgramHeader();
  // How system libraries are loaded; nullptr is the system's own loader.
  LibraryLoader* library_loader = nullptr;
};

// In order: the process heap and header words 0 to 2; OLE; the executable's directory,
// file name and module directory, and the directory made current; the relay window; the
// main thread; the constant data block; the system-function arrays (nothing bound yet);
// library notification 1; the window template read and its handlers bound. A template
// that cannot be read or bound is the run-time error "载入窗口模板数据段出错!".
void InitialiseFrame(const FrameStartup& startup = {});

}  // namespace quorvane
