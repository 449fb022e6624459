// The main window's history writer: each save, and each failed save with its folder and reason,
// in the log; the outcome passed on as the real writer gave it.
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/QtTestApp.h"
#include "ui/mainwindow/LoggedHistoryFileWriter.h"

namespace jurex {
namespace {

class FixedWriter : public IHistoryFileWriter {
 public:
  explicit FixedWriter(SaveOutcome outcome) : m_outcome(std::move(outcome)) {}
  SaveOutcome Save(const std::string& path, const std::string& content) override {
    saved.emplace_back(path, content);
    return m_outcome;
  }
  std::vector<std::pair<std::string, std::string>> saved;

 private:
  SaveOutcome m_outcome;
};

TEST(LoggedHistoryFileWriter, EverySaveAndEveryFailureWithItsReason) {
  jurex::testing::QtTestApp();
  struct Case {
    SaveOutcome outcome;
    const char* entry;
  } const cases[] = {
      {{true, "", ""}, "info jurex.files: History saved: /shows/night.csv (2 votes)"},
      {{false, "/shows", "No space left on device"},
       "warning jurex.files: History not saved: /shows/night.csv: folder /shows: No space left on device"},
  };
  for (const Case& c : cases) {
    const jurex::testing::LogCapture log;
    FixedWriter real(c.outcome);
    LoggedHistoryFileWriter writer(real);
    const SaveOutcome outcome = writer.Save("/shows/night.csv", "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n");
    EXPECT_EQ(outcome.saved, c.outcome.saved);
    EXPECT_EQ(outcome.folder, c.outcome.folder);
    EXPECT_EQ(outcome.reason, c.outcome.reason);
    ASSERT_EQ(real.saved.size(), 1u);
    EXPECT_EQ(real.saved[0].second, "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n");
    EXPECT_EQ(log.Entries(), std::vector<std::string>{c.entry});
  }
}

}  // namespace
}  // namespace jurex
