/*
 * Builds Qt widgets from dialog control templates. CreateControl picks a widget by kind and stores
 * the template's id, index, kind, styles and text as dynamic properties, which command routing
 * reads back. It then sets the focus policy, converts the geometry from dialog units to pixels,
 * and applies the disabled and visible bits. The style bits become Qt settings such as alignment,
 * word wrap, frames, read-only state and selection mode. ControlFrameWidth sums the border widths
 * that both the static frames and other code use.
 */
#include "ui/builder/ControlFactory.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QString>
#include <QTreeWidget>
#include <algorithm>

#include "res/Resources.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/builder/KeyboardNavigation.h"

namespace jurex {

// Empty text gives a null QString without a lookup. Any other text is looked up in the "Dialog"
// context, which yields the text itself when no translation is loaded.
QString TemplateText(const std::string& text) {
  // The templates mark their texts with TrNoop("Dialog", ...); names of the maker stay as they are.
  return text.empty() ? QString() : QCoreApplication::translate("Dialog", text.c_str());
}

namespace {

// All the given bits must be set, not just one of them; with bits zero it is always true.
bool Has(std::uint32_t style, std::uint32_t bits) { return (style & bits) == bits; }

Qt::Alignment StaticAlignment(std::uint32_t style) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  // The static type is a value in the masked bits, not a set of flags, so it is compared for
  // equality rather than tested with Has.
  switch (style & kSsTypeMask) {
    case kSsCenter:
      horizontal = Qt::AlignHCenter;
      break;
    case kSsRight:
      horizontal = Qt::AlignRight;
      break;
    default:
      break;
  }
  // kSsCenterImage centres a single line of text vertically; otherwise text starts at the top.
  return horizontal | (Has(style, kSsCenterImage) ? Qt::AlignVCenter : Qt::AlignTop);
}

// The frame that the border styles give a static: a plain box for kWsBorder alone,
// otherwise a sunken panel as wide as all the borders together.
void ApplyStaticFrame(QFrame& frame, const ControlTemplate& control) {
  const int width = ControlFrameWidth(control.kind, control.style, control.exStyle);
  if (width == 0) {
    frame.setFrameStyle(QFrame::NoFrame);
    return;
  }
  // E.g. kWsBorder alone gives width 1 and a plain box; kWsBorder with a client edge gives 3 and a
  // sunken panel three lines wide.
  const bool borderOnly = width == 1 && Has(control.style, kWsBorder);
  frame.setFrameStyle(borderOnly ? (QFrame::Box | QFrame::Plain)
                                 : (QFrame::Panel | QFrame::Sunken));
  frame.setLineWidth(width);
}

QWidget* CreatePushButton(QWidget& parent, const ControlTemplate& control) {
  auto* button = new QPushButton(TemplateText(control.text), &parent);
  // The low four bits hold the button type; only kBsDefPushButton makes the button the default.
  button->setDefault((control.style & 0xFu) == kBsDefPushButton);
  return button;
}

QWidget* CreateRadioButton(QWidget& parent, const ControlTemplate& control) {
  auto* button = new QRadioButton(TemplateText(control.text), &parent);
  // Exclusivity comes from the template's groups (QButtonGroup), not from the common parent.
  button->setAutoExclusive(false);
  return button;
}

// The width a check box or radio button leaves for its text beside the indicator.
int TextRoomBesideIndicator(const QAbstractButton& button, bool radio) {
  const QStyle* style = button.style();
  const int indicator = style->pixelMetric(
      radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
  const int spacing = style->pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
      &button);
  // The result can be zero or negative when the control is narrower than its indicator.
  return button.width() - indicator - spacing;
}

// The substitute dialog font runs a few per cent wider than the one the templates were laid
// out with, so a long text beside an indicator can overrun its control by a few pixels. Such
// a text is set a little tighter (at most 0.2 pixel per letter) so that it shows whole.
void TightenTextToFit(QAbstractButton& button, bool radio) {
  const QString text = WithoutMnemonic(button.text());
  if (text.isEmpty()) return;
  const int overrun = QFontMetrics(button.font()).horizontalAdvance(text) -
                      TextRoomBesideIndicator(button, radio);
  if (overrun <= 0) return;
  // The overrun plus half a pixel is spread over the letters, capped at 0.2. E.g. 40 letters
  // overrunning by 3 px: 3.5/40 = 0.0875 each. A 10-letter text overrunning by 5 px is capped at
  // 0.2, saving only 2 px, so it still overruns.
  const qreal perLetter = std::min<qreal>(0.2, (overrun + 0.5) / text.size());
  QFont font = button.font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, -perLetter);
  button.setFont(font);
}

QWidget* CreateCheckBox(QWidget& parent, const ControlTemplate& control) {
  auto* box = new QCheckBox(TemplateText(control.text), &parent);
  // kBsLeftText puts the text before the indicator by mirroring the box's layout direction.
  if (Has(control.style, kBsLeftText)) box->setLayoutDirection(Qt::RightToLeft);
  return box;
}

QWidget* CreateGroupBox(QWidget& parent, const ControlTemplate& control) {
  auto* box = new QGroupBox(TemplateText(control.text), &parent);
  // A group box lets mouse events pass through to the widgets beneath it.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  return box;
}

QWidget* CreateStatic(QWidget& parent, const ControlTemplate& control) {
  auto* label = new QLabel(&parent);
  // Plain text keeps template texts from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(TemplateText(control.text));
  label->setAlignment(StaticAlignment(control.style));
  // Wrapping is off for a vertically centred single line (kSsCenterImage) and for the no-wrap
  // type; every other static wraps.
  label->setWordWrap(!Has(control.style, kSsCenterImage) &&
                     (control.style & kSsTypeMask) != kSsLeftNoWordWrap);
  label->setIndent(0);
  label->setMargin(0);
  ApplyStaticFrame(*label, control);
  return label;
}

QWidget* CreateEtched(QWidget& parent, const ControlTemplate& control) {
  auto* frame = new QFrame(&parent);
  const bool line = control.kind == ControlKind::EtchedLine;
  frame->setFrameStyle((line ? QFrame::HLine : QFrame::Box) | QFrame::Sunken);
  frame->setLineWidth(1);
  frame->setMidLineWidth(0);
  // The etched line or frame is decoration only, so clicks pass through it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  return frame;
}

QWidget* CreateBitmap(QWidget& parent, const ControlTemplate& control) {
  auto* label = new QLabel(&parent);
  label->setPixmap(LoadBitmapResource(control.bitmapId));
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(0);
  label->setIndent(0);
  ApplyStaticFrame(*label, control);
  return label;
}

QWidget* CreateEdit(QWidget& parent, const ControlTemplate& control) {
  // Unlike the other controls, an edit's initial text does not go through TemplateText, so it is
  // not translated.
  auto* edit = new QLineEdit(QString::fromStdString(control.text), &parent);
  edit->setReadOnly(Has(control.style, kEsReadOnly));
  // The edit gets a frame when it has either a border or a client edge.
  edit->setFrame(Has(control.style, kWsBorder) || Has(control.exStyle, kWsExClientEdge));
  return edit;
}

QWidget* CreateListView(QWidget& parent, const ControlTemplate& control) {
  auto* list = new QTreeWidget(&parent);
  // The list starts with no columns and a visible header that cannot be rearranged, with rows
  // selected whole.
  list->setColumnCount(0);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSortingEnabled(false);
  list->setHeaderHidden(false);
  list->header()->setSectionsMovable(false);
  list->header()->setStretchLastSection(false);
  list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(Has(control.style, kLvsSingleSel) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

QWidget* CreateWidget(QWidget& parent, const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::PushButton:
      return CreatePushButton(parent, control);
    case ControlKind::RadioButton:
      return CreateRadioButton(parent, control);
    case ControlKind::CheckBox:
      return CreateCheckBox(parent, control);
    case ControlKind::GroupBox:
      return CreateGroupBox(parent, control);
    case ControlKind::Static:
      return CreateStatic(parent, control);
    case ControlKind::EtchedFrame:
    case ControlKind::EtchedLine:
      return CreateEtched(parent, control);
    case ControlKind::Bitmap:
      return CreateBitmap(parent, control);
    case ControlKind::Edit:
      return CreateEdit(parent, control);
    case ControlKind::ListView:
      return CreateListView(parent, control);
  }
  return nullptr;
}

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
    case ControlKind::ListView:
      // Only tab stops take focus by Tab as well as by click; these kinds otherwise take it only
      // by click, and all other kinds never take it.
      return Has(control.style, kWsTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    default:
      return Qt::NoFocus;
  }
}

}  // namespace

QWidget* CreateControl(QWidget& parent, const ControlTemplate& control, int index,
                       const DialogBaseUnits& units) {
  QWidget* widget = CreateWidget(parent, control);
  // ConnectCommands and IsNotifyingStatic read back dlgId, dlgKind and winStyle.
  widget->setProperty("dlgId", control.id);
  widget->setProperty("dlgIndex", index);
  widget->setProperty("dlgKind", static_cast<int>(control.kind));
  widget->setProperty("winStyle", static_cast<uint>(control.style));
  widget->setProperty("winExStyle", static_cast<uint>(control.exStyle));
  widget->setProperty("windowText", TemplateText(control.text));
  widget->setFocusPolicy(FocusPolicyFor(control));

  QRect rect = DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
  if (control.kind == ControlKind::Bitmap) {
    // A bitmap static takes the size of its picture; the template keeps only the position.
    const auto* label = static_cast<QLabel*>(widget);
    // The frame is counted on both sides: a 32x32 picture in a frame 2 wide gives a 36x36 control.
    const int frame = 2 * label->frameWidth();
    rect.setSize(label->pixmap().size() + QSize(frame, frame));
  }
  widget->setGeometry(rect);
  // Tightening has to follow setGeometry because the room for the text is measured from the
  // button's width.
  if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton)
    TightenTextToFit(*static_cast<QAbstractButton*>(widget),
                     control.kind == ControlKind::RadioButton);
  widget->setEnabled(!Has(control.style, kWsDisabled));
  // A missing visible bit hides the widget; when the bit is set, visibility is left alone, so the
  // widget shows with its parent.
  if (!Has(control.style, kWsVisible)) widget->setVisible(false);
  return widget;
}

// Widths add up: border 1, client edge 2, static edge 1 (or kSsSunken, for statics and bitmaps
// only), modal frame 3. E.g. border and client edge give 3.
int ControlFrameWidth(ControlKind kind, std::uint32_t style, std::uint32_t exStyle) {
  const bool isStatic = kind == ControlKind::Static || kind == ControlKind::Bitmap;
  int width = 0;
  if (Has(style, kWsBorder)) width += 1;
  if (Has(exStyle, kWsExClientEdge)) width += 2;
  if (Has(exStyle, kWsExStaticEdge) || (isStatic && Has(style, kSsSunken))) width += 1;
  if (Has(exStyle, kWsExDlgModalFrame)) width += 3;
  return width;
}

}  // namespace jurex
