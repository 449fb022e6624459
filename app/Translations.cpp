/*
 * Installs translators on an application and routes the core's texts through them. Load tries each
 * folder in turn and keeps the first translator that loads, owned by the application; if none
 * loads, it is deleted. InstallTranslations loads the English catalogue, Qt's base catalogue and,
 * for any other desktop language, the local catalogue. It then calls TranslateCoreTexts, which
 * hooks the core to QCoreApplication::translate.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/Texts.h"

namespace jurex {
namespace {

// Where the console's .qm files are: installed, or in the build.
QStringList Folders() {
  const QDir bin(QCoreApplication::applicationDirPath());
  return {bin.filePath(QStringLiteral("../share/jurex/translations")), bin.filePath(QStringLiteral("../translations"))};
}

void Load(QCoreApplication& application, const QLocale& locale, const QString& name, const QStringList& folders) {
  auto* translator = new QTranslator(&application);
  for (const QString& folder : folders) {
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
  }
  delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& application) {
  const QLocale locale;
  // Installed later, searched first: the desktop's language before the English plurals.
  Load(application, QLocale(QLocale::English), QStringLiteral("jurex"), Folders());
  Load(application, locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  // English and C desktops skip this, as the English catalogue already loaded covers them.
  if (locale.language() != QLocale::English && locale.language() != QLocale::C)
    Load(application, locale, QStringLiteral("jurex"), Folders());
  TranslateCoreTexts();
}

void TranslateCoreTexts() {
  SetTranslator([](const char* context, const char* text, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
  });
}

}  // namespace jurex
