// Every text of every template fits its control in the template font of this machine.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>

#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// The program's one QApplication, made before the first widget.
class TextFit : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

TEST_F(TextFit, EveryTextFitsItsControl) {
  for (int id : {IDD_ABOUTBOX, IDD_JUREX_DIALOG, IDD_SPLASH, IDD_STARTUP_OPTIONS}) {
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr);
    QDialog dialog;
    BuildDialog(dialog, *t);
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QString text = w->property("windowText").toString();
      if (text.isEmpty()) continue;
      SCOPED_TRACE(::testing::Message() << "template " << id << " \"" << text.toStdString() << "\"");
      const QFontMetrics metrics(w->font());
      if (auto* label = qobject_cast<QLabel*>(w)) {
        // Statics show one line here; it must fit the width and the height inside the frame.
        const QRect inside = label->contentsRect();
        EXPECT_LE(metrics.horizontalAdvance(text), inside.width());
        EXPECT_LE(metrics.height(), inside.height());
      } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth(), box->width());
      } else if (qobject_cast<QAbstractButton*>(w)) {
        int widest = 0;
        const QStringList lines = text.split('\n');
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        QStyle* style = w->style();
        int room = w->width();
        if (qobject_cast<QRadioButton*>(w))
          room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        else if (qobject_cast<QCheckBox*>(w))
          room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        else
          room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 2;
        EXPECT_LE(widest, room);
        EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), w->height());
      }
    }
  }
}

}  // namespace
}  // namespace jurex
