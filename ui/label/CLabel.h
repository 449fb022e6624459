#pragma once
// CLabel: the owner-drawn text panel of the whole user interface. It keeps its own colours, font
// description, optional horizontal gradient, optional one-pixel highlight copy of the text,
// optional rotation, a flashing mode on a 500 ms timer, a fill shown for a set time, and an optional
// web or e-mail link.
//
// A label is a member of its dialog and starts without a window: Attach takes over a static
// control built from the dialog template (same parent, geometry, stacking and tab position, the
// control's id, style bits, window text and font), and only then do the operations act on a
// window. Every colour, text and font operation asks for a repaint, which the event loop does as
// soon as the handler running returns, once for all the changes made meanwhile: a chain of
// operations that puts a panel into a look paints it once, and a flood of keys never queues more
// paints than there are labels. Painting composes the client area in an off-screen image and
// copies it in one go.
#include <cstdint>
#include <optional>
#include <string>

#include <QBasicTimer>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "core/Label.h"
#include "core/LogFont.h"
#include "core/Types.h"

namespace jurex {

// Notification code a link label sends its parent instead of opening its link (WM_APP + 0x200).
constexpr int kLabelLinkNotifyCode = 0x8200;

class CLabel : public QWidget, public ILabel {
  Q_OBJECT

 public:
  CLabel();
  ~CLabel() override;

  // Takes over the static control: parent, geometry, stacking and tab position, visibility,
  // every dynamic property ("dlgId", "winStyle", "winExStyle", "windowText" and the builder's
  // others), and the control's font as the font description. The static is hidden, loses its id and is deleted later. kSsSunken
  // gives the label the static edge that the platform's static control would have.
  void Attach(QWidget* staticControl);
  bool IsWindow() const { return m_attached; }

  // ILabel
  CLabel& SetFill(ColorRef fill, ColorRef second = 0, bool gradient = false) override;
  // Runs on a single-shot timer of its own; SetFill stops it.
  CLabel& SetFillFor(ColorRef fill, int milliseconds, ColorRef after) override;
  CLabel& SetTextColour(ColorRef colour) override;
  CLabel& SetCaption(const std::string& caption) override;
  CLabel& SetBold(bool bold) override;
  CLabel& SetFaceName(const std::string& face, std::uint8_t charSet) override;
  CLabel& SetPointSize(int points) override;
  CLabel& FlashText(bool on) override;
  CLabel& SetHighlight(bool on, bool direction) override;
  CLabel& SetHighlightColour(ColorRef colour) override;
  CLabel& SetLogFont(const LogFont& font) override;
  CLabel& SetFontExtent(const LogFont& font) override;
  int GetCaptionLength() const override;

  CLabel& SetUnderline(bool on);
  CLabel& SetItalic(bool on);
  // Frame: a one-pixel sunken edge (kWsExStaticEdge) and a one-pixel border (kWsBorder) around
  // the client area.
  CLabel& SetSunken(bool on);
  CLabel& SetBorder(bool on);
  // A transparent label paints no background and draws its text over the parent's painting.
  CLabel& SetTransparent(bool on);
  CLabel& FlashFill(bool on);
  // A link label receives mouse clicks (kSsNotify). With notifyParent a click emits
  // notify(id, kLabelLinkNotifyCode) and opens nothing.
  CLabel& SetLink(bool on, bool notifyParent);
  CLabel& SetMailLink(bool on, bool notifyParent);
  // Cursor shown over the label while it receives the mouse; nullopt: the default cursor.
  CLabel& SetLinkCursor(std::optional<QCursor> cursor);
  CLabel& SetRotation(int degrees, bool rotated);
  CLabel& SetLinkTarget(const std::string& target);

  // The window's own text (what a link opens, and what an empty caption takes at the next paint).
  QString WindowText() const { return m_windowText; }
  void ChangeWindowText(const QString& text);

  QString Caption() const { return m_caption; }
  bool IsLink() const { return m_linkKind != 0; }
  const LogFont& GetLogFont() const { return m_logFont; }
  const QFont& GetFont() const { return m_font; }
  std::uint32_t GetStyle() const { return m_style; }
  std::uint32_t GetExStyle() const { return m_exStyle; }
  int GetDlgCtrlID() const;
  // The client area: the widget less the frame of kWsBorder (1 pixel), kWsExStaticEdge (1),
  // kWsExClientEdge (2) and kWsExDlgModalFrame (3).
  QRect ClientRect() const;

  // Flashing state: mode 0 none, 1 text, 2 fill; phase 0 is the off phase.
  int FlashMode() const { return m_flashMode; }
  int FlashPhase() const { return m_flashPhase; }
  bool FlashTimerActive() const { return m_flashTimer.isActive(); }
  // One tick of the flash timer: toggles the phase and repaints.
  void FlashTick();
  // The fill as SetFill or SetFillFor set it last, and whether a timed fill is still running.
  ColorRef Fill() const { return m_fillColour; }
  bool TimedFillActive() const { return m_timedFillTimer.isActive(); }

  // Runs the label's paint routine into an image of the client area's size, as it would be
  // copied to the screen (a transparent label leaves the image transparent where it draws
  // nothing). Like a real paint it fills an empty caption from the window text.
  QImage RenderToImage();

 signals:
  // The click of a link label set to notify its parent: the label's control id and
  // kLabelLinkNotifyCode.
  void notify(int id, int code);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Repaint();
  void RebuildFont();
  void StartFlash(bool on, int mode);
  void SetLinkKind(int kind, bool notifyParent);
  void ModifyStyle(std::uint32_t remove, std::uint32_t add);
  void ModifyStyleEx(std::uint32_t remove, std::uint32_t add);
  void ApplyStyle();
  void TakeWindowTextIfEmpty();
  void PaintClient(QPainter& surface, int width, int height) const;
  void PaintFrame(QPainter& painter) const;
  void OnLinkClicked();

  std::optional<ColorRef> m_textColour;  // none: the palette's window text
  ColorRef m_highlightColour = kWhite;
  std::optional<ColorRef> m_fillBrush;  // colour of the solid fill brush, when there is one
  LogFont m_logFont;
  QFont m_font;
  int m_flashPhase = 0;
  bool m_flashTimerStarted = false;
  int m_linkKind = 0;  // 0 none, 1 web, 2 e-mail
  bool m_transparent = false;
  bool m_highlight = false;
  bool m_notifyParent = false;
  bool m_rotated = false;
  int m_flashMode = 0;
  std::optional<QCursor> m_linkCursor;
  bool m_highlightDirection = false;
  bool m_gradient = false;
  ColorRef m_secondColour = 0;
  ColorRef m_fillColour = 0;
  QString m_linkTarget;
  QString m_caption;

  bool m_attached = false;
  QString m_windowText;
  std::uint32_t m_style = 0;
  std::uint32_t m_exStyle = 0;
  QBasicTimer m_flashTimer;
  QBasicTimer m_timedFillTimer;
  ColorRef m_timedFillAfter = 0;
  QImage m_buffer;
};

}  // namespace jurex
