// What the shell seam hands the desktop for the targets the console opens.
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Shell.h"

namespace jurex {
namespace {

TEST(ShellTargetTest, WebAndMailTargetsBecomeUrls) {
  struct Case {
    const char* target;
    const char* url;
  };
  const Case cases[] = {
      {"www.example.org", "http://www.example.org"},
      {"https://example.org/help", "https://example.org/help"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellTargetUrl(c.target).toString().toStdString(), c.url) << c.target;
}

TEST(ShellTargetTest, RelativePathOpensTheFileUnderTheWorkingDirectory) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("html"));
  QFile page(folder.filePath("html/index.htm"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();

  // The working directory changes only while the two relative targets are resolved, and it is
  // restored before the comparisons. If setCurrent fails, the ASSERT returns with the directory
  // unchanged.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  const QUrl forward = ShellTargetUrl("./html/index.htm");
  // Backslash separators must reach the same file as forward slashes.
  const QUrl backward = ShellTargetUrl(".\\html\\index.htm");
  QDir::setCurrent(previous);

  const QUrl expected = QUrl::fromLocalFile(QDir(folder.path()).canonicalPath() + "/html/index.htm");
  // Both sides are compared as canonical paths, so a temporary folder reached through a symbolic
  // link still matches.
  EXPECT_EQ(QUrl::fromLocalFile(QFileInfo(forward.toLocalFile()).canonicalFilePath()), expected);
  EXPECT_EQ(QUrl::fromLocalFile(QFileInfo(backward.toLocalFile()).canonicalFilePath()), expected);
  // An absolute path, as the help page is found when installed, opens that file wherever the
  // working directory is.
  const std::string absolute = QDir(folder.path()).canonicalPath().toStdString() + "/html/index.htm";
  EXPECT_EQ(ShellTargetUrl(absolute), expected);
}

TEST(ShellTargetTest, HookReceivesVerbAndTargetUntilRemoved) {
  std::vector<std::pair<std::string, std::string>> calls;
  {
    // While the hook is in scope it stands in for the shell, and it records each call. An empty
    // verb is passed on as it is.
    ScopedShellOpenHook hook([&](const std::string& verb, const std::string& target) { calls.emplace_back(verb, target); });
    ShellOpen("open", "www.example.org");
    ShellOpen("", "mailto:a@b.c");
  }
  // The calls are checked after the hook's scope has closed. Only the two calls made inside it are
  // recorded.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(std::string("open"), std::string("www.example.org")));
  EXPECT_EQ(calls[1], std::make_pair(std::string(""), std::string("mailto:a@b.c")));
}

}  // namespace
}  // namespace jurex
