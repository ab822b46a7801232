/*
 * Assembles the library descriptors on first use and hands out one fixed array of pointers to
 * them. The type rows supply names, flags and factories, PropertyTableOf supplies the property
 * rows, and the constructor files each type under its library and type number.
 */
#include "widgets/runtime_libraries.h"

#include <array>

#include "template/component_type_id.h"
#include "app/live_windows/form_window.h"
#include "app/live_windows/frame_link.h"
#include "widgets/edit_box.h"
#include "widgets/hyper_linker.h"
#include "widgets/list_box.h"
#include "widgets/pic_box.h"
#include "widgets/timer.h"
#include "widgets/property_tables.h"
#include "widgets/super_btn.h"
#include "widgets/trans_label.h"

namespace quorvane {
namespace {

struct TypeRow {
  ComponentTypeId id;
  const char* chinese;  // GBK
  const char* english;
  uint32_t flags;
  ComponentFactory factory;
};

// The types that occur; the slots of the others stay all zero.
constexpr TypeRow kTypes[] = {
    {kWindowType, "窗口", "window", kTypeRaisesEvents, &FormWindow::Create},
    {kEditBoxType, "编辑框", "EditBox", kTypeRaisesEvents, &EditBox::Create},
    {kPicBoxType, "图片框", "PicBox", kTypeRaisesEvents, &PicBox::Create},
    {kListBoxType, "列表框", "ListBox", kTypeRaisesEvents, &ListBox::Create},
    {kHyperLinkerType, "超级链接框", "HyperLinker", kTypeRaisesEvents, &HyperLinker::Create},
    {kTimerType, "时钟", "Timer", kTypeFlagsTimer, &Timer::Create},
    {kTransLabelType, "透明标签", "TransLabel", kTypeRaisesEvents, &TransLabel::Create},
    {kSuperBtnType, "超级按钮", "SuperBtn", kTypeRaisesEvents | kTypeButton, &SuperBtn::Create},
};

// The slot count each library reports; none may exceed the 0x20 entries that Libraries reserves
// per library.
constexpr uint32_t kTypeSlots[kRuntimeLibraryCount] = {0x20, 0x05, 0x01};
constexpr const char* kLibraryNames[kRuntimeLibraryCount] = {"core", "label", "button"};

// The descriptors point into arrays of the same object, so a copy would still point into the
// original.
struct Libraries {
  std::array<std::array<ComponentTypeDescriptor, 0x20>, kRuntimeLibraryCount> types{};
  std::array<LibraryDescriptor, kRuntimeLibraryCount> libraries{};
  std::array<const LibraryDescriptor*, kRuntimeLibraryCount> pointers{};

  Libraries() {
    for (const TypeRow& row : kTypes) {
      const TypePropertyTable table = PropertyTableOf(row.id);
      // Library and type numbers count from 1, array indexes from 0: library 2, type 1 lands in
      // types[1][0].
      types[ComponentLibrary(row.id) - 1][ComponentTypeNumber(row.id) - 1] = {
          row.chinese, row.english, row.flags, static_cast<uint32_t>(table.count), table.rows, row.factory};
    }
    for (uint32_t i = 0; i < kRuntimeLibraryCount; ++i) {
      libraries[i] = {kLibraryNames[i], kTypeSlots[i], types[i].data(), 0, nullptr, &RuntimeLibraryNotify};
      pointers[i] = &libraries[i];
    }
  }
};

}  // namespace

const LibraryDescriptor* const* RuntimeLibraries() {
  // Built once, on the first call, and never deleted, so the pointers stay valid until the process
  // ends.
  static const Libraries* const libraries = new Libraries;
  return libraries->pointers.data();
}

}  // namespace quorvane
