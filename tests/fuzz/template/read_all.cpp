/*
 * Feeds bytes to the template readers and traps when a value that was read does not survive the
 * matching writer and a second read. The wider routes end in the narrower ones: a whole template
 * hands each unit to the menu item or unit record check, and a unit record hands on its property
 * block. A refusal by a reader ends that route quietly, since arbitrary bytes may well be refused.
 * Nothing but the constant type list lives on between calls.
 */
#include "tests/fuzz/template/read_all.h"

#include "template/edit_box_properties.h"
#include "template/handler_bindings.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "template/menu_item_record.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

// A trap, unlike assert, stays in builds that define NDEBUG, and the fuzzer sees it as a crash.
void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// Compares values, not bytes: the writer is given `highest` as its version, so the rewritten block
// may differ from the input and still pass. P is deduced from both functions, so a reader paired
// with another type's writer does not compile.
template <typename P>
void Block(ByteView block, ReadStatus (*read)(ByteView, P&), std::vector<uint8_t> (*write)(const P&, int32_t),
           int32_t highest) {
  P props;
  if (!read(block, props).ok()) return;
  P again;
  Require(read(write(props, highest), again).ok() && again == props);
}

// A type without a case is passed over without a check, so a new type needs a case here as well as
// a place in FuzzedTypes().
void PropertyBlock(ComponentTypeId type, ByteView block) {
  switch (type) {
    case kWindowType: return Block(block, ReadWindowProperties, WriteWindowProperties, kWindowPropertiesVersion);
    case kEditBoxType: return Block(block, ReadEditBoxProperties, WriteEditBoxProperties, kEditBoxPropertiesVersion);
    case kPicBoxType: return Block(block, ReadPicBoxProperties, WritePicBoxProperties, kPicBoxPropertiesVersion);
    case kListBoxType: return Block(block, ReadListBoxProperties, WriteListBoxProperties, kListBoxPropertiesVersion);
    case kTimerType: return Block(block, ReadTimerProperties, WriteTimerProperties, kTimerPropertiesVersion);
    case kSuperBtnType:
      return Block(block, ReadSuperBtnProperties, WriteSuperBtnProperties, kSuperBtnPropertiesVersion);
    case kTransLabelType:
      return Block(block, ReadTransLabelProperties, WriteTransLabelProperties, kTransLabelPropertiesVersion);
    case kHyperLinkerType:
      return Block(block, ReadHyperLinkerProperties, WriteHyperLinkerProperties, kHyperLinkerPropertiesVersion);
  }
}

void UnitRecordAndBlock(ByteView record) {
  UnitRecord u;
  if (!ReadUnitRecord(record, u).ok()) return;
  UnitRecord again;
  Require(ReadUnitRecord(WriteUnitRecord(u), again).ok() && again == u);
  ByteView block;
  // The block found directly in the raw record must be the same bytes that the full reader stored.
  Require(FindPropertyBlock(record, block).ok() && block.ToVector() == u.property_block);
  PropertyBlock(u.type, u.property_block);
}

void MenuItem(ByteView record) {
  MenuItemRecord m;
  if (!ReadMenuItemRecord(record, m).ok()) return;
  MenuItemRecord again;
  Require(ReadMenuItemRecord(WriteMenuItemRecord(m), again).ok() && again == m);
}

void WholeTemplate(ByteView bytes) {
  WindowTemplate tmpl;
  if (!ReadWindowTemplate(bytes, tmpl).ok()) {
    // A refused template must not leave forms behind that a caller could take for a result.
    Require(tmpl.forms.empty());
    return;
  }
  WindowTemplate again;
  Require(ReadWindowTemplate(WriteWindowTemplate(tmpl), again).ok() && again.forms == tmpl.forms);
  std::vector<HandlerBinding> bindings;
  // Collecting may fail on a readable template, but then it must hand back no partial list.
  if (!CollectHandlerBindings(tmpl, bindings).ok()) Require(bindings.empty());
  for (const auto& form : tmpl.forms)
    for (const auto& unit : form.units) {
      if (IsMenuItemUnit(unit.id)) MenuItem(unit.record);
      else UnitRecordAndBlock(unit.record);
    }
}

}  // namespace

// The order is part of the seed format: window blocks have selector 3, edit boxes 4, up to hyper
// linkers at 10. Reordering the list sends existing seeds to other readers.
const std::vector<ComponentTypeId>& FuzzedTypes() {
  static const std::vector<ComponentTypeId> types = {kWindowType, kEditBoxType,  kPicBoxType,     kListBoxType,
                                                     kTimerType,  kSuperBtnType, kTransLabelType, kHyperLinkerType};
  return types;
}

void ReadAllForFuzzing(ByteView data) {
  if (data.size == 0) return;
  const uint8_t selector = data.data[0];
  const ByteView rest(data.data + 1, data.size - 1);
  switch (selector) {
    case kFuzzWholeTemplate: return WholeTemplate(rest);
    case kFuzzUnitRecord: return UnitRecordAndBlock(rest);
    case kFuzzMenuItemRecord: return MenuItem(rest);
  }
  // Selectors 0 to 2 have returned by now, so the difference is not negative. The remainder gives
  // every other byte a type: 11 wraps round to the window type, and 255 gives 252 % 8 = 4, the
  // timer type.
  const size_t type_index = static_cast<size_t>(selector - kFuzzPropertyBlockBase) % FuzzedTypes().size();
  PropertyBlock(FuzzedTypes()[type_index], rest);
}

}  // namespace quorvane
