/*
 * Moves a whole text between a file and data in one go, choosing by file type between a plain
 * UTF-8 read and a Mac Roman import. Bytes are read into a local and reach data only after the
 * read has succeeded, so a failed read keeps the text held before. Problems with opening, reading
 * or writing are left in failure, which readData, writeData and the import clear when they begin.
 */
#include "store/utf8textfile.h"

#include <cerrno>

#include "foundation/trace.h"
#include "platform/io/BinaryStream.h"
#include "platform/core/Exceptions.h"
#include "platform/base/MacRoman.h"
#include "platform/base/Strings.h"
#include "store/fileMessages.h"
#include "store/fileNames.h"
#include "store/fileTypeNames.h"

bool utf8textfile::exists() const { return file && file->Exists(); }

void utf8textfile::read(bool withLength) {
    if (!exists()) return;
    // For a type other than these two nothing runs, so failure still holds the result of the
    // operation before.
    std::string type = fileTypeNames::typeOf(*file);
    if (type == "u8") readData(withLength);
    else if (type == "text") readFromTextFile(file);
}

void utf8textfile::readData(bool withLength) {
    plat::require(file ? &*file : nullptr);
    failure = {};
    auto s = plat::FileBinaryStream::openRead(*file);
    if (!s) {
        failure = fileMessages::readErrorBox(*file);
        return;
    }
    int64_t count = withLength ? s->ReadInt32() : s->Length();
    // Testing before the read keeps a wrong count from asking for more than the file holds. With
    // the flag, BytesLeft no longer includes the four bytes of the count itself.
    if (count < 0 || count > s->BytesLeft()) {
        trace::put("utf8textfile.readData: length " + plat::Str(count) + " past the end of " + file->Name());
        s->Close();
        return;
    }
    std::string bytes = count ? s->Read(count) : std::string();
    bool failed = s->readError;
    s->Close();
    if (failed) {
        // The file grew shorter while it was read.
        failure = fileMessages::readErrorBox(*file, fileMessages::reasonOf(EIO));
        return;
    }
    data = std::move(bytes);
}

void utf8textfile::writeData() {
    plat::require(file ? &*file : nullptr);
    failure = {};
    auto s = file->Exists() ? plat::FileBinaryStream::openReadWrite(*file) : plat::FileBinaryStream::create(*file);
    if (!s) {
        failure = fileMessages::writeErrorBox(*file);
        return;
    }
    // No count is put in front, so a file written here is read back with withLength false.
    s->Write(data);
    // An existing file is opened with its old content: 4 bytes written over 10 leave Position at
    // 4, and the other 6 are cut here.
    s->setLength(s->Position());
    s->Close();
    if (s->writeError) failure = fileMessages::writeErrorBox(*file, fileMessages::reasonOf(s->errorCode));
}

// Writes the text over the linked file; a file carries no creator or type
// code here, so nothing else is stamped on it.
void utf8textfile::write() {
    if (file) writeData();
}

void utf8textfile::readFromTextFile(const std::optional<plat::FolderItem>& f) {
    failure = {};
    if (!f) return;
    plat::FolderItem source = *f;
    if (!source.Exists()) return;
    auto s = plat::FileBinaryStream::openRead(source);
    if (!s) {
        failure = fileMessages::readErrorBox(source);
        return;
    }
    std::string bytes = s->Read(s->Length());
    bool failed = s->readError;
    s->Close();
    if (failed) {
        failure = fileMessages::readErrorBox(source, fileMessages::reasonOf(EIO));
        return;
    }
    data = plat::MacRomanToUtf8(bytes);
    // Rebinding comes last, so a failed import keeps both the old text and the old file.
    // "Notes.txt" leads to "Notes.utf8", and a later write() goes there instead of over the
    // source.
    linkTo(source.Parent().Child(fileUtils::withoutExtension(source.Name()) + ".utf8"));
}

void utf8textfile::readFromTextFile(const std::string& fileName) {
    plat::FolderItem f = plat::FolderItem::applicationFolder().Child(fileName);
    if (f.Exists()) readFromTextFile(std::optional<plat::FolderItem>(f));
}
