#include "app/SplashDialog.h"

#include <QPainter>
#include <QPaintEvent>

#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/label/FixedPalette.h"

namespace jurex {

namespace {
constexpr ColorRef kLinkBlue = 0xC00000;  // red 0, green 0, blue 192
}

CSplashDialog::CSplashDialog(QWidget* parent) : QDialog(parent) {
  if (const DialogTemplate* t = FindDialogTemplate(IDD_SPLASH)) {
    BuildDialog(*this, *t);
    // The links keep the maker's blue: the whole box keeps the light colours it goes with.
    setPalette(FixedLightPalette());
    // A popup with a thin border and no caption bar: frameless, the border is drawn by paintEvent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ConnectCommands(*this, [this](int id) { OnCommand(id); });
    m_built = true;
  }
  m_timer.setInterval(kSplashTimerMs);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &CSplashDialog::OnTimer);
}

CSplashDialog::~CSplashDialog() = default;

int CSplashDialog::DoModal() {
  if (!m_built || !OnInitDialog()) return -1;
  return exec();
}

void CSplashDialog::DoDataExchange() {
  m_title.Attach(GetDlgItem(*this, IDC_SPLASH_TITLE));
  m_company.Attach(GetDlgItem(*this, IDC_SPLASH_COMPANY));
  m_slogan.Attach(GetDlgItem(*this, IDC_SPLASH_SLOGAN));
  m_web.Attach(GetDlgItem(*this, IDC_SPLASH_WEB));
}

bool CSplashDialog::OnInitDialog() {
  DoDataExchange();
  m_title.SetFaceName("Verdana", kAnsiCharset).SetPointSize(14);
  m_company.SetFaceName("Verdana", kAnsiCharset).SetPointSize(12);
  m_slogan.SetFaceName("Arial", kAnsiCharset).SetPointSize(12).SetBold(false);
  m_web.SetFaceName("Arial", kAnsiCharset)
      .SetPointSize(10)
      .SetBold(true)
      .SetTextColour(kLinkBlue)
      .SetUnderline(true)
      .SetLink(true, false)
      .SetLinkCursor(QCursor(Qt::PointingHandCursor));
  m_timer.start();
  return true;
}

void CSplashDialog::OnCommand(int id) {
  if (id == IDC_SPLASH_OK) done(kIdOk);
}

void CSplashDialog::done(int result) {
  // The timer ends with the dialog: no late tick reaches a dialog that has already ended.
  m_timer.stop();
  QDialog::done(result);
}

void CSplashDialog::OnTimer() { done(kIdCancel); }

void CSplashDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CSplashDialog::reject() { done(kIdCancel); }

}  // namespace jurex
