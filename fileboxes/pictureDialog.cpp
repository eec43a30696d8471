#include "fileboxes/pictureDialog.h"

#include <algorithm>
#include <cerrno>

#include "fileboxes/fileBoxes.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/gui/FileDialogs.h"
#include "store/fileMessages.h"

namespace fileUtils {

std::vector<plat::FileTypeFilter> pictureFileFilters() {
    const std::vector<std::string> readable = plat::readablePictureExtensions();
    auto canRead = [&](const std::string& ext) {
        return std::find(readable.begin(), readable.end(), ext) != readable.end();
    };
    struct Format {
        const char* name;
        std::vector<std::string> extensions;
    };
    // A phone names its photos in capitals.
    const Format common[] = {{"JPEG", {"jpg", "jpeg"}}, {"HEIC", {"heic", "heif", "HEIC", "HEIF"}},
                             {"GIF", {"gif"}},          {"TIFF", {"tif", "tiff"}},
                             {"PNG", {"png"}},          {"BMP", {"bmp"}}};
    std::vector<plat::FileTypeFilter> out;
    plat::FileTypeFilter all{"", readable};
    if (canRead("heic")) all.extensions.insert(all.extensions.end(), {"HEIC", "HEIF"});
    std::vector<plat::FileTypeFilter> each;
    for (const Format& f : common) {
        if (!canRead(f.extensions.front())) continue;
        all.name += (all.name.empty() ? "" : ", ") + std::string(f.name);
        each.push_back({f.name, f.extensions});
    }
    if (all.name.empty()) all.name = "Pictures";
    out.push_back(all);
    out.insert(out.end(), each.begin(), each.end());
    return out;
}

plat::PictureRef GetPictureDiaBox() {
    plat::FileDialogRequest r;
    r.filters = pictureFileFilters();
    auto chosen = plat::ShowFileDialog(r);
    if (!chosen) return nullptr;
    // The platform's reader turns a photo upright and refuses pictures past
    // its size limits before it decodes them; the copy is 32 bits without
    // mask, drawn over white (an opaque picture is shared, not copied).
    const plat::PictureRead read = plat::OpenPictureFile(*chosen);
    plat::PictureRef picture = read ? mathAndGraphics::duplicatePicture(read.picture) : nullptr;
    if (!picture) {
        trace::put("fileUtils.GetPictureDiaBox: not a readable picture: " + chosen->NativePath());
        // A pipe or a device is refused unread, for what it is.
        const bool aFile = chosen->isRegularFile() || !chosen->Exists();
        fileMessages::readError(*chosen, aFile ? fileMessages::pictureReason(read ? plat::PictureRefusal::TooLarge : read.refusal)
                                               : fileMessages::reason("fileWhyNotAFile", chosen->isFolder() ? EISDIR : EINVAL));
        return nullptr;
    }
    if (read.madeSmaller) fileMessages::pictureMadeSmaller(*chosen);
    // Its stored form is made meanwhile, so that the next save need not wait.
    picture->prepareEncoding();
    return picture;
}

}  // namespace fileUtils
