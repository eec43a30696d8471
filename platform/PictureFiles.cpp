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
    return pictureFromImage(img);
}

}  // namespace plat
