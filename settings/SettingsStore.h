#pragma once
// The per-user settings store: on Windows the registry key "Software\VantorJudgingSystemsK42",
// elsewhere the INI file VantorJudgingSystemsK42.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config when that is unset or empty), section [General], one decimal
// number per value name.
#include <cstdint>
#include <string>

#include "core/JudgingSettings.h"

namespace jurex {

// Reads one value into data. Returns 1 when it was read, 0 otherwise: the store or the value is
// missing, the store cannot be read, the value does not fit into size bytes, or (INI file) the
// stored text is not a whole number from 0 to 4294967295. The expected type is not compared.
int ReadSettingValue(const char* name, std::uint32_t type, void* data, std::uint32_t size);

// Stores one value, creating the store when needed. Returns 1 when it was stored, 0 otherwise.
// (INI file) Something at the file's path that is not a regular file is never opened.
int WriteSettingValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size);
// Why the last value that could not be stored was not: the system's reason.
std::string SettingsWriteError();

// The eight options from the store, or the whole set of defaults.
JudgingSettings LoadStoredSettings();
// Writes the eight options; true when every value was stored.
bool SaveStoredSettings(const JudgingSettings& settings);

#ifndef _WIN32
// Full path of the INI file used as the store.
std::string SettingsFilePath();
#endif

}  // namespace jurex
