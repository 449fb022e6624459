#pragma once
// The console in the desktop's language: Qt's own texts (the Yes and No of its boxes, its file
// dialog, the command line's errors) from Qt's translations, the console's from its own, which are
// installed with it (share/jurex/translations beside the program's bin folder; translations beside
// it in a build). English plurals come from the console's English translation, which is loaded
// first; without a translation for the desktop's language, the texts stay English.
class QCoreApplication;

namespace jurex {

// Installs the translators on the application (they live as long as it does) and hands the core
// its translation hook.
void InstallTranslations(QCoreApplication& application);
// Hands the core's texts to Qt's translators (InstallTranslations does it too).
void TranslateCoreTexts();

}  // namespace jurex
