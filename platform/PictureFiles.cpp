#include "platform/PictureFiles.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QString>

#include "platform/BinaryStream.h"

#include "platform/PaintSurface_p.h"

namespace plat {

std::vector<std::string> readablePictureExtensions() {
    std::vector<std::string> out;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) out.push_back(f.toLower().toStdString());
    return out;
}

PictureRef OpenPictureFile(const FolderItem& file) {
    // Only a regular file, opened without waiting on a pipe or a device.
    int error = 0;
    const int fd = openRegularFileForReading(file, error);
    if (fd < 0) return nullptr;
    QFile source;
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    QImageReader r(&source);
    QSize size = r.size();
    if (!size.isValid() || size.width() > Picture::kMaxSide || size.height() > Picture::kMaxSide ||
        int64_t(size.width()) * size.height() > Picture::kMaxPixels)
        return nullptr;
    QImage img;
    if (!r.read(&img) || img.size() != size) return nullptr;
    return pictureFromImage(img);
}

}  // namespace plat
