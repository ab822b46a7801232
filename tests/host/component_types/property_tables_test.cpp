// The property tables of the component types: the common eight first, each type's own
// count, and the data-type codes by which the frame converts values.
#include <gtest/gtest.h>

#include <string>

#include "widgets/property_tables.h"

namespace quorvane {
namespace {

TEST(PropertyTables, EveryTypeHasTheCommonEightThenItsOwnCount) {
  struct Case {
    ComponentTypeId type;
    size_t own;
  } cases[] = {
      {kWindowType, 24}, {kEditBoxType, 21},     {kPicBoxType, 7},     {kListBoxType, 14},
      {kHyperLinkerType, 10}, {kTimerType, 1}, {kTransLabelType, 7}, {kSuperBtnType, 27},
  };
  const char* common[] = {"left", "top", "width", "height", "tag", "visible", "disable", "MousePointer"};
  // Runs parallel to common: position i in both arrays describes row i of every table.
  const PropertyDataType common_types[] = {kDataInteger, kDataInteger, kDataInteger, kDataInteger,
                                           kDataText,    kDataBoolean, kDataBoolean, kDataCursor};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const TypePropertyTable table = PropertyTableOf(c.type);
    // Asserted, not just expected, because the loop below indexes eight rows and must not run over
    // a shorter table. The timer, with one property of its own, has 9 rows.
    ASSERT_EQ(table.count, 8 + c.own);
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(std::string(table.rows[i].name), common[i]);
      EXPECT_EQ(table.rows[i].data_type, common_types[i]);
    }
  }
  // Menu items have no table at all, not even the common eight.
  EXPECT_EQ(PropertyTableOf(kMenuItemType).count, 0u);
}

TEST(PropertyTables, OwnPropertiesThatTheProgramUsesCrossAsTheirValues) {
  struct Case {
    ComponentTypeId type;
    int own_index;
    const char* name;
    PropertyDataType data_type;
  } cases[] = {
      {kTimerType, 0, "Interval", kDataInteger},
      {kListBoxType, 8, "CurrentSelection", kDataInteger},
      {kListBoxType, 9, "Items", kDataItemBytes},
      {kListBoxType, 10, "ItemData", kDataItemData},
      {kEditBoxType, 0, "Content", kDataText},
      {kEditBoxType, 4, "Font", kDataFont},
      {kWindowType, 2, "BackColor", kDataBackColour},
      {kWindowType, 23, "ClassName", kDataText},
      {kSuperBtnType, 14, "caption", kDataText},
      {kSuperBtnType, 26, "DefaultStyle", kDataChoice},
      {kHyperLinkerType, 9, "Font", kDataFont},
      {kTransLabelType, 6, "VAlign", kDataChoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Own indexes start after the common eight, so the list box's Items, own index 9, is row 17.
    // OwnPropertyDataType takes the own index without that offset.
    EXPECT_EQ(std::string(PropertyTableOf(c.type).rows[8 + c.own_index].name), c.name);
    EXPECT_EQ(OwnPropertyDataType(c.type, c.own_index), c.data_type);
  }
  EXPECT_EQ(OwnPropertyDataType(kTimerType, 1), 0) << "past the table";
  // Without a lower bound, -1 would land on row 7, the common MousePointer, and return its cursor
  // type instead of 0.
  EXPECT_EQ(OwnPropertyDataType(kTimerType, -1), 0);
}

}  // namespace
}  // namespace quorvane
