#pragma once
// Shared set-up of the label tests: a shown dialog-like parent on the offscreen platform, a
// static control carrying the builder's properties, and a CLabel attached to it; plus helpers
// that read rendered pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/LogFont.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "ui/label/CLabel.h"
#include "ui/label/LogFontMapping.h"
#include "tests/support/QtTestApp.h"

namespace jurex::label_test {

// A crisp font (no antialiasing) so that every text pixel has exactly the colour it was drawn in.
inline LogFont CrispFont(std::int32_t height = -20) {
  LogFont font;
  font.lfHeight = height;
  font.lfWeight = kFwNormal;
  font.lfQuality = kNonAntialiasedQuality;
  font.SetFaceName("DejaVu Sans");
  return font;
}

inline int CountColour(const QImage& image, ColorRef colour) {
  const QRgb wanted = QColor(RedValue(colour), GreenValue(colour), BlueValue(colour)).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) ++count;
  return count;
}

// Bounding box of the pixels of one colour (empty when there are none).
inline QRect BoundsOf(const QImage& image, ColorRef colour) {
  const QRgb wanted = QColor(RedValue(colour), GreenValue(colour), BlueValue(colour)).rgb();
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Bounding box of every pixel that differs from the background colour.
inline QRect InkBounds(const QImage& image, ColorRef background) {
  const QRgb back = QColor(RedValue(background), GreenValue(background), BlueValue(background)).rgb();
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != back) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Number of separate bands of rows that hold ink (text lines, as drawn).
inline int InkRowBands(const QImage& image, ColorRef background) {
  const QRgb back = QColor(RedValue(background), GreenValue(background), BlueValue(background)).rgb();
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != back;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::QtTestApp();
    m_dialog = std::make_unique<QWidget>();
    m_dialog->resize(400, 300);
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
  }

  void TearDown() override {
    m_labels.clear();
    m_dialog.reset();
  }

  // A static control as the dialog builder makes it.
  QWidget* MakeStatic(int id, std::uint32_t style, const QString& text, const QRect& geometry,
                      std::uint32_t exStyle = 0) {
    auto* control = new QWidget(m_dialog.get());
    control->setGeometry(geometry);
    control->setProperty("dlgId", id);
    control->setProperty("winStyle", style);
    control->setProperty("winExStyle", exStyle);
    control->setProperty("windowText", text);
    control->show();
    return control;
  }

  // A label attached to a new static, drawn with the crisp font, white text on 0x5C5CFF.
  CLabel& MakeLabel(std::uint32_t style, const QString& windowText, const QRect& geometry, int id = 1000) {
    m_labels.push_back(std::make_unique<CLabel>());
    CLabel& label = *m_labels.back();
    label.Attach(MakeStatic(id, style, windowText, geometry));
    label.SetLogFont(CrispFont()).SetTextColour(kWhite).SetFill(kPanelRed);
    return label;
  }

  std::unique_ptr<QWidget> m_dialog;
  // Declared after the dialog so that they go first, as members of a dialog class do.
  std::vector<std::unique_ptr<CLabel>> m_labels;
};

}  // namespace jurex::label_test
