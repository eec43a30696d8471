#pragma once
// A whole text file held in memory as one UTF-8 string, read and written in
// one go. The file holds the UTF-8 bytes and nothing else. A plain text file
// in the Mac Roman encoding can be imported; the text then belongs to a new
// file "<name>.utf8" beside it, written at the next write.
#include <memory>
#include <optional>
#include <string>

#include "platform/io/FolderItem.h"
#include "store/fileBox.h"

class utf8textfile;
using utf8textfileRef = std::shared_ptr<utf8textfile>;

class utf8textfile {
public:
    std::optional<plat::FolderItem> file;  // none until bound
    std::string data;                      // the text, UTF-8
    // The box the last read or write left for its caller to show: why the
    // file could not be read or written; empty when it could.
    FileBox failure;

    utf8textfile() = default;
    explicit utf8textfile(const plat::FolderItem& f) { linkTo(f); }
    static utf8textfileRef make() { return std::make_shared<utf8textfile>(); }

    // Binds the file (replacing any earlier one); reads nothing.
    void linkTo(const plat::FolderItem& f) { file = f; }
    // A file is bound and exists.
    bool exists() const;

    // Reads the bound file by its type: "u8" with readData, "text" as a Mac
    // Roman import; nothing for another type or a missing file.
    void read(bool withLength);
    // The whole file (with the flag: an Int32 byte count, then the text) as
    // UTF-8 into data. A file that cannot be opened gives its failure and
    // data keeps its value; so does a count that is negative or past the end.
    void readData(bool withLength);
    // Writes data over the bound file, cutting what was longer, or creates
    // it. A file that cannot be opened or written gives its failure.
    void writeData();
    // writeData when a file is bound; nothing otherwise.
    void write();

    // Imports a Mac Roman text file; nothing for none. A file that cannot be
    // read gives its failure (the reason of the failing open) and nothing
    // changes. Afterwards the object is bound to withoutExtension(name) +
    // ".utf8" in the same folder; the imported file is never changed.
    void readFromTextFile(const std::optional<plat::FolderItem>& f);
    // The file of that name beside the application, when it exists.
    void readFromTextFile(const std::string& fileName);
};
