/*
 * Walks each child of a window that is visible to it and enabled, and reports every text whose
 * contrast ratio falls below the threshold for its size. CLabel controls are measured from their
 * rendered pixels, and tree widgets from their header palette and item brushes. Other controls are
 * measured by their palette foreground against the colour Ground finds. Report::Check appends one
 * formatted line per failure to the vector that LowContrastTexts returns.
 */
#include "tests/support/Contrast.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>
#include <map>
#include <sstream>

#include "ui/builder/KeyboardNavigation.h"
#include "ui/label/CLabel.h"

namespace jurex::testing {
namespace {

// Converts an sRGB channel of 0..255 to linear light: 255 gives 1.0, while 10 gives 0.039, below
// the knee, so 0.039 / 12.92 ≈ 0.003.
double Linear(double channel) {
  channel /= 255.0;
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights sum to 1, so white is 1.0 and black 0.0.
double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// 18 points is 24 px and 14 points is about 18.7 px at 96 dpi, hence 24 and 19; QFontInfo gives
// the size of the font actually matched.
bool Large(const QFont& font) {
  const int pixels = QFontInfo(font).pixelSize();
  return pixels >= 24 || (font.bold() && pixels >= 19);
}

// Holds a reference to the caller's vector, so it must not outlive it.
struct Report {
  std::vector<std::string>& lines;
  void Check(const QWidget& control, const QString& text, const QColor& fg, const QColor& bg, bool large) {
    const double ratio = ContrastRatio(fg, bg);
    const double needed = large ? 3.0 : 4.5;
    if (ratio >= needed) return;
    std::ostringstream line;
    // A control without a dlgId property prints 0.
    line << control.metaObject()->className() << " " << control.property("dlgId").toInt() << " \""
         << text.toStdString() << "\": " << fg.name().toStdString() << " on " << bg.name().toStdString() << ", ratio "
         << ratio << " < " << needed;
    lines.push_back(line.str());
  }
};

// The label as it paints itself, in the phase in which a flashing text shows.
void CheckLabel(Report& report, CLabel& label) {
  const QString text = label.Caption().isEmpty() ? label.WindowText() : label.Caption();
  if (text.trimmed().isEmpty()) return;
  // In this state one tick before the render shows the text; the tick after it is paired with it.
  const bool hidden = label.FlashMode() == 1 && label.FlashPhase() == 0;
  if (hidden) label.FlashTick();
  const QImage image = label.RenderToImage().convertToFormat(QImage::Format_RGB32);
  if (hidden) label.FlashTick();
  // A histogram of pixel colours; std::map keeps them in QRgb order.
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  // A zero-sized image reports nothing.
  if (counts.empty()) return;
  QRgb background = counts.begin()->first;
  for (const auto& [colour, count] : counts)
    if (count > counts[background]) background = colour;
  // A single-colour image keeps the text equal to the background, so it reports ratio 1.
  QColor text_colour = QColor(background);
  double best = 1.0;
  // Taking the colour that stands out most ignores antialiased edge pixels in between.
  for (const auto& [colour, count] : counts) {
    const double ratio = ContrastRatio(QColor(colour), QColor(background));
    if (ratio > best) {
      best = ratio;
      text_colour = QColor(colour);
    }
  }
  report.Check(label, text, text_colour, QColor(background), Large(label.GetFont()));
}

// The ground a control's text is drawn on: its own where it paints one, else its window's.
QColor Ground(const QWidget& w) {
  // Buttons and line edits fill their own ground; other widgets walk up to the first that fills
  // its background, or the window.
  if (qobject_cast<const QPushButton*>(&w)) return w.palette().color(QPalette::Active, QPalette::Button);
  if (qobject_cast<const QLineEdit*>(&w)) return w.palette().color(QPalette::Active, QPalette::Base);
  const QWidget* ground = &w;
  while (!ground->isWindow() && !ground->autoFillBackground()) ground = ground->parentWidget();
  return ground->palette().color(QPalette::Active, ground->backgroundRole());
}

void CheckTree(Report& report, const QTreeWidget& tree) {
  const QPalette& colours = tree.palette();
  const QHeaderView* header = tree.header();
  // A heading is skipped when empty, hidden or zero wide, and checked against the header's button
  // colours.
  for (int column = 0; column < tree.columnCount(); ++column) {
    const QString heading = tree.headerItem()->text(column);
    if (!heading.isEmpty() && !header->isSectionHidden(column) && header->sectionSize(column) > 0)
      report.Check(*header, heading, header->palette().color(QPalette::Active, QPalette::ButtonText),
                   header->palette().color(QPalette::Active, QPalette::Button), false);
  }
  // Only top-level items are checked, not their children; a cell without its own brush falls back
  // to the palette's Text and Base.
  for (int row = 0; row < tree.topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = tree.topLevelItem(row);
    for (int column = 0; column < tree.columnCount(); ++column) {
      if (item->text(column).isEmpty()) continue;
      const QBrush fg = item->foreground(column);
      const QBrush bg = item->background(column);
      report.Check(tree, item->text(column),
                   fg.style() != Qt::NoBrush ? fg.color() : colours.color(QPalette::Active, QPalette::Text),
                   bg.style() != Qt::NoBrush ? bg.color() : colours.color(QPalette::Active, QPalette::Base), false);
    }
  }
}

}  // namespace

// Symmetric in a and b, from 1 for equal colours up to 21 for white on black (1.05 / 0.05).
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> LowContrastTexts(const QWidget& window) {
  std::vector<std::string> lines;
  Report report{lines};
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || !w->isEnabled()) continue;
    // CLabels and trees take their own paths and skip the generic check below.
    if (auto* label = qobject_cast<CLabel*>(w)) {
      CheckLabel(report, *label);
      continue;
    }
    if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
      CheckTree(report, *tree);
      continue;
    }
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      // QLabel treats & as a mnemonic only when it has a buddy.
      text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      text = WithoutMnemonic(button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      text = WithoutMnemonic(box->title());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
      text = edit->text();
    }
    // Widgets of other types leave text empty and are skipped here.
    if (text.trimmed().isEmpty()) continue;
    report.Check(*w, text, w->palette().color(QPalette::Active, w->foregroundRole()), Ground(*w), Large(w->font()));
  }
  return lines;
}

}  // namespace jurex::testing
