/*
 * Converts pictures to PNG data and back, in memory and on disk, leaving the coding itself to
 * plat::Picture. Saving encodes first and then writes the finished bytes in one go, so a picture
 * that cannot be encoded never touches the file. Both reading functions end by dropping the mask
 * if the caller did not ask for one.
 */
#include "store/pngCodec.h"

#include <vector>

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Picture.h"
#include "platform/io/BinaryStream.h"
#include "platform/io/SafeSave.h"
#include "store/fileMessages.h"

namespace fileUtils {

float pngGamma(double gamma) { return gamma < -1 ? 0.0f : float(gamma); }

plat::PictureRef strpng2picture(const std::string& png, bool mask, double gamma) {
    (void)pngGamma(gamma);
    plat::PictureRef p = plat::Picture::decodePNG(std::vector<uint8_t>(png.begin(), png.end())).picture;
    if (p && !mask && p->hasMask()) return mathAndGraphics::duplicatePictureNoMask(p);
    return p;
}

std::string picture2strpng(const plat::PictureRef& picture, double gamma) {
    (void)pngGamma(gamma);
    std::vector<uint8_t> bytes;
    if (picture) bytes = picture->encodePNG();
    if (bytes.empty()) trace::put("<error> picture2string (PNGu.getData)");
    return std::string(bytes.begin(), bytes.end());
}

plat::PictureRef openAsPNG(const plat::FolderItem& file, bool mask, double gamma) {
    plat::FolderItem f = file;
    auto s = plat::FileBinaryStream::openRead(f);
    if (!s) return nullptr;
    std::string data = s->Read(s->Length());
    s->Close();
    // A file is read as every picture file is: turned as its orientation says.
    (void)pngGamma(gamma);
    // Data shorter than the 8 signature bytes, even an empty file, compares unequal and gives
    // null. The test stands here because decodeImage is not limited to PNG.
    if (data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return nullptr;
    plat::PictureRef p = plat::Picture::decodeImage(std::vector<uint8_t>(data.begin(), data.end())).picture;
    if (p && !mask && p->hasMask()) return mathAndGraphics::duplicatePictureNoMask(p);
    return p;
}

bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma, std::string& failure) {
    failure.clear();
    plat::FolderItem f = file;
    std::string png = picture2strpng(picture, gamma);
    if (png.empty()) return false;
    const std::string why = plat::writeWholeFile(f, png);
    if (!why.empty()) {
        trace::put("fileUtils.saveAsPNG: not written (" + why + "): " + f.NativePath());
        // The reason is asked of f, the same item the write was given, not of the parameter.
        failure = fileMessages::reasonOfFile(f);
        return false;
    }
    return true;
}

}  // namespace fileUtils
