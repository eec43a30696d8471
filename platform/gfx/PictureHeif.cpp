// HEIF photos (HEIC, what many phones write) read through libheif, turned
// as their rotation and mirror boxes say.
#include <libheif/heif.h>

#include <QImage>

#include <cstring>
#include <memory>

#include "platform/gfx/PictureReading_p.h"

namespace plat::detail {

bool looksLikeHeif(const QByteArray& bytes) {
    // Twelve bytes are the least that hold the box's size (4), its type (4) and the major brand
    // (4), so the fixed reads below stay inside the data.
    if (bytes.size() < 12 || std::memcmp(bytes.constData() + 4, "ftyp", 4) != 0) return false;
    // The major brand, then the compatible ones, up to the box's end.
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    // The size is stored big-endian: 00 00 00 18 gives 24. A size under 12 leaves no brand to
    // compare, and the answer is false.
    const size_t box = (size_t(p[0]) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | size_t(p[3]);
    // A declared size larger than the data is cut to it, which keeps the comparisons within the
    // buffer.
    const size_t end = std::min(box, size_t(bytes.size()));
    static const char* const brands[] = {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"};
    // The step of 8 after the major brand skips the minor version at offset 12. A 24-byte box is
    // compared at 8, 16 and 20.
    for (size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)
        for (const char* b : brands)
            if (std::memcmp(p + at, b, 4) == 0) return true;
    return false;
}

HeifRead readHeif(const QByteArray& bytes, int64_t maxPixels) {
    const HeifRead damaged{{}, PictureRefusal::Damaged};
    // Asked before the bytes are parsed, so without an HEVC decoder even a damaged file gives
    // NoDecoder.
    if (!heif_have_decoder_for_format(heif_compression_HEVC)) {
        return {{}, PictureRefusal::NoDecoder};
    }
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx) return damaged;
    // The context reads straight from the caller's bytes, which must stay unchanged until it is
    // freed on return.
    if (heif_context_read_from_memory_without_copy(ctx.get(), bytes.constData(), size_t(bytes.size()), nullptr).code !=
        heif_error_Ok)
        return damaged;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok) return damaged;
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(rawHandle, heif_image_handle_release);
    const int64_t w = heif_image_handle_get_width(handle.get()), h = heif_image_handle_get_height(handle.get());
    if (w <= 0 || h <= 0) return damaged;
    // Refused before decoding, so no pixel memory is spent on it. The product is taken in 64 bits,
    // where two int sides cannot overflow.
    if (w * h > maxPixels) return {{}, PictureRefusal::TooLarge};
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* rawImage = nullptr;
    // The rotation and mirror boxes are applied (the decoder's default).
    const heif_error decoded = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                                 nullptr);
    if (decoded.code != heif_error_Ok) {
        if (decoded.code == heif_error_Unsupported_feature || decoded.code == heif_error_Decoder_plugin_error ||
            decoded.subcode == heif_suberror_Unsupported_codec)
            return {{}, PictureRefusal::NoDecoder};
        return damaged;
    }
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The sides come from the decoded image, not the handle, to agree with the plane and stride
    // given to QImage.
    const int iw = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int ih = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || iw <= 0 || ih <= 0) return damaged;
    // Copied out of the decoder's memory, which goes with the image.
    QImage out = QImage(plane, iw, ih, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888).copy();
    if (out.isNull()) return {{}, PictureRefusal::TooLarge};
    return {std::move(out), PictureRefusal::None};
}

}  // namespace plat::detail
