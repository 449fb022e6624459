// The registry store (Windows): 32-bit values under HKEY_CURRENT_USER\Software\VantorJudgingSystemsK42,
// what reads back and what fails. The process's HKEY_CURRENT_USER is mapped onto a fresh key of the
// test's own for each test, so the user's real settings are never touched.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"

namespace jurex {
namespace {

// The store's key path below HKEY_CURRENT_USER. The helpers below open it under user_ directly,
// which is the same key the store reaches once HKEY_CURRENT_USER is overridden.
constexpr const char* kSettingsKey = "Software\\VantorJudgingSystemsK42";

// Reads a number the way the settings rules do: type kRegDword and a 4-byte buffer. As the tests
// below check, the store returns 1 on success and 0 on failure.
int ReadNumber(const char* name, std::uint32_t* value) {
  return ReadSettingValue(name, kRegDword, value, sizeof *value);
}
// Passes the address and size of a local, so the store gets the 4 bytes of the number in the
// machine's byte order.
int WriteNumber(const char* name, std::uint32_t value) {
  return WriteSettingValue(name, kRegDword, &value, sizeof value);
}

// A value as it stands in the registry, with its type and exact bytes, so a test can check more
// than what the store's own read reports.
struct RawValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;
};

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps two test processes running at the same time from sharing
    // one key.
    standIn_ = "Software\\JurexRegistryStoreTest-" + std::to_string(GetCurrentProcessId());
    RegDeleteTreeA(HKEY_CURRENT_USER, standIn_.c_str());  // left over from an aborted run
    // ASSERT stops the test here, so no test runs without its own key.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, standIn_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &user_, nullptr),
              ERROR_SUCCESS);
    // From here on, every opening of HKEY_CURRENT_USER in this process, the store's included,
    // lands in user_. If this failed, the test would touch the real settings, hence ASSERT.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, user_), ERROR_SUCCESS);
  }
  void TearDown() override {
    // Passing nullptr restores the real HKEY_CURRENT_USER. This must come before the delete below,
    // so that the path is resolved under the real key and not under the override.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    if (user_) RegCloseKey(user_);
    // Removes the test's key with every value and subkey stored under it, including the "Volatile"
    // key.
    RegDeleteTreeA(HKEY_CURRENT_USER, standIn_.c_str());
  }

  // HKEY_CURRENT_USER from now on is a volatile key, under which the store's non-volatile key
  // cannot be created.
  void MapUserKeyToAVolatileKey() {
    HKEY volatileKey = nullptr;
    // The volatile key is created under user_, so TearDown's tree delete removes it as well.
    ASSERT_EQ(RegCreateKeyExA(user_, "Volatile", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &volatileKey, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, volatileKey), ERROR_SUCCESS);
    RegCloseKey(volatileKey);
  }

  // Opens under user_ instead of HKEY_CURRENT_USER, so the answer does not depend on the current
  // override. KEY_READ never creates the key.
  bool SettingsKeyExists() const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(user_, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
  // Stores a value as another program might have left it.
  void SetRaw(const char* name, DWORD type, const void* data, DWORD size) const {
    HKEY key = nullptr;
    // Creates the key when it is missing, so a value can be planted before the store has written
    // anything.
    ASSERT_EQ(RegCreateKeyExA(user_, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  std::optional<RawValue> Raw(const char* name) const {
    RawValue value;
    DWORD size = 0;
    // The first call passes no buffer and only asks for the size. It fails, giving nullopt, when
    // the key or the value is missing.
    if (RegGetValueA(user_, kSettingsKey, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type, nullptr, &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    value.bytes.resize(size);
    // RRF_NOEXPAND hands back expandable strings exactly as stored.
    if (RegGetValueA(user_, kSettingsKey, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type, value.bytes.data(),
                     &size) != ERROR_SUCCESS)
      return std::nullopt;
    // The second call may report fewer bytes than the first, so the vector is cut to the size
    // actually returned.
    value.bytes.resize(size);
    return value;
  }

 private:
  std::string standIn_;
  // Stays nullptr if the create in SetUp failed; TearDown then skips the close.
  HKEY user_ = nullptr;
};

// A failed read leaves the caller's buffer as it was (77). Loading on a first run gives the
// defaults without creating the key.
TEST_F(RegistryStoreTest, ReadingWithoutTheKeyFailsAndCreatesNothing) {
  std::uint32_t value = 77;
  EXPECT_EQ(ReadNumber("NumJudges", &value), 0);
  EXPECT_EQ(value, 77u);
  EXPECT_FALSE(SettingsKeyExists());
  EXPECT_EQ(LoadStoredSettings(), DefaultStoredSettings());
  EXPECT_FALSE(SettingsKeyExists());
}

TEST_F(RegistryStoreTest, WritesCreateTheKeyWithFourByteDwordsThatReadBack) {
  ASSERT_EQ(WriteNumber("NumJudges", 5), 1);
  // A value near the top of the 32-bit range shows that all four bytes survive the round trip.
  ASSERT_EQ(WriteNumber("ScoreRangeHigh", 0xFFFF'FFFEu), 1);
  ASSERT_TRUE(SettingsKeyExists());

  const auto stored = Raw("ScoreRangeHigh");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(stored->bytes, (std::vector<BYTE>{0xFE, 0xFF, 0xFF, 0xFF}));  // little-endian

  std::uint32_t value = 0;
  EXPECT_EQ(ReadNumber("NumJudges", &value), 1);
  EXPECT_EQ(value, 5u);
  EXPECT_EQ(ReadNumber("ScoreRangeHigh", &value), 1);
  EXPECT_EQ(value, 0xFFFF'FFFEu);
  EXPECT_EQ(ReadNumber("AllowDecPt", &value), 0);  // never written

  // Writing an existing name replaces its value rather than failing.
  ASSERT_EQ(WriteNumber("NumJudges", 2), 1);
  EXPECT_EQ(ReadNumber("NumJudges", &value), 1);
  EXPECT_EQ(value, 2u);
}

// The expected type is not compared: a value that fits into four bytes is read as its raw bytes
// into a buffer of zeros, one that does not fit fails.
TEST_F(RegistryStoreTest, ValuesOfOtherTypesReadAsTheirBytesWhenTheyFit) {
  struct Case {
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
    int read;
    std::uint32_t value;
  };
  // For example, the text "1" is two bytes, 0x31 and 0. Placed into four zero bytes they give
  // 0x31. The three binary bytes 01 02 03 give 0x030201. Five text bytes or an 8-byte QWORD do not
  // fit into four bytes, so reading them fails.
  const Case cases[] = {
      {"the text 1 with its terminator", REG_SZ, {'1', 0}, 1, 0x31},
      {"three binary bytes", REG_BINARY, {0x01, 0x02, 0x03}, 1, 0x030201},
      {"four binary bytes", REG_BINARY, {0x05, 0, 0, 0}, 1, 5},
      {"a longer text", REG_SZ, {'1', '2', '3', '4', 0}, 0, 0},
      {"a 64-bit number", REG_QWORD, {3, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case overwrites the same value name, so each read sees only that case's type and
    // bytes.
    SetRaw("NumJudges", c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
    std::uint32_t value = 0;
    EXPECT_EQ(ReadNumber("NumJudges", &value), c.read);
    if (c.read) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST_F(RegistryStoreTest, ABufferSmallerThanTheValueFails) {
  ASSERT_EQ(WriteNumber("NumJudges", 3), 1);
  std::uint16_t small = 0;
  // The stored DWORD is 4 bytes and the buffer is 2, so the read reports 0.
  EXPECT_EQ(ReadSettingValue("NumJudges", kRegDword, &small, sizeof small), 0);
}

TEST_F(RegistryStoreTest, SavingCreatesAllEightDwordsAndLoadsBack) {
  JudgingSettings settings = DefaultStoredSettings();
  settings.numJudges = 1;
  settings.hideJudgesScores = 1;
  settings.scoreRangeHigh = 1;
  settings.zeroVoteOption = 1;  // stored as ticked, even with one judge
  ASSERT_TRUE(SaveStoredSettings(settings));
  const StoredSettingValues expected = ToStoredValues(settings);
  // Index i pairs kSettingValueNames[i] with expected[i], so both must list the eight names in the
  // same order.
  for (std::size_t i = 0; i < kStoredSettingCount; ++i) {
    SCOPED_TRACE(kSettingValueNames[i]);
    const auto stored = Raw(kSettingValueNames[i]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(stored->bytes.size(), 4u);
    std::uint32_t value = 0;
    // memcpy reads the four stored bytes into a number without a pointer cast.
    std::memcpy(&value, stored->bytes.data(), sizeof value);
    EXPECT_EQ(value, expected[i]);
  }
  // The stored form of zero vote with one judge is accepted again on load.
  EXPECT_EQ(LoadStoredSettings(), settings);
}

TEST_F(RegistryStoreTest, ATextValueAmongTheEightGivesAllDefaults) {
  JudgingSettings settings = DefaultStoredSettings();
  settings.numJudges = 5;
  settings.addTotalScore = 1;
  ASSERT_TRUE(SaveStoredSettings(settings));
  const char one[] = "1";  // read as 0x31, which is out of range
  // sizeof one is 2 because it counts the terminator, so the text fits into four bytes and reads
  // as 0x31. That single bad value discards the whole saved set, including numJudges 5.
  SetRaw("HideJudgesScores", REG_SZ, one, sizeof one);
  EXPECT_EQ(LoadStoredSettings(), DefaultStoredSettings());
}

TEST_F(RegistryStoreTest, WritesFailWhenTheKeyCannotBeCreated) {
  MapUserKeyToAVolatileKey();
  // The store's non-volatile key cannot be created under the volatile one, so the write returns 0
  // and saving returns false. Nothing exists afterwards, so the read fails too.
  EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
  EXPECT_FALSE(SaveStoredSettings(DefaultStoredSettings()));
  std::uint32_t value = 0;
  EXPECT_EQ(ReadNumber("NumJudges", &value), 0);
}

}  // namespace
}  // namespace jurex
