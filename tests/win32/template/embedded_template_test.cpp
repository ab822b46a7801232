// The template embedded in the Win32 program reads back whole.
#include <gtest/gtest.h>

#include "program/embedded_template.h"
#include "program/form_ids.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

TEST(EmbeddedTemplate, ReadsBackWithBothWindows) {
  ASSERT_GT(EmbeddedTemplateLength(), 2000000u);
  WindowTemplate tmpl;
  ASSERT_TRUE(ReadWindowTemplate(EmbeddedTemplate(), tmpl).ok());
  ASSERT_EQ(tmpl.forms.size(), 2u);
  EXPECT_EQ(tmpl.forms[0].id, kMainWindowFormId);
  EXPECT_EQ(tmpl.forms[1].id, kHelpWindowFormId);
  EXPECT_EQ(tmpl.forms[0].units.size(), 13u);  // the window, eleven components and the status line
  EXPECT_EQ(tmpl.forms[1].units.size(), 4u);
  EXPECT_EQ(WriteWindowTemplate(tmpl), EmbeddedTemplate().ToVector());

  UnitRecord window;
  ASSERT_TRUE(ReadUnitRecord(tmpl.forms[0].units[0].record, window).ok());
  WindowProperties settings;
  ASSERT_TRUE(ReadWindowProperties(window.property_block, settings).ok());
  EXPECT_EQ(settings.Caption, "Quorvane By Brindt");
  EXPECT_EQ(HandlerFor(window.events, 0), 0x2233);
}

}  // namespace
}  // namespace quorvane
