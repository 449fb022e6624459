// Every text of every template fits its control in the template font of this machine.
#include <gtest/gtest.h>

#include <QDialog>

#include "res/DialogTemplate.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TextFit.h"
#include "ui/builder/DialogBuilder.h"

namespace jurex {
namespace {

TEST(TextFit, EveryTemplateTextFitsItsControl) {
  testing::QtTestApp();
  for (int id : {IDD_ABOUTBOX, IDD_JUREX_DIALOG, IDD_SPLASH, IDD_STARTUP_OPTIONS}) {
    SCOPED_TRACE(::testing::Message() << "template " << id);
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr);
    QDialog dialog;
    BuildDialog(dialog, *t);
    EXPECT_EQ(testing::TextsThatDoNotFit(dialog), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace jurex
