#include "platform/PictureFiles.h"

#include <QImageReader>
#include <QString>

#include "platform/PaintSurface_p.h"

namespace plat {

std::vector<std::string> readablePictureExtensions() {
    std::vector<std::string> out;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) out.push_back(f.toLower().toStdString());
    return out;
}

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
