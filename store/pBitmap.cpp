/*
 * Writes a picture into a story's stream and reads it back. The body starts with a kind byte,
 * which says whether nothing, a PNG or raw pixels follow and whether there is a mask. Writing
 * prefers PNG when saveAsPng is set and falls back to raw pixels when no encoding can be had;
 * reading sets hasMask and pic from the kind found. Sizes are tested against the body and the
 * stream before memory is taken for pixels.
 */
#include "store/pBitmap.h"

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "store/pFields.h"

std::function<std::vector<uint8_t>(plat::Picture&)> pBitmap::pngEncoder;

std::string pBitmap::serializeDUMP() {
    if (!pic) return "<OUPS: pBitmap.pic = NIL>";
    return "<" + plat::Str(pic->Depth()) + " bits,HasMask=" + (hasMask ? "True" : "False") + "," +
           plat::Str(pic->Width()) + "x" + plat::Str(pic->Height()) + (saveAsPng ? " PNG!" : "") + ">";
}

void pBitmap::serializeWRITE(ddDepot*, ddStream& stream) {
    if (!pic) {
        pFields::writeByte(stream, kNone);
        return;
    }
    if (saveAsPng) {
        auto writeHead = [&](size_t size) {
            pFields::writeByte(stream, hasMask ? kPNGMask : kPNG);
            stream.writeInt32(int32_t(size));
        };
        // A set pngEncoder takes the place of the picture's own encoded form altogether: when it
        // returns nothing, that form is not tried and the pixels are written raw.
        if (pngEncoder) {
            std::vector<uint8_t> png = pngEncoder(*pic);
            if (!png.empty()) {
                writeHead(png.size());
                stream.writeBytes(png.data(), png.size());
                return;
            }
        } else if (plat::KeptBytesRef png = pic->encodedForm(); png && png->size() > 0 && png->size() <= 0x7FFFFFFF) {
            // The picture's own encoded form, copied as it is kept (from the
            // file aside into the one being written).
            writeHead(png->size());
            stream.writeKept(png);
            return;
        }
        // Nothing has been written to the stream yet on this path, since the head goes out only
        // once the PNG bytes are there. The raw form can therefore start cleanly with its own kind
        // byte.
        trace::put("<error> picture2string (PNGu.getData)");
        trace::put("pBitmap.write() PNG encoding failed, picture written as raw pixels " + plat::Str(pic->Width()) +
                   "," + plat::Str(pic->Height()));
    }
    writeRaw(stream);
}

// Needs a non-null pic, which serializeWRITE has tested. Pixels go column by column, top to
// bottom, three bytes each, then the mask with one byte each. A masked picture of 2 x 3 takes 9
// bytes of head, 18 of colour and 6 of mask, 33 in all.
void pBitmap::writeRaw(ddStream& stream) {
    const int32_t w = pic->Width(), h = pic->Height();
    pFields::writeByte(stream, hasMask ? kRawMask : kRaw);
    stream.writeInt32(w);
    stream.writeInt32(h);
    plat::GraphicsRef g = pic->Graphics();
    std::vector<uint8_t> column(size_t(h) * 3);
    for (int32_t x = 0; x < w; ++x) {
        for (int32_t y = 0; y < h; ++y) {
            plat::Color c = g->Pixel(x, y);
            column[size_t(y) * 3] = c.r;
            column[size_t(y) * 3 + 1] = c.g;
            column[size_t(y) * 3 + 2] = c.b;
        }
        stream.writeBytes(column.data(), column.size());
    }
    if (!hasMask) return;
    // A picture that cannot carry a mask writes an opaque one.
    plat::PictureRef mask = pic->Mask();
    plat::GraphicsRef mg = mask ? mask->Graphics() : nullptr;
    // The zeros are written even when there is no mask to read: the kind byte has already promised
    // these columns, and readRaw will expect them.
    column.assign(size_t(h), 0);
    for (int32_t x = 0; x < w; ++x) {
        if (mg)
            for (int32_t y = 0; y < h; ++y) column[size_t(y)] = mg->Pixel(x, y).r;
        stream.writeBytes(column.data(), column.size());
    }
}

void pBitmap::serializeREAD(ddDepot*, int32_t length, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "picture");
    uint8_t kind = pFields::readByte(s);
    switch (kind) {
        case kNone:
            hasMask = false;
            pic = nullptr;
            return;
        case kPNG:
        case kPNGMask: {
            int32_t n = s.readInt32();
            // The 5 is the kind byte and the four bytes of the count, so a body of 105 bytes can
            // hold a PNG of at most 100. A negative length turns this test off.
            if (length >= 0 && int64_t(n) > int64_t(length) - 5)
                throw ddStreamError("damaged picture: " + plat::Str(n) + " PNG bytes in a body of " + plat::Str(length));
            // Both flags are set before decoding and stay so even when the PNG proves damaged and
            // pic ends up null.
            hasMask = kind == kPNGMask;
            saveAsPng = true;
            plat::PictureRead read;
            if (n >= int32_t(plat::KeptBytes::kSpillFrom)) {
                // A large picture (a photo) is put aside as it is read, its
                // chunks checked in the same pass: nothing of it stays in the
                // story file, which the story no longer needs once read. Its
                // pixels are decoded when first drawn, and a save copies its
                // bytes from where they were put aside.
                if (n > s.bytesLeft())
                    throw ddStreamError("damaged data: " + plat::Str(n) + " bytes announced, " +
                                        plat::Str(s.bytesLeft()) + " left");
                read = plat::Picture::readPNG(size_t(n), [&s](uint8_t* into, size_t k) {
                    return s.readBytes(into, k) == k;
                });
                // The story file failed under the read (a key pulled): the
                // whole read fails, as a read error.
                if (read.refusal == plat::PictureRefusal::Unreadable)
                    throw ddStreamError("the file could not be read");
            } else {
                std::string bytes = pFields::readBytes(s, n);
                read = plat::Picture::decodePNG(std::vector<uint8_t>(bytes.begin(), bytes.end()));
            }
            pic = read.picture;
            if (!pic) {
                // A damaged PNG costs only this picture: it is counted in the report, if there is
                // one, and reading goes on. A count that does not fit throws instead.
                if (ddReadReport* report = s.report()) ++report->picturesLeftOut;
                trace::put("pBitmap.read() <ERROR> the PNG of " + plat::Str(n) + " bytes is not whole: no picture");
            }
            // Without the mask flag the picture is taken opaque, as the PNG's colours.
            if (pic && !hasMask && pic->hasMask()) pic = mathAndGraphics::duplicatePictureNoMask(pic);
            return;
        }
        case kRaw:
        case kRawMask: readRaw(kind, length, s); return;
        default: return;
    }
}

void pBitmap::readRaw(uint8_t kind, int32_t length, ddStream& s) {
    const int32_t w = s.readInt32();
    const int32_t h = s.readInt32();
    const bool masked = kind == kRawMask;
    auto refuse = [&] {
        trace::put("pBitmap.read() <ERROR> newPicture() w,h = " + plat::Str(w) + "," + plat::Str(h));
        hasMask = false;
        pic = nullptr;
    };
    // The sides are tested before the area, and the area is computed in 64 bits, so that large
    // damaged values cannot overflow into an acceptable size.
    if (w <= 0 || h <= 0 || w > plat::Picture::kMaxSide || h > plat::Picture::kMaxSide ||
        int64_t(w) * h > plat::Picture::kMaxPixels) {
        refuse();
        return;
    }
    // Four bytes per pixel with a mask, three without. The 9 below is the kind byte and the two
    // sides: a masked 2 x 3 picture needs 24 bytes and so a body of at least 33.
    const int64_t need = int64_t(w) * h * (masked ? 4 : 3);
    if ((length >= 0 && need > int64_t(length) - 9) || need > s.bytesLeft())
        throw ddStreamError("damaged picture: " + plat::Str(w) + " x " + plat::Str(h) + " pixels do not fit the body");
    hasMask = masked;
    // Stays null until the last line, so that a read that throws midway leaves no half-filled
    // picture behind.
    pic = nullptr;
    plat::PictureRef p = plat::Picture::NewPicture(w, h, masked ? 32 : 24);
    if (!p) {
        refuse();
        return;
    }
    plat::GraphicsRef g = p->Graphics();
    for (int32_t x = 0; x < w; ++x) {
        std::string column = pFields::readBytes(s, int64_t(h) * 3);
        for (int32_t y = 0; y < h; ++y) {
            const auto* c = reinterpret_cast<const uint8_t*>(column.data()) + size_t(y) * 3;
            g->setPixel(x, y, plat::Color(c[0], c[1], c[2]));
        }
    }
    if (masked) {
        plat::PictureRef mask = p->Mask();
        plat::GraphicsRef mg = mask ? mask->Graphics() : nullptr;
        for (int32_t x = 0; x < w; ++x) {
            std::string column = pFields::readBytes(s, h);
            // The column is read before this test, so the stream moves past the mask bytes even
            // when the new picture offers no mask to draw in.
            if (!mg) continue;
            for (int32_t y = 0; y < h; ++y) {
                uint8_t grey = uint8_t(column[size_t(y)]);
                mg->setPixel(x, y, plat::Color(grey, grey, grey));
            }
        }
    }
    pic = p;
}
