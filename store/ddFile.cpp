#include "store/fileNames.h"
#include "store/ddFile.h"

#include <cerrno>

#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "platform/loop/EventLoop.h"
#include "platform/io/TempFiles.h"
#include "store/fileMessages.h"

ddFile::ddFile(ddDepotRef store) : binfile(BinaryFile::make()), depot(store ? std::move(store) : ddDepot::make()) {}

bool ddFile::linkDirect(const std::string& path, const std::string& type, const std::string& extension) {
    if (path.empty()) return linkDirect(plat::FolderItem(), type, extension);
    return linkDirect(plat::FolderItem(path), type, extension);
}

bool ddFile::linkDirect(const plat::FolderItem& file, const std::string& type, const std::string& extension) {
    if (file.path().empty())
        folderFile.reset();
    else
        folderFile = file;
    if (!type.empty()) fileType = type;
    if (!extension.empty()) fileExt = extension;
    if (fileExt.empty()) fileExt = ".dd";
    tempFileName = fileUtils::inventTemporaryFileName(fileExt);
    // A file bound anew was not read or written here in its folder.
    knownFolder_.reset();
    return folderFile.has_value();
}

ddReadReport ddFile::read() {
    readFailure_.clear();
    if (!folderFile) return {};
    binfile->fileType = fileType;
    knownStamp_.reset();
    // Taken before reading: a save of another program meanwhile is seen.
    const plat::FileStamp stamp = plat::fileStamp(*folderFile);
    if (!binfile->openRead(*folderFile)) {
        readFailure_ = "the file cannot be opened";
        return {0, readFailure_, 0, binfile->openFailure};
    }
    removeLeftovers(plat::checkSaveTarget(*folderFile).file);
    double t0 = plat::Microseconds();
    ddReadReport report;
    report.count = depot->fileReadBin(binfile);
    double t1 = plat::Microseconds();
    trace::put("[R] file read() in " + plat::Str((t1 - t0) / 1e6) + " sec.");
    if (binfile->failed()) {
        readFailure_ = binfile->failure();
        if (readFailure_ != "not a store file") {
            return {0, readFailure_, 0, fileMessages::readErrorBox(*folderFile, shownFailure("fileWhyDamaged", true))};
        }
        report.failure = readFailure_;
        return report;
    }
    knownStamp_ = stamp;
    knownFolder_ = folderIdentity();
    report.picturesLeftOut = binfile->met.picturesLeftOut;
    // The story opens without the pictures that could not be read, and says so.
    if (report.picturesLeftOut > 0) report.box = fileMessages::storyPictureLeftOutBox(*folderFile);
    return report;
}

std::string ddFile::shownFailure(const std::string& otherwise, bool reading, const plat::FolderItem* folder) const {
    if (const int code = binfile->failureCode(); code != 0) {
        if (reading) return fileMessages::reasonOfRead(code);
        if (folder) return fileMessages::reasonOfNewFileIn(*folder, code);
        return fileMessages::reasonOf(code);
    }
    return fileMessages::reason(binfile->failureKey().empty() ? otherwise : binfile->failureKey());
}

std::optional<plat::FileStamp> ddFile::folderIdentity() const {
    if (!folderFile) return std::nullopt;
    plat::FileStamp folder = plat::fileStamp(folderFile->Parent());
    if (!folder.exists) return std::nullopt;
    // Only what tells one folder from another: its entries change its size and time.
    folder.size = folder.modifiedNs = 0;
    return folder;
}

bool ddFile::folderGoneWithItsDisk() const {
    if (!folderFile || !knownFolder_) return false;
    plat::FolderItem above = folderFile->Parent();
    if (plat::fileStamp(above).exists) return false;
    for (int depth = 0; depth < 64 && !above.path().empty(); ++depth) {
        plat::FolderItem next = above.Parent();
        if (next.path() == above.path()) break;
        above = next;
        if (const plat::FileStamp there = plat::fileStamp(above); there.exists) return there.device != knownFolder_->device;
    }
    return false;
}

int32_t ddFile::write(bool* conflicted, const OwnerQuestion& askOwner) {
    if (conflicted) *conflicted = false;
    writeFailure_ = {};
    lastRefusal_ = Refusal::None;
    if (!folderFile) return 0;
    // The folder the story was read or saved in is another now (a key pulled
    // from under its mount folder, which stays on the computer's own disk):
    // nothing is written there, where the story would be hidden once the key
    // comes back. A key's mount folder removed with it (as the desktop
    // removes it) is told the same way: its disk is gone.
    if (knownFolder_) {
        const std::optional<plat::FileStamp> now = folderIdentity();
        if (now ? *now != *knownFolder_ : folderGoneWithItsDisk())
            return refuseConflict(conflicted, "the story's folder is no longer the one it was opened from",
                                  Refusal::DiskGone);
    }
    binfile->fileType = fileType;
    // What the save replaces: the file a symbolic link names (the link stays
    // a link), and never a file that may not be written, nor a folder, a
    // device or a pipe. A refusal changes nothing on disk.
    plat::SafeSave save(*folderFile);
    const plat::SaveTarget& target = save.target();
    if (save.refused()) {
        folderFile->setLastErrorCode(target.error);
        trace::put("[a] write refused, the file is unchanged (error " + plat::Str(int64_t(target.error)) + ")");
        trace::put("    " + target.file.NativePath());
        writeFailure_ = fileMessages::writeErrorBox(*folderFile, fileMessages::reasonOf(target));
        return 0;
    }
    // What saves of this story cut short left (a power cut, a process killed).
    removeLeftovers(target.file);
    // The lock is held from the first write until the folder's flush after
    // the rename has ended: another save of the file (another window,
    // another copy of the program) waits for this one to end, and this one
    // for it. The rename takes the file's place only while it is still the
    // file this save found.
    const bool free = save.lock();
    const plat::FileStamp& found = save.found();
    const bool changedSinceKnown = conflicted && knownStamp_ && found.exists && found != *knownStamp_;
    if (!free) return refuseConflict(conflicted, "another save holds the file", Refusal::AnotherSave);
    if (changedSinceKnown)
        return refuseConflict(conflicted, "the file changed since it was last read or written here", Refusal::Changed);
    // The file of another user becomes the saver's (only root keeps its
    // owner): asked before anything is replaced.
    if (found.exists && plat::ownerChangesOnReplace(target.file) &&
        !(askOwner && askOwner(fileMessages::ownerChangesBox(*folderFile)))) {
        trace::put("[a] write not done, the file is unchanged: its owner would change");
        trace::put("    " + folderFile->NativePath());
        return 0;
    }
    std::optional<plat::FolderItem> made = binfile->openWriteBeside(save, *folderFile);
    if (!made) {
        // A failure names the story file: the temporary file is none of the
        // writer's business.
        trace::put("[a] binFile.openWriteBeside(folderFile) FAILED");
        trace::put("    " + folderFile->NativePath());
        writeFailure_ = binfile->openFailure;
        return 0;
    }
    tempFile = *made;
    plat::FileStamp written;
    double t0 = plat::Microseconds();
    int32_t count = depot->fileWriteBin(binfile);
    double t1 = plat::Microseconds();
    trace::put("[a] fileWrite() in " + plat::Str((t1 - t0) / 1e6) + " sec.");
    trace::put("    " + folderFile->NativePath());
    std::string failure, shown;
    bool changedMeanwhile = false;
    if (binfile->failed()) {
        failure = binfile->failure();
        const plat::FolderItem folder = target.file.Parent();
        shown = shownFailure("fileWhyNotWritten", false, &folder);
    } else {
        switch (save.finish()) {
            case plat::SafeSave::Outcome::Replaced:
                // Taken before the rename, from the written file's own descriptor.
                written = save.written();
                break;
            case plat::SafeSave::Outcome::FolderMoved: {
                // Its disk taken away meanwhile (a key unmounted under the
                // save): its folder's name names another disk's, or nothing
                // on the disk above it.
                const std::optional<plat::FileStamp> now = folderIdentity();
                const bool diskGone =
                    knownFolder_ && (now ? now->device != knownFolder_->device : folderGoneWithItsDisk());
                failure = diskGone ? "the folder's disk went during the save" : "the folder was moved or removed during the save";
                shown = fileMessages::reasonNamingFolder(diskGone ? "fileWhyDiskGone" : "fileWhyFolderMoved",
                                                         target.file.Parent(), 0);
                break;
            }
            case plat::SafeSave::Outcome::ChangedMeanwhile:
                // Saved meanwhile by a writer that took no lock (another
                // computer's, or a program of another kind): its version is
                // not replaced unasked.
                changedMeanwhile = true;
                break;
            case plat::SafeSave::Outcome::RenameFailed: {
                const int code = target.file.LastErrorCode();
                failure = "the saved file could not replace the old one (error " + plat::Str(int64_t(code)) + ")";
                shown = save.folderMoved() ? fileMessages::reasonNamingFolder("fileWhyFolderMoved", target.file.Parent(), 0)
                                           : fileMessages::reasonOfNewFileIn(target.file.Parent(), code);
                break;
            }
        }
    }
    tempFile.reset();
    if (changedMeanwhile) return refuseConflict(conflicted, "the file changed while it was being saved", Refusal::Changed);
    if (!failure.empty()) {
        trace::put("[a] write FAILED, the file is unchanged: " + failure);
        writeFailure_ = fileMessages::writeErrorBox(*folderFile, shown);
        return 0;
    }
    // The file this save wrote, as it was written: should another writer
    // have replaced it since the rename, the next save asks.
    knownStamp_ = written;
    knownFolder_ = folderIdentity();
    // What earlier saves of this story left when they were cut short.
    removeLeftovers(target.file);
    return count;
}

void ddFile::removeLeftovers(const plat::FolderItem& target) {
    if (const int removed = plat::removeLeftoverSiblingFiles(target); removed > 0)
        trace::put("[a] removed " + plat::Str(int64_t(removed)) + " temporary file(s) of interrupted saves");
}

int32_t ddFile::refuseConflict(bool* conflicted, const std::string& why, Refusal refusal) {
    trace::put("[a] write not done, the file is unchanged: " + why);
    trace::put("    " + folderFile->NativePath());
    lastRefusal_ = refusal;
    if (conflicted) {
        *conflicted = true;
    } else if (refusal == Refusal::DiskGone) {
        folderFile->setLastErrorCode(ENODEV);
        writeFailure_ =
            fileMessages::writeErrorBox(*folderFile, fileMessages::reasonNamingFolder("fileWhyDiskGone", folderFile->Parent(), 0));
    } else {
        folderFile->setLastErrorCode(EWOULDBLOCK);
        writeFailure_ = fileMessages::writeErrorBox(
            *folderFile,
            fileMessages::reason(refusal == Refusal::AnotherSave ? "fileWhySavedElsewhere" : "fileWhyInUse", EWOULDBLOCK));
    }
    return 0;
}

bool ddFile::waitForAnotherSave(int maxMs) const {
    if (!folderFile) return true;
    const plat::FolderItem file = plat::checkSaveTarget(*folderFile).file;
    const double until = plat::Microseconds() + double(maxMs) * 1000.0;
    while (plat::saveHoldsLock(file)) {
        if (plat::Microseconds() >= until) return false;
        plat::waitForEvents(50);
    }
    return true;
}

void ddFile::acceptDiskVersion() {
    if (folderFile) knownStamp_ = plat::fileStamp(*folderFile);
}

bool ddFile::changedOnDisk() const {
    if (!folderFile || !knownStamp_) return false;
    const plat::FileStamp now = plat::fileStamp(*folderFile);
    return now.exists && now != *knownStamp_;
}

void ddFile::cleanUp() {
    if (!oldFile) {
        trace::put("<cleanUp> mmm.... oldfile = NIL!!!");
        return;
    }
    if (oldFile->Exists()) oldFile->Delete();
    trace::put("<cleanUp> Trying to cleanup oldfile: " + oldFile->Name());
}
