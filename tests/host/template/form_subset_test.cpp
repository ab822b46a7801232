/*
 * Checks cutting a window template down to one form and to chosen component types. The tests build
 * a template of two forms, have it cut down as bytes, and read the result back with the ordinary
 * template and unit readers. The units kept must stay in their stored order with their properties,
 * but lose their events. Empty output is the sign of failure.
 */
#include "tools/template-support/form_subset.h"

#include <gtest/gtest.h>

#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

constexpr UnitId kFirstForm = MakeUnitId(5, kUnitKindForm, 0x100);
constexpr UnitId kSecondForm = MakeUnitId(5, kUnitKindForm, 0x200);

// The marker is the last byte of the property block, so a unit can be recognised after the cut.
// Each unit also gets one event, which gives the cut something to remove.
UnitEntry Unit(uint32_t serial, ComponentTypeId type, uint8_t marker) {
  UnitRecord record;
  record.type = type;
  record.events = {{0, 0x2021}};
  record.property_block = {2, 0, 0, 0, marker};
  return {MakeUnitId(type == kWindowType ? 0 : 1, kUnitKindUnit, serial), WriteUnitRecord(record)};
}

// Both forms hold the same units and differ in id alone, so the id is what shows that the right
// form was kept.
std::vector<uint8_t> TwoForms() {
  WindowTemplate t;
  for (UnitId id : {kFirstForm, kSecondForm}) {
    WindowForm form;
    form.id = id;
    form.name = "form";
    form.units = {Unit(0x10, kWindowType, 1), Unit(0x11, kSuperBtnType, 2), Unit(0x12, kTransLabelType, 3),
                  Unit(0x13, kSuperBtnType, 4)};
    t.forms.push_back(form);
  }
  return WriteWindowTemplate(t);
}

TEST(FormSubset, KeepsOneFormWithTheChosenTypesInStoredOrderAndNoEvents) {
  const std::vector<uint8_t> bytes = FormSubsetTemplate(TwoForms(), kSecondForm, {kWindowType, kSuperBtnType});
  WindowTemplate subset;
  ASSERT_TRUE(ReadWindowTemplate(bytes, subset).ok());
  ASSERT_EQ(subset.forms.size(), 1u);
  EXPECT_EQ(subset.forms[0].id, kSecondForm);
  EXPECT_EQ(subset.forms[0].name, "form");
  // Serial 0x12 is the label, whose type is not asked for. The two buttons on either side of it
  // keep their order.
  const std::vector<std::pair<uint32_t, uint8_t>> expected = {{0x10, 1}, {0x11, 2}, {0x13, 4}};
  ASSERT_EQ(subset.forms[0].units.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    UnitRecord record;
    ASSERT_TRUE(ReadUnitRecord(subset.forms[0].units[i].record, record).ok());
    EXPECT_EQ(UnitSerial(subset.forms[0].units[i].id), expected[i].first) << i;
    EXPECT_EQ(record.property_block.back(), expected[i].second) << i;
    EXPECT_TRUE(record.events.empty()) << i;
  }
}

// Both failures give an empty vector: an id that no form has, and a template cut in half.
TEST(FormSubset, AnAbsentFormOrUnreadableBytesGiveNothing) {
  EXPECT_TRUE(FormSubsetTemplate(TwoForms(), MakeUnitId(5, kUnitKindForm, 0x300), {kWindowType}).empty());
  std::vector<uint8_t> cut = TwoForms();
  cut.resize(cut.size() / 2);
  EXPECT_TRUE(FormSubsetTemplate(cut, kSecondForm, {kWindowType}).empty());
}

}  // namespace
}  // namespace quorvane
