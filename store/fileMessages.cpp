#include "store/fileMessages.h"

#include <cerrno>

#include "foundation/trace.h"
#include "platform/BinaryStream.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "store/fileUtils.h"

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
    {ENFILE, "fileWhyTooManyOpen"},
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

std::string reasonOf(const plat::SaveTarget& refused) {
    if (refused.readOnly) return reason("fileWhyReadOnly", refused.error);
    if (refused.notRegular) return reason("fileWhyNotAFile", refused.error);
    return reasonOf(refused.error);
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

namespace {
trace::Cause causeOf(const std::string& shown) {
    return isAccessReason(shown) ? trace::Cause::Access : trace::Cause::Other;
}
}  // namespace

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

void pastedPictureRefused(plat::PictureRefusal why) {
    const std::string shown = pictureReason(why);
    trace::put("pasted picture refused: " + shown);
    plat::MsgBox(fileUtils::MU("picturePasteRefused") + " (" + shown + "). " + fileUtils::MU("pictureNothingChanged"));
}

void readError(const plat::FolderItem& file, const std::string& why) {
    const std::string shown = why.empty() ? reasonOfFile(file) : why;
    trace::msgReadError(file, fileUtils::applicationLanguage(), shown, causeOf(shown));
}

void storyPictureLeftOut(const plat::FolderItem& file) {
    plat::MsgBox("\"" + file.Name() + "\"" + fileUtils::MU("fileStoryPictureLeftOut"));
}

void pictureMadeSmaller(const plat::FolderItem& file) {
    plat::MsgBox("\"" + file.Name() + "\"" + fileUtils::MU("filePictureMadeSmaller"));
}

void writeError(const plat::FolderItem& file, const std::string& why) {
    const std::string shown = why.empty() ? reasonOfFile(file) : why;
    trace::msgWriteError(file, fileUtils::applicationLanguage(), shown, causeOf(shown));
}

}  // namespace fileMessages
