// Attaching a label to a static control, the caption rules and which operations repaint at once.
#include <functional>

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPointer>

#include "tests/label/LabelFixture.h"

namespace jurex::label_test {
namespace {

// Attach must keep the static's geometry, visibility, id, style and text, take its place among the
// dialog's children and remove the static.
TEST_F(LabelTest, AttachTakesOverTheStaticControl) {
  QWidget* before = MakeStatic(900, kSsLeft, "before", QRect(0, 0, 10, 10));
  QWidget* control = MakeStatic(1001, kSsCenter | kSsCenterImage, "Judge 1", QRect(12, 34, 208, 107));
  QWidget* after = MakeStatic(902, kSsLeft, "after", QRect(0, 0, 10, 10));
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setWeight(QFont::Light);
  font.setItalic(true);
  control->setFont(font);
  // Becomes null once the static is destroyed, which is how its removal is checked below.
  QPointer<QWidget> watched(control);

  CLabel label;
  EXPECT_FALSE(label.IsWindow());
  label.Attach(control);

  EXPECT_TRUE(label.IsWindow());
  EXPECT_EQ(label.parentWidget(), m_dialog.get());
  EXPECT_EQ(label.geometry(), QRect(12, 34, 208, 107));
  EXPECT_TRUE(label.isVisible());
  EXPECT_EQ(label.GetDlgCtrlID(), 1001);
  EXPECT_EQ(label.GetStyle(), kSsCenter | kSsCenterImage);
  EXPECT_EQ(label.WindowText(), "Judge 1");
  // The style is also available as the winStyle property.
  EXPECT_EQ(label.property("winStyle").toUInt(), kSsCenter | kSsCenterImage);

  // Stacking: between the controls that were before and after the static.
  const QObjectList& children = m_dialog->children();
  // Dialog child order is the stacking order; the label takes the static's slot between its
  // neighbours.
  EXPECT_LT(children.indexOf(before), children.indexOf(&label));
  EXPECT_LT(children.indexOf(&label), children.indexOf(after));

  // Only the label carries the id now, and the static goes away.
  int carriers = 0;
  // Exactly one widget may carry dlgId 1001, so a lookup by id finds the label and not the old
  // static.
  for (QWidget* child : m_dialog->findChildren<QWidget*>())
    if (child->property("dlgId").toInt() == 1001) ++carriers;
  EXPECT_EQ(carriers, 1);
  // The static goes away through a deferred delete, so posted deletions are flushed before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());

  const LogFont& logFont = label.GetLogFont();
  // A pixel size of 13 becomes the negative height -13, and QFont::Light is read as weight 300.
  EXPECT_EQ(logFont.lfHeight, -13);
  EXPECT_EQ(logFont.lfWeight, 300);
  EXPECT_EQ(logFont.lfItalic, 1);
  EXPECT_EQ(logFont.FaceName(), "DejaVu Sans");
}

TEST_F(LabelTest, TemplatePointSizeBecomesCharacterHeightAtScreenResolution) {
  QWidget* control = MakeStatic(1001, kSsLeft, "x", QRect(0, 0, 50, 20));
  QFont font("MS Shell Dlg");
  font.setPointSize(8);
  control->setFont(font);
  CLabel label;
  label.Attach(control);
  // A font given in points is converted using the screen's vertical DPI, the same calculation
  // HeightFromPoints performs.
  EXPECT_EQ(label.GetLogFont().lfHeight, HeightFromPoints(8, ScreenDpiY()));
  EXPECT_EQ(label.GetLogFont().FaceName(), "MS Shell Dlg");
}

TEST_F(LabelTest, SunkenStaticGetsAFrameAroundTheClientArea) {
  CLabel label;
  label.Attach(MakeStatic(1001, kSsCenter | kSsSunken | kWsBorder, "", QRect(0, 0, 100, 50)));
  EXPECT_TRUE(label.GetExStyle() & kWsExStaticEdge);
  // Sunken adds a 2-pixel edge, so 100x50 leaves a 96x46 client area at (2,2); border alone leaves
  // 1 pixel on each side, giving 98x48.
  EXPECT_EQ(label.ClientRect(), QRect(2, 2, 96, 46));
  EXPECT_EQ(label.RenderToImage().size(), QSize(96, 46));

  // The setters return the label, so calls can be chained.
  label.SetSunken(false).SetBorder(false);
  EXPECT_EQ(label.ClientRect(), QRect(0, 0, 100, 50));
  label.SetBorder(true);
  EXPECT_EQ(label.ClientRect(), QRect(1, 1, 98, 48));
  EXPECT_TRUE(label.GetStyle() & kWsBorder);
}

// A caption set before Attach is thrown away, not kept for later.
TEST_F(LabelTest, CaptionBeforeAttachingIsNotStored) {
  CLabel label;
  label.SetCaption("early");
  EXPECT_EQ(label.GetCaptionLength(), 0);
  label.Attach(MakeStatic(1001, kSsLeft, "", QRect(0, 0, 50, 20)));
  EXPECT_EQ(label.GetCaptionLength(), 0);
  EXPECT_EQ(label.Caption(), "");
  label.SetCaption("later");
  EXPECT_EQ(label.GetCaptionLength(), 5);
}

TEST_F(LabelTest, EmptyCaptionTakesTheWindowTextAtTheNextPaintAndKeepsIt) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "AB", QRect(0, 0, 120, 40));
  // Hidden so that no paint fills in the caption before RenderToImage runs.
  label.hide();  // no paint happens until the test renders
  label.SetCaption("");
  EXPECT_EQ(label.GetCaptionLength(), 0);  // the window text is not consulted

  const QImage first = label.RenderToImage();
  EXPECT_EQ(label.Caption(), "AB");
  EXPECT_EQ(label.GetCaptionLength(), 2);
  EXPECT_GT(CountColour(first, kWhite), 0);

  // Once the caption is taken, a later window-text change alters neither the caption nor the
  // rendered image.
  label.ChangeWindowText("Something else");
  EXPECT_EQ(label.RenderToImage(), first);
  EXPECT_EQ(label.Caption(), "AB");

  // An emptied caption takes the window text in force at the next paint.
  label.SetCaption("");
  label.RenderToImage();
  EXPECT_EQ(label.Caption(), "Something else");
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets the paint event go on to the widget.
    return false;
  }
};

TEST_F(LabelTest, PropertyOperationsRepaintOnceTheHandlerReturnsAndOthersDoNot) {
  CLabel& label = MakeLabel(kSsCenter, "text", QRect(0, 0, 80, 30));
  LogFont font = CrispFont(-12);
  struct Case {
    const char* name;
    std::function<void(CLabel&)> operation;
    bool repaints;
  };
  // Font, colour, caption and layout setters each schedule one repaint; the flash and link
  // operations schedule none.
  const Case cases[] = {
      {"SetFill", [](CLabel& l) { l.SetFill(kPanelGreen); }, true},
      {"SetFill gradient", [](CLabel& l) { l.SetFill(kBlack, kWhite, true); }, true},
      {"SetTextColour", [](CLabel& l) { l.SetTextColour(kBlack); }, true},
      {"SetCaption", [](CLabel& l) { l.SetCaption("x"); }, true},
      {"SetBold", [](CLabel& l) { l.SetBold(true); }, true},
      {"SetFaceName", [](CLabel& l) { l.SetFaceName("Arial", 0); }, true},
      {"SetUnderline", [](CLabel& l) { l.SetUnderline(true); }, true},
      {"SetItalic", [](CLabel& l) { l.SetItalic(true); }, true},
      {"SetPointSize", [](CLabel& l) { l.SetPointSize(10); }, true},
      {"SetTransparent", [](CLabel& l) { l.SetTransparent(false); }, true},
      {"SetHighlight", [](CLabel& l) { l.SetHighlight(true, false); }, true},
      {"SetRotation", [](CLabel& l) { l.SetRotation(0, false); }, true},
      {"SetHighlightColour", [](CLabel& l) { l.SetHighlightColour(kBlack); }, true},
      {"SetLogFont", [font](CLabel& l) { l.SetLogFont(font); }, true},
      {"SetFontExtent", [font](CLabel& l) { l.SetFontExtent(font); }, true},
      {"FlashText", [](CLabel& l) { l.FlashText(true); }, false},
      {"FlashText off", [](CLabel& l) { l.FlashText(false); }, false},
      {"FlashFill", [](CLabel& l) { l.FlashFill(true); }, false},
      {"SetLink", [](CLabel& l) { l.SetLink(true, false); }, false},
      {"SetMailLink", [](CLabel& l) { l.SetMailLink(false, false); }, false},
      {"SetLinkCursor", [](CLabel& l) { l.SetLinkCursor(QCursor(Qt::PointingHandCursor)); }, false},
      {"SetLinkTarget", [](CLabel& l) { l.SetLinkTarget("https://example.org/"); }, false},
  };
  for (const Case& c : cases) {
    // A new counter for each case, destroyed at the end of the iteration.
    PaintCounter counter(label);
    c.operation(label);
    // No paint happens during the call itself; the repaint arrives only when the event loop runs.
    EXPECT_EQ(counter.paints, 0) << c.name;
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, c.repaints ? 1 : 0) << c.name;
  }

  // A whole chain of operations, as a panel takes a look, paints once.
  PaintCounter counter(label);
  // Six chained setters lead to a single paint, so their repaint requests are merged.
  label.SetFill(kPanelGrey).SetBold(false).SetPointSize(11).SetTextColour(kBlack).SetHighlight(false, false).SetCaption("");
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace jurex::label_test
