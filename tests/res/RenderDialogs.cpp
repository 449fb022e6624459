// Shows each built dialog on the X display and captures the screen with ImageMagick's
// "import", for looking at the result: res_render_dialogs OUTDIR.
// Writes OUTDIR/res_<template id>.png for templates 100, 102, 141 and 142.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"

namespace {

void Pump(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  int failures = 0;
  for (int id : {jurex::IDD_ABOUTBOX, jurex::IDD_JUREX_DIALOG, jurex::IDD_SPLASH,
                 jurex::IDD_STARTUP_OPTIONS}) {
    QDialog dialog;
    jurex::BuildDialog(dialog, *jurex::FindDialogTemplate(id));
    dialog.move(20, 20);
    dialog.show();
    Pump(700);
    const QString file = QStringLiteral("%1/res_%2.png").arg(outDir).arg(id);
    const int rc = QProcess::execute(QStringLiteral("import"),
                                     {QStringLiteral("-window"), QStringLiteral("root"), file});
    std::printf("%d: %dx%d at %d,%d -> %s (import %d)\n", id, dialog.width(), dialog.height(),
                dialog.x(), dialog.y(), qPrintable(file), rc);
    if (rc != 0) ++failures;
    dialog.hide();
    Pump(200);
  }
  return failures == 0 ? 0 : 1;
}
