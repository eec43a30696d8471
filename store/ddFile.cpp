#include "store/ddFile.h"

#include <cerrno>

#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "platform/io/TempFiles.h"
#include "store/fileMessages.h"
#include "store/fileUtils.h"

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
        return {0, readFailure_, 0};
    }
    double t0 = plat::Microseconds();
    ddReadReport report;
    report.count = depot->fileReadBin(binfile);
    double t1 = plat::Microseconds();
    trace::put("[R] file read() in " + plat::Str((t1 - t0) / 1e6) + " sec.");
    if (binfile->failed()) {
        readFailure_ = binfile->failure();
        if (readFailure_ != "not a store file") {
            fileMessages::readError(*folderFile, shownFailure("fileWhyDamaged"));
            return {0, readFailure_, 0};
        }
        report.failure = readFailure_;
        return report;
    }
    knownStamp_ = stamp;
    report.picturesLeftOut = binfile->met.picturesLeftOut;
    // The story opens without the pictures that could not be read, and says so.
    if (report.picturesLeftOut > 0) fileMessages::storyPictureLeftOut(*folderFile);
    return report;
}

std::string ddFile::shownFailure(const std::string& otherwise) const {
    if (binfile->failureCode() != 0) return fileMessages::reasonOf(binfile->failureCode());
    return fileMessages::reason(binfile->failureKey().empty() ? otherwise : binfile->failureKey());
}

int32_t ddFile::write(bool* conflicted) {
    if (conflicted) *conflicted = false;
    if (!folderFile) return 0;
    binfile->fileType = fileType;
    // What the save replaces: the file a symbolic link names (the link stays
    // a link), and never a file that may not be written, nor a folder, a
    // device or a pipe. A refusal changes nothing on disk.
    plat::SaveTarget target = plat::checkSaveTarget(*folderFile);
    if (target.error != 0) {
        folderFile->setLastErrorCode(target.error);
        trace::put("[a] write refused, the file is unchanged (error " + plat::Str(int64_t(target.error)) + ")");
        trace::put("    " + target.file.NativePath());
        fileMessages::writeError(*folderFile, fileMessages::reasonOf(target));
        return 0;
    }
    // Held from the first write until the folder's flush after the rename
    // has ended: another save of the file (another window, another copy of
    // the program) waits for this one to end, and this one for it.
    const plat::SaveLock lock = plat::lockForSave(target.file);
    // The file as this save found it; the rename takes its place only while
    // it is still that file.
    const plat::FileStamp found = plat::fileStamp(target.file);
    const bool changedSinceKnown = conflicted && knownStamp_ && found.exists && found != *knownStamp_;
    if (lock.busy()) return refuseConflict(conflicted, "another save holds the file");
    if (changedSinceKnown) return refuseConflict(conflicted, "the file changed since it was last read or written here");
    // The file of another user becomes the saver's (only root keeps its
    // owner): said before anything is replaced.
    if (found.exists && plat::ownerChangesOnReplace(target.file) && !fileMessages::askOwnerChanges(*folderFile)) {
        trace::put("[a] write not done, the file is unchanged: its owner would change");
        trace::put("    " + folderFile->NativePath());
        return 0;
    }
    std::optional<plat::FolderItem> made = binfile->openWriteBeside(target.file, *folderFile);
    if (!made) {
        // A failure names the story file: the temporary file is none of the
        // writer's business.
        trace::put("[a] binFile.openWriteBeside(folderFile) FAILED");
        trace::put("    " + folderFile->NativePath());
        return 0;
    }
    plat::FolderItem temp = *made;
    tempFile = temp;
    // The file written is locked too: once renamed it is the story file, and
    // a save that opens it during this one's flush of the folder meets this
    // lock rather than a file nobody holds.
    const plat::SaveLock writtenLock = plat::lockForSave(temp);
    // Its folder, held: should the folder be moved or removed meanwhile, the
    // save says so and still removes its file from it.
    const plat::SaveFolder tempFolder(temp, writtenLock);
    auto removeTemp = [&] {
        if (tempFolder.held())
            tempFolder.removeFile();
        else
            temp.Delete();
    };
    auto folderGone = [&] { return tempFolder.held() && !tempFolder.inPlace(); };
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
        shown = shownFailure("fileWhyNotWritten");
    } else if (folderGone()) {
        failure = "the folder was moved or removed during the save";
        shown = fileMessages::reason("fileWhyFolderMoved");
    } else if (plat::fileStamp(target.file) != found) {
        // Saved meanwhile by a writer that took no lock (another computer's,
        // or a program of another kind): its version is not replaced unasked.
        changedMeanwhile = true;
    } else {
        // Taken before the rename, from the written file's own descriptor.
        written = writtenLock.held() ? writtenLock.stamp() : plat::fileStamp(temp);
        if (!plat::replaceFile(temp, target.file)) {
            const int code = target.file.LastErrorCode();
            failure = "the saved file could not replace the old one (error " + plat::Str(int64_t(code)) + ")";
            shown = folderGone() ? fileMessages::reason("fileWhyFolderMoved")
                                 : fileMessages::reasonOfNewFileIn(target.file.Parent(), code);
        }
    }
    tempFile.reset();
    if (changedMeanwhile) {
        removeTemp();
        return refuseConflict(conflicted, "the file changed while it was being saved");
    }
    if (!failure.empty()) {
        removeTemp();
        trace::put("[a] write FAILED, the file is unchanged: " + failure);
        fileMessages::writeError(*folderFile, shown);
        return 0;
    }
    // The file this save wrote, as it was written: should another writer
    // have replaced it since the rename, the next save asks.
    knownStamp_ = written;
    // What earlier saves of this story left when they were cut short.
    if (const int removed = plat::removeLeftoverSiblingFiles(target.file); removed > 0)
        trace::put("[a] removed " + plat::Str(int64_t(removed)) + " temporary file(s) of interrupted saves");
    return count;
}

int32_t ddFile::refuseConflict(bool* conflicted, const std::string& why) {
    trace::put("[a] write not done, the file is unchanged: " + why);
    trace::put("    " + folderFile->NativePath());
    if (conflicted) {
        *conflicted = true;
    } else {
        folderFile->setLastErrorCode(EWOULDBLOCK);
        fileMessages::writeError(*folderFile, fileMessages::reason("fileWhyInUse", EWOULDBLOCK));
    }
    return 0;
}

void ddFile::acceptDiskVersion() {
    if (folderFile) knownStamp_ = plat::fileStamp(*folderFile);
}

bool ddFile::changedOnDisk() const {
    if (!folderFile || !knownStamp_) return false;
    const plat::FileStamp now = plat::fileStamp(*folderFile);
    return now.exists && now != *knownStamp_;
}

plat::FileDialogRequest ddFile::dialogRequest(bool save) const {
    plat::FileDialogRequest r;
    r.save = save;
    std::string ext = fileExt.empty() ? std::string("dd") : fileExt;
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    r.filters.push_back({fileType, {ext}});
    return r;
}

bool ddFile::openAs() {
    if (fileType.empty()) fileType = "application/ddFile";
    auto chosen = plat::ShowFileDialog(dialogRequest(false));
    if (!chosen) return false;
    folderFile = *chosen;
    return true;
}

bool ddFile::saveAs(const std::string& defaultName) {
    if (fileType.empty()) fileType = "application/ddFile";
    plat::FileDialogRequest r = dialogRequest(true);
    r.defaultName = defaultName;
    auto chosen = fileUtils::showSaveDialog(r);
    if (!chosen) return false;
    folderFile = *chosen;
    return true;
}

void ddFile::cleanUp() {
    if (!oldFile) {
        trace::put("<cleanUp> mmm.... oldfile = NIL!!!");
        return;
    }
    if (oldFile->Exists()) oldFile->Delete();
    trace::put("<cleanUp> Trying to cleanup oldfile: " + oldFile->Name());
}
