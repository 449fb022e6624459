// Link labels: what a click opens through the shell, the notify-parent mode, the cursor, and
// labels that let clicks through to their parent.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QSignalSpy>

#include "platform/Shell.h"
#include "tests/label/LabelFixture.h"

namespace jurex::label_test {
namespace {

using ShellCall = std::pair<std::string, std::string>;

// The hook records every shell open as a verb and target pair instead of opening it. m_calls is
// declared first so that it is built before the hook and outlives it.
class LinkTest : public LabelTest {
 protected:
  std::vector<ShellCall> m_calls;
  ScopedShellOpenHook m_hook{[this](const std::string& verb, const std::string& target) {
    m_calls.emplace_back(verb, target);
  }};
};

// A web link opens with the verb "open" and uses the window text unless a target is set. A mail
// link uses an empty verb, prepends "mailto:" to the window text and ignores the target. The
// caption never takes part.
TEST_F(LinkTest, ClickOpensTheTargetThroughTheShell) {
  struct Case {
    const char* name;
    std::function<void(CLabel&)> setUp;
    ShellCall expected;
  };
  const Case cases[] = {
      {"web link opens the window text", [](CLabel& l) { l.SetLink(true, false); },
       {"open", "www.example.org"}},
      {"web link opens its target", [](CLabel& l) { l.SetLink(true, false).SetLinkTarget("https://target.example/"); },
       {"open", "https://target.example/"}},
      {"e-mail link ignores the target",
       [](CLabel& l) { l.SetMailLink(true, false).SetLinkTarget("https://target.example/"); },
       {"", "mailto:www.example.org"}},
  };
  for (const Case& c : cases) {
    m_calls.clear();
    CLabel& label = MakeLabel(kSsLeft, "www.example.org", QRect(0, 0, 150, 30));
    label.SetCaption("Shown caption");
    c.setUp(label);
    EXPECT_TRUE(label.GetStyle() & kSsNotify) << c.name;
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(m_calls.size(), 1u) << c.name;
    EXPECT_EQ(m_calls[0], c.expected) << c.name;
  }
}

// In notify-parent mode a click on either kind emits notify with the control id and 0x8200, and
// nothing is opened.
TEST_F(LinkTest, NotifyParentSendsTheCodeAndOpensNothing) {
  for (const bool mail : {false, true}) {
    CLabel& label = MakeLabel(kSsLeft, "someone@example.org", QRect(0, 0, 150, 30), 1036);
    if (mail) {
      label.SetMailLink(true, true);
    } else {
      label.SetLink(true, true);
    }
    QSignalSpy spy(&label, &CLabel::notify);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1036);
    EXPECT_EQ(spy[0][1].toInt(), 0x8200);
    EXPECT_TRUE(m_calls.empty());
  }
}

TEST_F(LinkTest, OtherButtonsAndNonLinksOpenNothing) {
  CLabel& link = MakeLabel(kSsLeft, "www.example.org", QRect(0, 0, 150, 30), 1030);
  link.SetLink(true, false);
  QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_TRUE(m_calls.empty());

  // Turning the link off removes kSsNotify: the label no longer takes the mouse, so even the
  // notify flag that stays set sends nothing.
  link.SetLink(false, true);
  EXPECT_FALSE(link.GetStyle() & kSsNotify);
  QSignalSpy spy(&link, &CLabel::notify);
  // The click goes to the top-level window at (10, 10), which lies inside the label placed at the
  // dialog's origin, so it reaches the label only if the label takes the mouse.
  QTest::mouseClick(m_dialog->window()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(m_calls.empty());
  // The same click on a link label does arrive.
  link.SetLink(true, true);
  QTest::mouseClick(m_dialog->window()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(LinkTest, LinkCursorShowsOnlyOnceSet) {
  CLabel& label = MakeLabel(kSsLeft, "www.example.org", QRect(0, 0, 150, 30));
  label.SetLink(true, false);
  // Making a label a link does not set a cursor, and passing nullopt unsets the cursor again.
  EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
  label.SetLinkCursor(QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  label.SetLinkCursor(std::nullopt);
  EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace jurex::label_test
