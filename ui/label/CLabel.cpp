#include "ui/label/CLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTimerEvent>

#include "platform/Shell.h"
#include "res/DialogTemplate.h"
#include "ui/label/ColourConversion.h"
#include "ui/label/GradientFill.h"
#include "ui/label/LogFontMapping.h"
#include "ui/label/TextFormat.h"

namespace jurex {

namespace {

constexpr int kFlashPeriodMs = 500;
constexpr int kGradientBands = 100;

// What a screen reader learns of a label: the name its window gives it ("Judge 1", "Status line")
// or, without one, its text; and the text it shows as its value. A link label is a link.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(CLabel* label)
      : QAccessibleWidget(label, label->IsLink() ? QAccessible::Link : QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const CLabel*>(widget());
    const QString shown = label->Caption().isEmpty() ? label->WindowText() : label->Caption();
    switch (t) {
      case QAccessible::Name: return label->accessibleName().isEmpty() ? shown : label->accessibleName();
      case QAccessible::Value: return shown;
      case QAccessible::Description: return label->accessibleDescription();
      default: return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* LabelAccessibility(const QString& className, QObject* object) {
  if (className == QLatin1String("jurex::CLabel") && object && object->isWidgetType())
    return new LabelAccessible(static_cast<CLabel*>(object));
  return nullptr;
}

}  // namespace

CLabel::CLabel() {
  static const bool accessible = [] {
    QAccessible::installFactory(LabelAccessibility);
    return true;
  }();
  (void)accessible;
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  RebuildFont();
  ApplyStyle();
}

CLabel::~CLabel() = default;

void CLabel::Attach(QWidget* staticControl) {
  QWidget* parent = staticControl->parentWidget();
  setParent(parent);
  setGeometry(staticControl->geometry());
  setObjectName(staticControl->objectName());
  setEnabled(staticControl->isEnabled());

  const QVariant text = staticControl->property("windowText");
  if (text.isValid()) {
    m_windowText = text.toString();
  } else if (const auto* label = qobject_cast<const QLabel*>(staticControl)) {
    m_windowText = label->text();
  }
  // Every property the dialog builder gave the control (id, style bits, kind, template index).
  for (const QByteArray& name : staticControl->dynamicPropertyNames())
    setProperty(name.constData(), staticControl->property(name.constData()));
  setProperty("windowText", m_windowText);
  m_style = staticControl->property("winStyle").toUInt();
  m_exStyle = staticControl->property("winExStyle").toUInt();
  // The platform's static control turns kSsSunken into a static edge when it is created.
  if (m_style & kSsSunken) m_exStyle |= kWsExStaticEdge;

  m_logFont = LogFontFromFont(staticControl->font(), ScreenDpiY());
  RebuildFont();

  if (parent) {
    stackUnder(staticControl);
    QWidget::setTabOrder(staticControl, this);
  }
  const bool visible = !staticControl->isHidden();
  // The static gives up its id at once so that the dialog finds the label under it.
  staticControl->setProperty("dlgId", QVariant());
  staticControl->hide();
  staticControl->deleteLater();

  m_attached = true;
  ApplyStyle();
  if (visible) show();
}

CLabel& CLabel::SetFill(ColorRef fill, ColorRef second, bool gradient) {
  // A later look wins over the end of a timed fill.
  m_timedFillTimer.stop();
  m_secondColour = second;
  m_fillColour = fill;
  m_gradient = gradient;
  m_fillBrush.reset();
  if (!gradient) m_fillBrush = fill;
  Repaint();
  return *this;
}

CLabel& CLabel::SetFillFor(ColorRef fill, int milliseconds, ColorRef after) {
  SetFill(fill, 0, false);
  m_timedFillAfter = after;
  m_timedFillTimer.start(milliseconds, this);
  return *this;
}

CLabel& CLabel::SetTextColour(ColorRef colour) {
  m_textColour = colour;
  Repaint();
  return *this;
}

CLabel& CLabel::SetCaption(const std::string& caption) {
  if (!IsWindow()) return *this;
  const QString text = QString::fromStdString(caption);
  const bool changed = text != m_caption;
  m_caption = text;
  Repaint();
  // A screen reader hears the new text (the status line's prompt, a judge's "CAST").
  if (changed && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, m_caption);
    QAccessible::updateAccessibility(&event);
  }
  return *this;
}

CLabel& CLabel::SetBold(bool bold) {
  m_logFont.lfWeight = bold ? kFwBold : kFwNormal;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetFaceName(const std::string& face, std::uint8_t charSet) {
  m_logFont.lfCharSet = charSet;
  m_logFont.SetFaceName(face);
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetUnderline(bool on) {
  m_logFont.lfUnderline = on ? 1 : 0;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetItalic(bool on) {
  m_logFont.lfItalic = on ? 1 : 0;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetPointSize(int points) {
  m_logFont.lfHeight = HeightFromPoints(points, ScreenDpiY());
  m_logFont.lfWidth = 0;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetSunken(bool on) {
  ModifyStyleEx(on ? 0 : kWsExStaticEdge, on ? kWsExStaticEdge : 0);
  update();
  return *this;
}

CLabel& CLabel::SetBorder(bool on) {
  ModifyStyle(on ? 0 : kWsBorder, on ? kWsBorder : 0);
  update();
  return *this;
}

CLabel& CLabel::SetTransparent(bool on) {
  m_transparent = on;
  // The extended style is added either way; only the flag decides how the label paints.
  ModifyStyleEx(0, kWsExTransparent);
  setAttribute(Qt::WA_OpaquePaintEvent, !on);
  Repaint();
  return *this;
}

CLabel& CLabel::FlashText(bool on) {
  StartFlash(on, 1);
  return *this;
}

CLabel& CLabel::FlashFill(bool on) {
  StartFlash(on, 2);
  return *this;
}

void CLabel::StartFlash(bool on, int mode) {
  if (m_flashTimerStarted) m_flashTimer.stop();
  if (on) {
    m_flashPhase = 0;
    m_flashTimerStarted = true;
    m_flashTimer.start(kFlashPeriodMs, this);
    m_flashMode = mode;
  } else {
    // The phase keeps its value and nothing is repainted: the text shows normally from the
    // next paint on.
    m_flashMode = 0;
  }
}

void CLabel::FlashTick() {
  m_flashPhase = m_flashPhase == 0 ? 1 : 0;
  Repaint();
}

CLabel& CLabel::SetLink(bool on, bool notifyParent) {
  SetLinkKind(on ? 1 : 0, notifyParent);
  return *this;
}

CLabel& CLabel::SetMailLink(bool on, bool notifyParent) {
  SetLinkKind(on ? 2 : 0, notifyParent);
  return *this;
}

void CLabel::SetLinkKind(int kind, bool notifyParent) {
  m_linkKind = kind;
  m_notifyParent = notifyParent;
  if (kind != 0) {
    ModifyStyle(0, kSsNotify);
  } else {
    ModifyStyle(kSsNotify, 0);
  }
}

CLabel& CLabel::SetLinkCursor(std::optional<QCursor> cursor) {
  m_linkCursor = std::move(cursor);
  if (m_linkCursor) {
    setCursor(*m_linkCursor);
  } else {
    unsetCursor();
  }
  return *this;
}

CLabel& CLabel::SetHighlight(bool on, bool direction) {
  m_highlight = on;
  m_highlightDirection = direction;
  Repaint();
  return *this;
}

CLabel& CLabel::SetRotation(int degrees, bool rotated) {
  m_logFont.lfEscapement = degrees * 10;
  m_logFont.lfOrientation = degrees * 10;
  m_rotated = rotated;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetHighlightColour(ColorRef colour) {
  m_highlightColour = colour;
  Repaint();
  return *this;
}

CLabel& CLabel::SetLogFont(const LogFont& font) {
  m_logFont = font;
  RebuildFont();
  Repaint();
  return *this;
}

CLabel& CLabel::SetLinkTarget(const std::string& target) {
  m_linkTarget = QString::fromStdString(target);
  return *this;
}

CLabel& CLabel::SetFontExtent(const LogFont& font) {
  m_logFont.lfHeight = font.lfHeight;
  m_logFont.lfWidth = font.lfWidth;
  RebuildFont();
  Repaint();
  return *this;
}

int CLabel::GetCaptionLength() const { return static_cast<int>(m_caption.size()); }

void CLabel::ChangeWindowText(const QString& text) {
  m_windowText = text;
  setProperty("windowText", text);
  update();
}

int CLabel::GetDlgCtrlID() const { return property("dlgId").toInt(); }

QRect CLabel::ClientRect() const { return contentsRect(); }

void CLabel::Repaint() { update(); }

void CLabel::RebuildFont() { m_font = FontFromLogFont(m_logFont); }

void CLabel::ModifyStyle(std::uint32_t remove, std::uint32_t add) {
  m_style = (m_style & ~remove) | add;
  ApplyStyle();
}

void CLabel::ModifyStyleEx(std::uint32_t remove, std::uint32_t add) {
  m_exStyle = (m_exStyle & ~remove) | add;
  ApplyStyle();
}

// Mirrors the style bits into the window: the frame around the client area, and whether the
// label takes the mouse at all (a static without kSsNotify lets clicks through to its parent).
void CLabel::ApplyStyle() {
  const int frame = ((m_style & kWsBorder) ? 1 : 0) + ((m_exStyle & kWsExStaticEdge) ? 1 : 0) +
                    ((m_exStyle & kWsExClientEdge) ? 2 : 0) + ((m_exStyle & kWsExDlgModalFrame) ? 3 : 0);
  setContentsMargins(frame, frame, frame, frame);
  setAttribute(Qt::WA_TransparentForMouseEvents, !(m_style & kSsNotify));
  setProperty("winStyle", m_style);
  setProperty("winExStyle", m_exStyle);
}

void CLabel::TakeWindowTextIfEmpty() {
  if (m_caption.isEmpty()) m_caption = m_windowText;
}

void CLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFrame(painter);
  TakeWindowTextIfEmpty();
  const QRect client = ClientRect();
  if (client.isEmpty()) return;

  if (m_transparent) {
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    PaintClient(painter, client.width(), client.height());
    return;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = client.size() * ratio;
  if (m_buffer.size() != pixels) {
    m_buffer = QImage(pixels, QImage::Format_RGB32);
    m_buffer.setDevicePixelRatio(ratio);
  }
  {
    QPainter surface(&m_buffer);
    PaintClient(surface, client.width(), client.height());
  }
  painter.drawImage(client.topLeft(), m_buffer);
}

namespace {

// One ring of a bevelled edge, one pixel wide: topLeft on the top and left sides, bottomRight on
// the bottom and right; the outline moves one pixel inwards.
void DrawEdgeRing(QPainter& painter, QRect& outline, const QColor& topLeft, const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(outline.topLeft(), outline.topRight());
  painter.drawLine(outline.topLeft(), outline.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(outline.bottomLeft(), outline.bottomRight());
  painter.drawLine(outline.topRight(), outline.bottomRight());
  outline.adjust(1, 1, -1, -1);
}

}  // namespace

// The frame the style bits give the window, from the outside in: the modal dialog frame (a raised
// edge and a face-coloured ring), the border, the static edge, the sunken client edge.
void CLabel::PaintFrame(QPainter& painter) const {
  QRect outline = rect();
  const QPalette& colours = palette();
  if (m_exStyle & kWsExDlgModalFrame) {
    DrawEdgeRing(painter, outline, colours.color(QPalette::Midlight), colours.color(QPalette::Shadow));
    DrawEdgeRing(painter, outline, colours.color(QPalette::Light), colours.color(QPalette::Dark));
    DrawEdgeRing(painter, outline, colours.color(QPalette::Button), colours.color(QPalette::Button));
  }
  if (m_style & kWsBorder) {
    painter.setPen(Qt::black);
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    outline.adjust(1, 1, -1, -1);
  }
  if (m_exStyle & kWsExStaticEdge)
    DrawEdgeRing(painter, outline, colours.color(QPalette::Dark), colours.color(QPalette::Light));
  if (m_exStyle & kWsExClientEdge) {
    DrawEdgeRing(painter, outline, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    DrawEdgeRing(painter, outline, colours.color(QPalette::Shadow), colours.color(QPalette::Midlight));
  }
}

void CLabel::PaintClient(QPainter& surface, int width, int height) const {
  const QString text = m_caption;
  const QRect client(0, 0, width, height);
  surface.setFont(m_font);
  // Text and background come from one source: a label the console gives no colours takes both from
  // its palette (the button face and the window text, as the system colours of a dialog).
  surface.setPen(m_textColour ? ToQColor(*m_textColour) : palette().color(QPalette::WindowText));

  if (!m_transparent) {
    if (m_gradient) {
      GradientFill(surface, client, m_fillColour, m_secondColour, kGradientBands);
    } else {
      surface.fillRect(client, m_fillBrush ? ToQColor(*m_fillBrush) : palette().color(QPalette::Button));
    }
  }

  // In the off phase of a text flash the text takes the fill brush's colour (black without
  // one), so that on a solid fill only the highlight copy stays visible.
  if (m_flashPhase == 0 && m_flashMode == 1) surface.setPen(ToQColor(m_fillBrush.value_or(0)));

  if (m_rotated) {
    // The left end of the baseline sits at the label's centre; the text runs along the
    // escapement, counter-clockwise.
    surface.save();
    surface.translate(width / 2, height / 2);
    surface.rotate(-m_logFont.lfEscapement / 10.0);
    surface.drawText(QPointF(0, 0), text);
    surface.restore();
    return;
  }
  const unsigned format = TextFormatForStyle(m_style, text);
  DrawFormattedText(surface, client, text, format);
  if (m_highlight) {
    surface.setPen(ToQColor(m_highlightColour));
    const int offset = m_highlightDirection ? 1 : -1;
    DrawFormattedText(surface, client.translated(offset, offset), text, format);
  }
}

QImage CLabel::RenderToImage() {
  TakeWindowTextIfEmpty();
  const QRect client = ClientRect();
  if (client.isEmpty()) return QImage();
  QImage image(client.size(), m_transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (m_transparent) image.fill(Qt::transparent);
  QPainter surface(&image);
  PaintClient(surface, client.width(), client.height());
  return image;
}

void CLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  OnLinkClicked();
  event->accept();
}

void CLabel::OnLinkClicked() {
  if (m_notifyParent) {
    emit notify(GetDlgCtrlID(), kLabelLinkNotifyCode);
    return;
  }
  const QString text = WindowText();
  if (m_linkKind == 1) {
    ShellOpen("open", (m_linkTarget.isEmpty() ? text : m_linkTarget).toStdString());
  } else if (m_linkKind == 2) {
    ShellOpen("", (QLatin1String("mailto:") + text).toStdString());
  }
}

void CLabel::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_flashTimer.timerId()) {
    FlashTick();
    return;
  }
  if (event->timerId() == m_timedFillTimer.timerId()) {
    SetFill(m_timedFillAfter, 0, false);
    return;
  }
  QWidget::timerEvent(event);
}

void CLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    // The default background and a text colour never set follow the palette; a colour set stays.
    Repaint();
  }
  QWidget::changeEvent(event);
}

}  // namespace jurex
