#include "store/ddFile.h"

#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Strings.h"
#include "platform/TempFiles.h"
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

int32_t ddFile::read() {
    readFailure_.clear();
    if (!folderFile) return 0;
    binfile->fileType = fileType;
    knownStamp_.reset();
    // Taken before reading: a save of another program meanwhile is seen.
    const plat::FileStamp stamp = plat::fileStamp(*folderFile);
    if (!binfile->openRead(*folderFile)) {
        readFailure_ = "the file cannot be opened";
        return 0;
    }
    double t0 = plat::Microseconds();
    int32_t count = depot->fileReadBin(binfile);
    double t1 = plat::Microseconds();
    trace::put("[R] file read() in " + plat::Str((t1 - t0) / 1e6) + " sec.");
    if (binfile->failed()) {
        readFailure_ = binfile->failure();
        if (readFailure_ != "not a store file") {
            fileMessages::readError(*folderFile, shownFailure("fileWhyDamaged"));
            return 0;
        }
    }
    if (readFailure_.empty()) knownStamp_ = stamp;
    return count;
}

std::string ddFile::shownFailure(const std::string& otherwise) const {
    if (binfile->failureCode() != 0) return fileMessages::reasonOf(binfile->failureCode());
    return fileMessages::reason(binfile->failureKey().empty() ? otherwise : binfile->failureKey());
}

int32_t ddFile::write() {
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
    plat::FolderItem temp = plat::uniqueSiblingFile(target.file);
    tempFile = temp;
    // A failure names the story file: the temporary file is none of the
    // writer's business.
    if (!binfile->openWrite(temp, *folderFile)) {
        trace::put("[a] binFile.openWrite(folderFile) FAILED");
        trace::put("    " + folderFile->NativePath());
        tempFile.reset();
        return 0;
    }
    double t0 = plat::Microseconds();
    int32_t count = depot->fileWriteBin(binfile);
    double t1 = plat::Microseconds();
    trace::put("[a] fileWrite() in " + plat::Str((t1 - t0) / 1e6) + " sec.");
    trace::put("    " + folderFile->NativePath());
    std::string failure, shown;
    if (binfile->failed()) {
        failure = binfile->failure();
        shown = shownFailure("fileWhyNotWritten");
    } else if (!plat::replaceFile(temp, target.file)) {
        const int code = target.file.LastErrorCode();
        failure = "the saved file could not replace the old one (error " + plat::Str(int64_t(code)) + ")";
        shown = fileMessages::reasonOf(code);
    }
    tempFile.reset();
    if (!failure.empty()) {
        temp.Delete();
        trace::put("[a] write FAILED, the file is unchanged: " + failure);
        fileMessages::writeError(*folderFile, shown);
        return 0;
    }
    knownStamp_ = plat::fileStamp(target.file);
    // What earlier saves of this story left when they were cut short.
    if (const int removed = plat::removeLeftoverSiblingFiles(target.file); removed > 0)
        trace::put("[a] removed " + plat::Str(int64_t(removed)) + " temporary file(s) of interrupted saves");
    return count;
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
