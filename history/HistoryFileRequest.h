#pragma once
// The save-as dialog that chooses the history file, as the startup options' "..." button and Save
// History show it. A name too long to take the backup's suffix is refused there.
#include "core/Texts.h"
#include "history/HistoryLines.h"
#include "platform/Prompts.h"

namespace jurex {

inline SaveFileRequest HistoryFileRequest() {
  SaveFileRequest request;
  request.title = Tr("HistoryFileRequest", "Save History as a CSV File");
  request.filter = Tr("HistoryFileRequest", "CSV files (*.csv)|*.csv|All files (*.*)|*.*||");
  request.defaultSuffix = "csv";
  request.overwritePrompt = true;
  request.backupSuffix = kBackupSuffix;
  return request;
}

}  // namespace jurex
