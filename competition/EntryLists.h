#pragma once
// Reading an entry list: a CSV file with a header row, or the names of the images in a folder. Every
// problem is collected with its row and none stops the reading: an entry whose picture is missing
// stays in the list (the audience sees a placeholder with its id). Free of Qt: the caller reads the
// bytes or the folder and tells what the disk says about each picture file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/Entries.h"

namespace jurex {

using PictureProbe = std::function<PictureFileState(const std::string& path)>;

// A CSV entry list. Columns are recognised by name, without regard to case: File (required),
// Title, Author, Club, Category, Entry (an id; by default the entry's number in the list). A file is
// taken relative to listFolder unless it is absolute. source and digest are left to the caller.
EntryList ReadEntryCsv(std::string_view bytes, const std::string& listFolder, const PictureProbe& probe);

// True for the names of the picture files a folder list takes: .jpg, .jpeg, .png, .tif, .tiff and
// .webp, in any case.
bool IsPictureFileName(std::string_view name);

// A folder of images: every picture file among names, in natural name order. Title and author come
// from the name: NN_Title_Author.ext (NN, digits, is the entry's id), Title_Author.ext or Title.ext.
EntryList ReadEntryFolder(const std::vector<std::string>& names, const std::string& folder,
                          const PictureProbe& probe);

// The path of a listed file: as it is when absolute (/..., \..., C:...), else against the folder;
// backslashes become slashes, which both platforms take.
std::string ResolveListedFile(const std::string& folder, const std::string& file);

}  // namespace jurex
