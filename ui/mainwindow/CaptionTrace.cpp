/*
 * Reports label captions to stderr from an event filter: Watch creates a trace parented to the
 * label, which therefore owns it, and on each paint the trace prints the caption only the first
 * time or when it differs from the last printed.
 */
#include "ui/mainwindow/CaptionTrace.h"

#include <cstdio>

#include <QEvent>

#include "ui/label/CLabel.h"

namespace jurex {

bool CaptionTrace::Enabled() { return !qEnvironmentVariableIsEmpty("JUREX_TRACE_CAPTIONS"); }

void CaptionTrace::Watch(CLabel& label, const char* name) { new CaptionTrace(label, name); }

CaptionTrace::CaptionTrace(CLabel& label, const char* name) : QObject(&label), m_label(label), m_name(name) {
  label.installEventFilter(this);
}

bool CaptionTrace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_label && event->type() == QEvent::Paint) {
    const QString caption = m_label.Caption();
    if (!m_reported || caption != m_last) {
      m_reported = true;
      m_last = caption;
      QString line = m_name + QStringLiteral(": ") + caption;
      line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
      std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
      std::fflush(stderr);
    }
  }
  // Passes the event on, so the label still paints.
  return QObject::eventFilter(watched, event);
}

}  // namespace jurex
