#include "store/picFile.h"

#include <utility>
#include <vector>

#include "foundation/mathAndGraphics.h"
#include "platform/io/BinaryStream.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "store/fileMessages.h"
#include "store/fileTypeNames.h"

namespace {

// A PNG file as an opaque picture; none, with the read-error box in failure,
// when the file cannot be opened; none when it does not decode.
plat::PictureRef openPNG(plat::FolderItem& file, FileBox& failure) {
    auto s = plat::FileBinaryStream::openRead(file);
    if (!s) {
        failure = fileMessages::readErrorBox(file);
        return nullptr;
    }
    std::string bytes = s->Read(s->Length());
    s->Close();
    // Read as every picture file is: turned as its orientation says.
    plat::PictureRef p = bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0
                             ? plat::Picture::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end())).picture
                             : nullptr;
    if (p && p->hasMask()) p = mathAndGraphics::duplicatePictureNoMask(p);
    return p;
}

}  // namespace

picFile::picFile(const plat::FolderItem& folder, const std::string& fileName) : fItem(folder.Child(fileName)) {
    if (!fItem->Exists()) tryAndFailed = true;
}

plat::PictureRef picFile::picture() {
    if (tryAndFailed) return nullptr;
    if (pic) return pic;
    if (!fItem || !fItem->Exists()) {
        tryAndFailed = true;
        return nullptr;
    }
    pic = fileTypeNames::typeOf(*fItem) == "image/png" ? openPNG(*fItem, failure_) : plat::OpenPictureFile(*fItem).picture;
    if (!pic) tryAndFailed = true;
    return pic;
}

FileBox picFile::takeFailure() { return std::exchange(failure_, FileBox{}); }

void picFile::tryAgain() {
    pic = nullptr;
    tryAndFailed = false;
}
