#include "ui/forms/program_handlers.h"

#include "ui/forms/handler_offsets.h"

namespace quorvane {
namespace {

// The tool's operations are bound here as they arrive; until then each offset names a
// handler that reports no result, so every event of the template finds its binding.
HandlerResult NoOperationYet(const int32_t*, int32_t) { return {}; }

constexpr HandlerTableEntry kEntries[] = {
    {kMainWindowCreatedHandler, &NoOperationYet}, {kHelpButtonHandler, &NoOperationYet},
    {kMainPhotoClickHandler, &NoOperationYet},    {kCopyButtonHandler, &NoOperationYet},
    {kPasteButtonHandler, &NoOperationYet},       {kFindButtonHandler, &NoOperationYet},
    {kTimerTickHandler, &NoOperationYet},         {kRefreshButtonHandler, &NoOperationYet},
    {kPlayAsButtonHandler, &NoOperationYet},      {kListSelectionHandler, &NoOperationYet},
    {kHelpAuthorClickHandler, &NoOperationYet},   {kHelpPhotoClickHandler, &NoOperationYet},
};

}  // namespace

const HandlerTable& ProgramHandlerTable() {
  static const HandlerTable table{kEntries, sizeof(kEntries) / sizeof(kEntries[0])};
  return table;
}

}  // namespace quorvane
