/*
 * Shows the console's modal prompts (message boxes, save and open file dialogs) through Qt, and
 * wraps whichever prompts are installed in a guard that every caller reaches through Prompts().
 * The guard counts each prompt as open while it runs and logs it with its answer. It also reopens
 * the save dialog while the chosen name cannot take the backup suffix. The showing itself is
 * delegated to the installed prompts or, when none are installed, to one shared Qt instance.
 * FillMessageBox turns the console's framed texts and MB-style type bits into a QMessageBox, and
 * ToQtNameFilter turns Windows-style filters into Qt's form.
 */
#include "platform/Prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "core/Texts.h"
#include "core/Types.h"
#include "platform/FileNames.h"
#include "platform/LogCategories.h"

namespace jurex {
namespace {

// The paragraphs of a framed text, each with its lines joined by a blank.
QStringList Paragraphs(const QString& text) {
  // Blank lines end a paragraph, and a run of them gives no empty paragraph: "\n  A  \n  B  \n\n
  // C  \n" gives "A B" and "C".
  QStringList paragraphs;
  QString current;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) {
      if (!current.isEmpty()) paragraphs << current;
      current.clear();
    } else {
      current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    }
  }
  // The last paragraph has no blank line after it when the text ends without one.
  if (!current.isEmpty()) paragraphs << current;
  return paragraphs;
}

// "--input=evdev" with non-breaking hyphens, so that a line never breaks inside an option.
QString KeepOptionsWhole(QString text) {
  static const QRegularExpression option(QStringLiteral("--[A-Za-z][A-Za-z0-9=_-]*"));
  QRegularExpressionMatchIterator it = option.globalMatch(text);
  QList<QRegularExpressionMatch> matches;
  while (it.hasNext()) matches << it.next();
  // Walks the matches from last to first, so each replacement leaves the start offsets of the
  // earlier matches where they were; the hyphen and U+2011 are one character each in any case.
  for (auto m = matches.crbegin(); m != matches.crend(); ++m) {
    QString whole = m->captured();
    whole.replace(QLatin1Char('-'), QChar(0x2011));
    text.replace(m->capturedStart(), m->capturedLength(), whole);
  }
  return text;
}

// A box whose window is not on the screen yet (the restore question, the keyboard source's notice
// before the main window opens) opens centred on the screen where that window will open, not
// over the place the unshown window has.
void CentreBeforeItsWindow(QMessageBox& box, const QWidget* owner) {
  // A visible owner already places the box over itself.
  if (owner && owner->isVisible()) return;
  const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The box has no size before it is shown; adjusting it first lets the centring use its real
  // frame.
  box.adjustSize();
  QRect frame(QPoint(), box.size());
  frame.moveCenter(screen->availableGeometry().center());
  box.move(frame.topLeft());
}

class QtPrompts : public IPrompts {
 public:
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type) override {
    QMessageBox box(owner);
    FillMessageBox(box, text, caption, type);
    CentreBeforeItsWindow(box, owner);
    const int answer = box.exec();
    // Only a Yes/No box has an answer to report, and Escape gives No through the escape button;
    // any other box reports OK however it was closed.
    if ((type & 0x0F) == kMbYesNo) return answer == QMessageBox::Yes ? kIdYes : kIdNo;
    return kIdOk;
  }

  std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget* owner, const SaveFileRequest& request) override {
    QFileDialog dialog(owner, QString::fromStdString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(ToQtNameFilter(request.filter)));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // Qt's option is the inverse of the request's flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An empty selection after acceptance is treated as a cancel.
    if (files.isEmpty()) return std::nullopt;
    const QFileInfo info(files.first());
    return SaveFileChoice{info.absoluteFilePath().toStdString(),
                          info.fileName().toStdString()};
  }

  std::optional<std::string> ShowOpenDialog(QWidget* owner, const OpenRequest& request) override {
    QFileDialog dialog(owner, QString::fromStdString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (request.folder) {
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter(QString::fromStdString(ToQtNameFilter(request.filter)));
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QFileInfo(files.first()).absoluteFilePath().toStdString();
  }
};

QtPrompts& QtPromptsInstance() {
  // Built on first use and shared by every caller while no prompts are installed.
  static QtPrompts prompts;
  return prompts;
}

// Installed prompts, not owned here; null means the Qt ones.
IPrompts* g_prompts = nullptr;
// Number of prompts and PromptScopes alive now; PromptOpen reads it.
int g_openPrompts = 0;

IPrompts& Installed() { return g_prompts ? *g_prompts : QtPromptsInstance(); }

std::string NameTooLongCaption() { return Tr("Prompts", "File Name Too Long"); }

std::string NameTooLongText(const std::string& suffix) {
  return Arg(Tr("Prompts",
                "\n  This file name is too long.  \n"
                "  A backup copy is kept beside the file, with \"%1\" added to its name,  \n"
                "  and that name would not fit in the folder.  \n\n"
                "  Please choose a shorter name.  \n\n"),
             {suffix});
}

// The log takes every box as it opens (a box still open when the program dies is there too) and
// the answer to every question.
void LogMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  const QString line = QStringLiteral("Message box \"%1\": %2")
                            .arg(QString::fromStdString(caption), QString::fromStdString(text).simplified());
  // Error and warning boxes go to the log as warnings, every other box as information.
  if ((type & 0xF0) == kMbIconError || (type & 0xF0) == kMbIconWarning) {
    qCWarning(lcPrompts).noquote() << line;
  } else {
    qCInfo(lcPrompts).noquote() << line;
  }
}

// What Prompts() hands out: the installed prompts, counted while open, with the name check; each
// prompt and its answer go to the log.
class GuardedPrompts : public IPrompts {
 public:
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type) override {
    // Counted from before the log line until the answer is back, so PromptOpen stays true
    // throughout the modal loop.
    const PromptScope open;
    LogMessageBox(text, caption, type);
    const int answer = Installed().ShowMessageBox(owner, text, caption, type);
    if ((type & 0x0F) == kMbYesNo)
      qCInfo(lcPrompts).noquote() << QStringLiteral("Answered %1 to \"%2\"")
                                         .arg(answer == kIdYes ? "Yes" : "No", QString::fromStdString(caption));
    return answer;
  }

  std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget* owner, const SaveFileRequest& request) override {
    const PromptScope open;
    // Repeats until the operator cancels or picks a name that can take the backup suffix.
    for (;;) {
      std::optional<SaveFileChoice> choice = Installed().ShowSaveFileDialog(owner, request);
      if (!choice) {
        qCInfo(lcPrompts).noquote()
            << QStringLiteral("File dialog \"%1\": cancelled").arg(QString::fromStdString(request.title));
        return choice;
      }
      qCInfo(lcPrompts).noquote()
          << QStringLiteral("File dialog \"%1\": chose %2")
                 .arg(QString::fromStdString(request.title), QString::fromStdString(choice->path));
      if (request.backupSuffix.empty() || NameTakesSuffix(choice->path, request.backupSuffix)) return choice;
      // The notice bypasses this class's ShowMessageBox, so it is logged here by hand; the scope
      // above already counts it as open.
      LogMessageBox(NameTooLongText(request.backupSuffix), NameTooLongCaption(), kMbOk | kMbIconWarning);
      Installed().ShowMessageBox(owner, NameTooLongText(request.backupSuffix), NameTooLongCaption(),
                                 kMbOk | kMbIconWarning);
    }
  }

  std::optional<std::string> ShowOpenDialog(QWidget* owner, const OpenRequest& request) override {
    const PromptScope open;
    return Installed().ShowOpenDialog(owner, request);
  }
};

}  // namespace

void FillMessageBox(QMessageBox& box, const std::string& text, const std::string& caption, unsigned type) {
  box.setWindowTitle(QString::fromStdString(caption));
  const QStringList paragraphs = Paragraphs(QString::fromStdString(text));
  // Plain text, so characters that look like markup in a message show as they are.
  box.setTextFormat(Qt::PlainText);
  box.setText(paragraphs.isEmpty() ? QString() : KeepOptionsWhole(paragraphs.first()));
  // Later paragraphs stay apart as blocks separated by a blank line in the informative text.
  if (paragraphs.size() > 1) box.setInformativeText(KeepOptionsWhole(paragraphs.mid(1).join(QStringLiteral("\n\n"))));
  // Bits 4 to 7 of type choose the icon and bits 0 to 3 the buttons; any other icon value shows
  // none.
  switch (type & 0xF0) {
    case kMbIconError: box.setIcon(QMessageBox::Critical); break;
    case kMbIconQuestion: box.setIcon(QMessageBox::Question); break;
    case kMbIconWarning: box.setIcon(QMessageBox::Warning); break;
    case kMbIconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  if ((type & 0x0F) == kMbYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
}

// Callers always get the guard; the installed prompts are looked up on each call, so SetPrompts
// takes effect from the next prompt.
IPrompts& Prompts() {
  static GuardedPrompts guarded;
  return guarded;
}

bool PromptOpen() { return g_openPrompts > 0; }

PromptScope::PromptScope() { ++g_openPrompts; }
PromptScope::~PromptScope() { --g_openPrompts; }

void SetPrompts(IPrompts* prompts) { g_prompts = prompts; }

std::string ToQtNameFilter(const std::string& windowsFilter) {
  // Pairs of (name, pattern) separated by '|', ended by an empty pair.
  std::string result;
  std::size_t pos = 0;
  while (pos < windowsFilter.size()) {
    const std::size_t nameEnd = windowsFilter.find('|', pos);
    // A missing '|' or an empty name ends the list; this is how the closing "||" stops it.
    if (nameEnd == std::string::npos || nameEnd == pos) break;
    const std::size_t patternEnd = windowsFilter.find('|', nameEnd + 1);
    const std::string name = windowsFilter.substr(pos, nameEnd - pos);
    const std::string pattern = windowsFilter.substr(
        nameEnd + 1, (patternEnd == std::string::npos ? windowsFilter.size() : patternEnd) - nameEnd - 1);
    if (!result.empty()) result += ";;";
    // Qt reads the patterns from the parentheses of the name; keep the visible name as it is
    // when it already shows the pattern, else add it.
    if (name.find('(') != std::string::npos) {
      // "CSV files (*.csv)|*.csv|All files (*.*)|*.*||" gives "CSV files (*.csv);;All files
      // (*.*)", while "Text|*.txt||" gives "Text (*.txt)".
      result += name;
    } else {
      result += name + " (" + pattern + ")";
    }
    if (patternEnd == std::string::npos) break;
    pos = patternEnd + 1;
  }
  return result;
}

}  // namespace jurex
