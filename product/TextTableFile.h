#pragma once
// Reading the text table's data file (its format is described at the top of
// "textTable.tsv"): rows of key, English text and French text separated by
// tabs, with escapes, settings ("@set") and included files ("@include").
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/FolderItem.h"

namespace globDrel {

class TextTable;

struct TextRow {
    std::string key;
    std::string english;
    std::string french;
};

// Largest data file accepted, in bytes.
constexpr int64_t kMaxTextTableFileBytes = 4 * 1024 * 1024;

// Reads the file and the files it includes. On success answers true and
// appends the rows, in file order, to rows. On failure answers false, leaves
// rows as they were and puts into error the file, the line and what is wrong.
bool readTextTableFile(const plat::FolderItem& file, std::vector<TextRow>& rows, std::string& error);

// The same over contents already in memory; name is the file name used in
// messages, folder the folder that included files are read from.
bool parseTextTable(std::string_view contents, const std::string& name, const plat::FolderItem& folder,
                    std::vector<TextRow>& rows, std::string& error);

// Reads the file and defines its rows in the table, in file order. A file
// with any fault defines nothing.
bool loadTextTable(TextTable& table, const plat::FolderItem& file, std::string& error);

}  // namespace globDrel
