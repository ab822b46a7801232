/*
 * Finds a component type's fixed English name by matching the whole id.
 */
#include "template/component_type_id.h"

namespace quorvane {

const char* ComponentTypeName(ComponentTypeId id) {
  // The library half counts: type number 5 is EditBox in library 1 but TransLabel in library 2.
  switch (id) {
    case kWindowType: return "window";
    case kMenuItemType: return "MenuItem";
    case kEditBoxType: return "EditBox";
    case kPicBoxType: return "PicBox";
    case kListBoxType: return "ListBox";
    case kHyperLinkerType: return "HyperLinker";
    case kTimerType: return "Timer";
    case kTransLabelType: return "TransLabel";
    case kSuperBtnType: return "SuperBtn";
  }
  return nullptr;
}

}  // namespace quorvane
