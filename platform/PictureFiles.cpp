#include "platform/PictureFiles.h"

#include <QImageReader>
#include <QString>

#include "platform/PaintSurface_p.h"

namespace plat {

PictureRef OpenPictureFile(const FolderItem& file) {
    QImageReader r(QString::fromStdString(file.NativePath()));
    QSize size = r.size();
    if (!size.isValid() || size.width() > Picture::kMaxSide || size.height() > Picture::kMaxSide ||
        int64_t(size.width()) * size.height() > Picture::kMaxPixels)
        return nullptr;
    QImage img;
    if (!r.read(&img) || img.size() != size) return nullptr;
    PictureRef p = Picture::NewPicture(size.width(), size.height(), 32);
    if (!p) return nullptr;
    bool alpha = img.hasAlphaChannel();
    if (alpha) img = img.convertToFormat(QImage::Format_ARGB32);
    p->impl().surface->image = img.convertToFormat(QImage::Format_RGB32);
    if (alpha) {
        PictureRef m = p->Mask();
        if (!m) return nullptr;
        QImage& mi = m->impl().surface->image;
        for (int y = 0; y < img.height(); ++y) {
            auto* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            auto* o = reinterpret_cast<QRgb*>(mi.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                int g = 255 - qAlpha(s[x]);
                o[x] = qRgb(g, g, g);
            }
        }
    }
    return p;
}

}  // namespace plat
