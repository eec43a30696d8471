#include "platform/gfx/PictureFiles.h"

#include <unistd.h>

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include "platform/io/BinaryStream.h"

#include "platform/gfx/PaintSurface_p.h"
#include "platform/gfx/PictureReading_p.h"

namespace plat {

std::vector<std::string> readablePictureExtensions() {
    std::vector<std::string> out;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) out.push_back(f.toLower().toStdString());
    // Read through libheif, not Qt.
    for (const char* heif : {"heic", "heif"})
        if (std::find(out.begin(), out.end(), heif) == out.end()) out.push_back(heif);
    return out;
}

namespace {

// Only a regular file, opened without waiting on a pipe or a device.
bool openForReading(const FolderItem& file, QFile& source) {
    int error = 0;
    const int fd = openRegularFileForReading(file, error);
    if (fd < 0) return false;
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace

PictureRead OpenPictureFile(const FolderItem& file) {
    QFile source;
    if (!openForReading(file, source)) return PictureRead::refused(PictureRefusal::NotAPicture);
    // No picture file this program can hold is larger than this.
    constexpr qint64 kMaxFileBytes = qint64(1) << 30;
    if (source.size() > kMaxFileBytes) return PictureRead::refused(PictureRefusal::TooLarge);
    const QByteArray bytes = source.readAll();
    // A drawing has no signature of its own: its name tells it.
    const bool drawing = QFileInfo(QString::fromStdString(file.Name())).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    PictureRead read = detail::readPictureBytes(bytes, drawing ? QByteArray("svg") : QByteArray());
    // A drawing keeps its source, to be drawn sharp on a dense screen.
    if (read.picture && drawing) read.picture->setVectorSource(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return read;
}

bool attachPictureDrawing(const PictureRef& picture, const FolderItem& svgFile) {
    QFile source;
    if (!picture || !openForReading(svgFile, source)) return false;
    const QByteArray bytes = source.readAll();
    return picture->setVectorSource(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace plat
