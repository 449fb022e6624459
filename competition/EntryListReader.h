#pragma once
// Reading an entry list from the disk: a CSV file (its path ends in .csv) or a folder of images,
// with what the disk says about every picture file, and the digest that tells later whether the list
// changed.
#include <optional>
#include <string>

#include <QString>

#include "competition/Entries.h"

namespace jurex {

struct EntryListRead {
  EntryList list;
  // Why nothing could be read (no such file or folder, not a CSV file, not readable); empty otherwise.
  QString error;
};

EntryListRead ReadEntryList(const QString& path);

// The digest of the list at source as it is on the disk now (a CSV file's bytes, a folder's picture
// file names); empty when it cannot be read.
std::optional<std::string> EntryListDigest(const std::string& source, bool folder);

// Whether a file is there and reads as a picture (its header only).
PictureFileState ProbePictureFile(const std::string& path);

}  // namespace jurex
