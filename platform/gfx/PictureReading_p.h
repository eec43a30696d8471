#pragma once
// Private to platform/: reading a picture through Qt's image reader, for the
// picture files, the clipboard and the picture's own decoders.
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdint>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/Picture.h"

namespace plat::detail {

// The picture of image bytes of any readable format, turned as its EXIF
// orientation says. One past Picture's limits is read at the largest size
// within them, keeping its shape (madeSmaller is then set); only one of more
// than kMaxSide x kMaxSide pixels is refused as too large. A PNG cut short
// or whose chunks fail their checksums, and a JPEG whose segments do not run
// whole to its end marker, are damaged.
PictureRead readPictureBytes(const QByteArray& bytes, const QByteArray& formatHint = {});

// Bytes of a HEIF file (HEIC: a phone's photo), by their file type box.
bool looksLikeHeif(const QByteArray& bytes);
// Its primary picture, turned as its boxes say, or why there is none: one
// that is damaged, of more than maxPixels, or whose coding this computer has
// no decoder for (NoDecoder).
struct HeifRead {
    QImage image;  // null when refused
    PictureRefusal refusal = PictureRefusal::None;
};
HeifRead readHeif(const QByteArray& bytes, int64_t maxPixels);

// The PNG's chunks, from the signature to the end chunk, are whole and match
// their checksums; gives its size and whether it carries transparency.
bool checkPngChunks(const QByteArray& bytes, int32_t& width, int32_t& height, bool& transparency);

}  // namespace plat::detail
