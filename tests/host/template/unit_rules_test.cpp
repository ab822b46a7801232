// Identifier rules, creation order, the Tab walk and unit lookup.
#include <gtest/gtest.h>

#include "template/component_type_id.h"
#include "template/creation_order.h"
#include "template/focus_order.h"
#include "tools/template-support/unit_lookup.h"
#include "template/unit_record.h"

namespace quorvane {
namespace {

TEST(UnitId, FieldsOfTheTemplatesIdentifiers) {
  struct Case {
    UnitId id;
    uint32_t unit_class, kind, serial;
    bool menu_item;
  } cases[] = {
      {0x52013FE9, 5, kUnitKindForm, 0x013FE9, false},
      {0x06013FE8, kUnitClassWindow, kUnitKindUnit, 0x013FE8, false},
      {0x16014390, kUnitClassComponent, kUnitKindUnit, 0x014390, false},
      {0x19013FEF, kUnitClassAttached, kUnitKindAttached, 0x013FEF, false},
      {0x26000001, kUnitClassMenuItem, kUnitKindUnit, 1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitClass(c.id), c.unit_class);
    EXPECT_EQ(UnitKind(c.id), c.kind);
    EXPECT_EQ(UnitSerial(c.id), c.serial);
    EXPECT_EQ(IsMenuItemUnit(c.id), c.menu_item);
    EXPECT_TRUE(IsValidUnitId(c.id));
    EXPECT_EQ(MakeUnitId(c.unit_class, c.kind, c.serial), c.id);
  }
  EXPECT_FALSE(IsValidUnitId(0x16000000));  // serial 0
  EXPECT_FALSE(IsValidUnitId(0x10000001));  // kind 0
  EXPECT_FALSE(IsMenuItemUnit(0x29000001));  // class 2 but not a unit
}

TEST(ComponentTypeId, Parts) {
  EXPECT_EQ(ComponentLibrary(kSuperBtnType), 3u);
  EXPECT_EQ(ComponentTypeNumber(kHyperLinkerType), 0x1Du);
  EXPECT_EQ(kTransLabelType, 0x00020005u);
  EXPECT_STREQ(ComponentTypeName(kListBoxType), "ListBox");
  EXPECT_EQ(ComponentTypeName(0x00040001), nullptr);
}

TEST(CreationOrder, WindowFirstThenComponentsLastStoredFirst) {
  const std::vector<UnitId> ids = {0x06000001, 0x16000002, 0x26000003, 0x16000004, 0x16000005};
  const auto steps = CreationOrder(ids);
  ASSERT_EQ(steps.size(), 4u);  // the menu item is skipped
  EXPECT_EQ(steps[0].unit_index, 0u);
  EXPECT_EQ(steps[1].unit_index, 4u);
  EXPECT_EQ(steps[1].control_id, 100);
  EXPECT_EQ(steps[2].unit_index, 3u);
  EXPECT_EQ(steps[2].control_id, 110);
  EXPECT_EQ(steps[3].unit_index, 1u);
  EXPECT_EQ(steps[3].control_id, 120);
  EXPECT_TRUE(CreationOrder({}).empty());
  EXPECT_EQ(CreationOrder({0x06000001}).size(), 1u);
}

// Keys and tab stops of a form shaped like the main window: positions 1..11.
std::vector<FocusCandidate> MainWindowLike() {
  //  pos:            1  2  3  4  5  6  7  8  9 10 11
  const int keys[] = {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0};
  const bool tab[] = {1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1};
  std::vector<FocusCandidate> units;
  for (size_t i = 0; i < 11; ++i) units.push_back({i + 1, keys[i], tab[i]});
  return units;
}

TEST(FocusOrder, EqualKeysWalkInDescendingStoredOrder) {
  EXPECT_EQ(FocusWalk(MainWindowLike()), (std::vector<size_t>{11, 3, 10, 9, 7, 6, 5, 1}));
}

TEST(FocusOrder, NextFocusUnit) {
  const auto units = MainWindowLike();
  EXPECT_EQ(NextFocusUnit(units, 11), 3u);
  EXPECT_EQ(NextFocusUnit(units, 1), 11u);  // round again
  EXPECT_EQ(NextFocusUnit(units, std::nullopt), 11u);
  // Not in the list: the first entry whose stored position is not after it.
  EXPECT_EQ(NextFocusUnit(units, 4), 3u);
  EXPECT_EQ(NextFocusUnit(units, 8), 3u);
  EXPECT_EQ(NextFocusUnit(units, 2), 1u);
  std::vector<FocusCandidate> only_late = {{1, 0, false}, {5, 0, true}};
  EXPECT_EQ(NextFocusUnit(only_late, 1), 5u);  // none before it: the first entry
  EXPECT_EQ(NextFocusUnit({{1, 0, false}}, 1), std::nullopt);
}

TEST(UnitLookup, ByIdAndByNameIgnoringAsciiCase) {
  WindowForm form;
  const char* names[] = {"", "Btn", "\xB0\x61", "list"};
  for (size_t k = 0; k < 4; ++k) {
    UnitRecord u;
    u.name = names[k];
    form.units.push_back({static_cast<UnitId>(0x16000001 + k), WriteUnitRecord(u)});
  }
  form.units.push_back({0x16000009, {1, 2}});  // a record too short to hold a name
  EXPECT_EQ(FindUnitById(form, 0x16000003), 2u);
  EXPECT_EQ(FindUnitById(form, 0x16000099), std::nullopt);
  EXPECT_EQ(FindUnitByName(form, "bTN"), 1u);
  EXPECT_EQ(FindUnitByName(form, "LIST"), 3u);
  EXPECT_EQ(FindUnitByName(form, "\xB0\x61"), 2u);
  // The trail byte of a double-byte character is not a letter to fold.
  EXPECT_EQ(FindUnitByName(form, "\xB0\x41"), std::nullopt);
  EXPECT_EQ(FindUnitByName(form, "none"), std::nullopt);
}

}  // namespace
}  // namespace quorvane
