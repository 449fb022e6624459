#pragma once
// An outside view of the console for end-to-end runs: with JUREX_TRACE_CAPTIONS set in the
// environment, every new text that a watched label shows is written to stderr as one line,
// "<name>: <text>" (line breaks in the text written as "\n"). Each caption a label paints is
// reported once, in order; a caption replaced before the label was painted again never showed and
// is not reported.
#include <QObject>
#include <QString>

namespace jurex {

class CLabel;

class CaptionTrace : public QObject {
  Q_OBJECT
 public:
  // True when the environment asks for the trace.
  static bool Enabled();

  // Reports the captions that label paints, under name; the trace belongs to the label.
  static void Watch(CLabel& label, const char* name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CaptionTrace(CLabel& label, const char* name);

  CLabel& m_label;
  QString m_name;
  QString m_last;
  bool m_reported = false;
};

}  // namespace jurex
