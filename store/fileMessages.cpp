#include "store/fileMessages.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "platform/io/BinaryStream.h"
#include "store/textHook.h"

namespace fileMessages {

namespace {

struct Why {
    int code;
    const char* key;
};

// The errors a file operation meets in practice; any other is a system error.
constexpr Why kWhy[] = {
    {EACCES, "fileWhyAccess"},       {EPERM, "fileWhyAccess"},          {EROFS, "fileWhyReadOnlyDisk"},
    {ENOENT, "fileWhyMissing"},      {ENOTDIR, "fileWhyMissing"},       {ENOSPC, "fileWhyFull"},
    {EDQUOT, "fileWhyFull"},         {EFBIG, "fileWhyTooBig"},          {EISDIR, "fileWhyNotAFile"},
    {ENAMETOOLONG, "fileWhyNameTooLong"}, {ELOOP, "fileWhyLinks"},      {EBUSY, "fileWhyBusy"},
    {ETXTBSY, "fileWhyBusy"},        {EIO, "fileWhyDisk"},              {EMFILE, "fileWhyTooManyOpen"},
    {ENFILE, "fileWhyTooManyOpen"},  {ENOTCONN, "fileWhyConnectionGone"}, {ESTALE, "fileWhyConnectionGone"},
    {ENODEV, "fileWhyConnectionGone"}, {ENXIO, "fileWhyConnectionGone"},
    // A whole-file write meets another save's lock (another window, or
    // another computer on a shared folder).
    {EWOULDBLOCK, "fileWhySavedElsewhere"},
};

}  // namespace

std::string reason(const std::string& key, int code) {
    std::string out = fileUtils::MU(key);
    if (code != 0) out += ", " + fileUtils::MU("fileWhyCode") + " " + plat::Str(int64_t(code));
    return out;
}

std::string reasonOf(int code) {
    if (code == 0) return reason("fileWhyUnknown");
    for (const Why& w : kWhy)
        if (w.code == code) return reason(w.key, code);
    return reason("fileWhySystem", code);
}

std::string reasonOfRead(int code) {
    // A read the disk refused is a disk failing or taken away (a USB key
    // pulled): the file itself may be whole.
    if (code == EIO) return reason("fileWhyReadFailing", code);
    return reasonOf(code);
}

std::string reasonNamingFolder(const std::string& key, const plat::FolderItem& folder, int code) {
    const std::string path = folder.path().empty() ? std::string(".") : folder.NativePath();
    // French puts a no-break space before the colon.
    const char* colon = fileUtils::applicationLanguage() == 1 ? "\xC2\xA0: " : ": ";
    std::string out = fileUtils::MU(key) + colon + path;
    if (code != 0) out += ", " + fileUtils::MU("fileWhyCode") + " " + plat::Str(int64_t(code));
    return out;
}

std::string reasonOf(const plat::SaveTarget& refused) {
    // The link and where it points, as the link says it.
    if (refused.foreignLink)
        return fileUtils::MU("fileWhyForeignLink") + " " + refused.linkTarget + ", " + fileUtils::MU("fileWhyCode") +
               " " + plat::Str(int64_t(refused.error));
    if (refused.othersInSharedFolder) return reason("fileWhyOthersInSharedFolder", refused.error);
    if (refused.readOnly) return reason("fileWhyReadOnly", refused.error);
    if (refused.notRegular) return reason("fileWhyNotAFile", refused.error);
    // The disk of the folder refuses every new file.
    if (refused.error == EROFS) return reasonNamingFolder("fileWhyReadOnlyDisk", refused.file.Parent(), EROFS);
    return reasonOf(refused.error);
}

std::string reasonOfNewFileIn(const plat::FolderItem& folder, int code) {
    if (code == EROFS) return reasonNamingFolder("fileWhyReadOnlyDisk", folder, code);
    if (code == ENOSPC || code == EDQUOT) return reasonNamingFolder("fileWhyFull", folder, code);
    if (code == EACCES || code == EPERM || code == EINVAL) {
        const std::string path = folder.path().empty() ? std::string(".") : folder.NativePath();
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            return reasonNamingFolder("fileWhyFolderNotWritable", folder, code);
        // One may write in the folder, yet a disk made for another system
        // (a USB key's FAT, exFAT or NTFS, the last two often through FUSE)
        // refuses the name. Elsewhere EPERM is one of access (a sticky
        // folder's file of another user).
        struct statfs disk;
        constexpr long kForeignDisks[] = {0x4d44 /* FAT */, 0x2011BAB0 /* exFAT */, 0x5346544e /* NTFS */,
                                          0x65735546 /* FUSE */};
        if (code != EACCES && ::statfs(path.c_str(), &disk) == 0)
            for (const long kind : kForeignDisks)
                if (long(disk.f_type) == kind) return reason("fileWhyNameNotAllowed", code);
    }
    return reasonOf(code);
}

std::string reasonOfFile(const plat::FolderItem& file) {
    const int code = file.LastErrorCode();
    // A pipe, a device or a socket is refused for what it is.
    if ((code == EINVAL || code == EISDIR) && file.Exists() && !file.isRegularFile())
        return reason("fileWhyNotAFile", code);
    return reasonOf(code);
}

std::string unopenableReason(plat::FolderItem file) {
    if (file.isFolder()) return reason("fileWhyNotAFile", EISDIR);
    if (auto s = plat::FileBinaryStream::openRead(file)) s->Close();
    return reasonOfFile(file);
}

bool isAccessReason(const std::string& shown) {
    for (const char* key : {"fileWhyAccess", "fileWhyReadOnly", "fileWhyReadOnlyDisk"}) {
        const std::string text = fileUtils::MU(key);
        if (!text.empty() && shown.compare(0, text.size(), text) == 0 &&
            (shown.size() == text.size() || shown[text.size()] == ','))
            return true;
    }
    return false;
}

Cause causeOf(const std::string& shown) {
    const std::string& failing = fileUtils::MU("fileWhyReadFailing");
    if (!failing.empty() && shown.compare(0, failing.size(), failing) == 0) return Cause::OwnAdvice;
    return isAccessReason(shown) ? Cause::Access : Cause::Other;
}

std::string pictureReason(plat::PictureRefusal why) {
    switch (why) {
        case plat::PictureRefusal::None: return {};
        case plat::PictureRefusal::NotAPicture: return reason("fileWhyNotPicture");
        case plat::PictureRefusal::Damaged: return reason("fileWhyPictureDamaged");
        case plat::PictureRefusal::TooLarge: return reason("fileWhyPictureTooLarge");
        case plat::PictureRefusal::Unreadable: return reasonOf(EIO);
        case plat::PictureRefusal::NoDecoder: return reason("fileWhyHeifNoDecoder");
    }
    return reason("fileWhyNotPicture");
}

namespace {

std::string compose(const plat::FolderItem& file, int language, const std::string& detail, bool reading,
                    Cause cause) {
    auto text = [language](const char* key) { return fileUtils::MU(key, language); };
    const std::string d = detail.empty() ? plat::Str(int64_t(file.LastErrorCode())) : detail;
    const std::string eol = plat::EndOfLine;
    // The sentence about access stands only before a reason that is one: a
    // full disk or a damaged file sends no one to check permissions.
    const std::string why = cause == Cause::Access ? text("fileBoxAccess") + " (" + d + ")" : d;
    const std::string head =
        text(reading ? "fileBoxReadHeading" : "fileBoxWriteHeading") + file.Name() + "]" + eol + eol;
    if (cause == Cause::OwnAdvice) return head + why;
    return head + why + eol + text(reading ? "fileBoxReadAdvice" : "fileBoxWriteAdvice");
}

FileBox plain(std::string text) {
    FileBox box;
    box.text = std::move(text);
    return box;
}

}  // namespace

std::string readErrorText(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    return compose(file, language, detail, true, cause);
}

std::string writeErrorText(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    return compose(file, language, detail, false, cause);
}

FileBox readErrorBox(const plat::FolderItem& file, const std::string& why) {
    const int code = file.LastErrorCode();
    const std::string shown = !why.empty() ? why : code == EIO ? reasonOfRead(code) : reasonOfFile(file);
    return plain(readErrorText(file, fileUtils::applicationLanguage(), shown, causeOf(shown)));
}

FileBox writeErrorBox(const plat::FolderItem& file, const std::string& why) {
    const std::string shown = why.empty() ? reasonOfFile(file) : why;
    return plain(writeErrorText(file, fileUtils::applicationLanguage(), shown, causeOf(shown)));
}

FileBox pastedPictureRefusedBox(plat::PictureRefusal why) {
    const std::string shown = pictureReason(why);
    trace::put("pasted picture refused: " + shown);
    return plain(fileUtils::MU("picturePasteRefused") + " (" + shown + "). " + fileUtils::MU("pictureNothingChanged"));
}

FileBox storyPictureLeftOutBox(const plat::FolderItem& file) {
    return plain(fileUtils::quotedName(file.Name()) + fileUtils::MU("fileStoryPictureLeftOut"));
}

FileBox pictureMadeSmallerBox(const plat::FolderItem& file) {
    return plain(fileUtils::quotedName(file.Name()) + fileUtils::MU("filePictureMadeSmaller"));
}

FileBox pastedPictureMadeSmallerBox() {
    return plain(fileUtils::MU("picturePasted") + fileUtils::MU("filePictureMadeSmaller"));
}

FileBox ownerChangesBox(const plat::FolderItem& file) {
    FileBox ask;
    ask.caution = true;
    ask.text = fileUtils::quotedName(file.Name()) + fileUtils::MU("fileOwnerChanges");
    ask.explanation = file.Parent().NativePath();
    ask.buttons = {fileUtils::MU("bReplace"), fileUtils::MU("bCancel")};
    ask.defaultButton = 1;
    ask.cancelButton = 1;
    return ask;
}

}  // namespace fileMessages
