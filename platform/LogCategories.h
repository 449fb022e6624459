#pragma once
// The categories of the console's log lines. Each writes info, warnings and errors by default;
// debug lines only when QT_LOGGING_RULES asks for them (for instance "jurex.*.debug=true").
#include <QLoggingCategory>

namespace jurex {

// jurex.startup: the version, Qt, the platform and the command line.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
// jurex.input: the keyboard source chosen and why, its fall-backs and failures.
Q_DECLARE_LOGGING_CATEGORY(lcInput)
// jurex.run: voting started and restarted, keypads unplugged and plugged in again, votes decided
// (their numbers and results only), voided and revoked.
Q_DECLARE_LOGGING_CATEGORY(lcRun)
// jurex.files: the history file saved or not, runs restored from the vote journal.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
// jurex.prompts: every message box with its text and answer, and the file chosen in a file dialog.
Q_DECLARE_LOGGING_CATEGORY(lcPrompts)

}  // namespace jurex
