// The settings file reader, with any bytes as the INI file: the options it gives are a valid set, or
// the whole set of defaults, never anything else; reading every value on its own agrees with that;
// and a save that reports success is read back as saved, whatever else the file held.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/FuzzInput.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"

namespace {

std::string g_folder;
long g_count = 0;

std::string OptionsText(const jurex::JudgingSettings& s) {
  std::string text;
  for (std::uint32_t value : jurex::ToStoredValues(s)) text += std::to_string(value) + " ";
  return text + "[" + s.historyFilePath + "|" + s.historyFileName + "]";
}

void CheckValidOrDefaults(const jurex::JudgingSettings& got) {
  using namespace jurex;
  const JudgingSettings defaults = DefaultStoredSettings();
  if (got == defaults) return;
  FUZZ_CHECK(AreValidStoredValues(ToStoredValues(got)) && got.historyFilePath.empty() && got.historyFileName.empty(),
             OptionsText(got));
  // Not the defaults: then every value was read, and read as given.
  const StoredSettingValues values = ToStoredValues(got);
  for (std::size_t i = 0; i < kStoredSettingCount; ++i) {
    std::uint32_t value = 0xDEADBEEF;
    FUZZ_CHECK(ReadSettingValue(kSettingValueNames[i], kRegDword, &value, sizeof value) == 1, kSettingValueNames[i]);
    FUZZ_CHECK(value == values[i], kSettingValueNames[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every save syncs the file to the disk: in memory (/dev/shm) unless TMPDIR says otherwise.
  const char* tmp = std::getenv("TMPDIR");
  const char* folder = tmp && *tmp ? tmp : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
  std::string pattern = std::string(folder) + "/jurex-fuzz-settings-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  g_folder = pattern;
  setenv("XDG_CONFIG_HOME", g_folder.c_str(), 1);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jurex;
  const std::string path = SettingsFilePath();
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    FUZZ_CHECK(std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0, path);
  } else {
    fuzz::Fail("cannot write", path);
  }
  // The settings library keeps the files it has read, and reads one again only when its size or
  // time changed: give every input a time of its own.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(1000000000 + ++g_count), 0}};
  FUZZ_CHECK(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, path);

  const JudgingSettings got = LoadStoredSettings();
  CheckValidOrDefaults(got);

  // Save a set that differs from what was read, and read it back.
  JudgingSettings wanted = got;
  wanted.numJudges = got.numJudges == 5 ? 1 : 5;
  wanted.hideJudgesScores ^= 1;
  wanted.allowDecPt ^= 1;
  if (SaveStoredSettings(wanted)) {
    const JudgingSettings back = LoadStoredSettings();
    FUZZ_CHECK(back == wanted, "saved " + OptionsText(wanted) + ", read " + OptionsText(back));
  }
  return 0;
}
