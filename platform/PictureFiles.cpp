/*
 * Turns picture files into pictures through Qt's image reader. Both loaders take their file from
 * one helper, which gives up on a file it cannot open. One decodes the pixels and, for an SVG,
 * keeps the file's bytes beside them; the other adds such bytes to a picture that already exists.
 */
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

namespace {

// Only a regular file, opened without waiting on a pipe or a device.
bool openForReading(const FolderItem& file, QFile& source) {
    int error = 0;
    const int fd = openRegularFileForReading(file, error);
    if (fd < 0) return false;
    // AutoCloseHandle hands the descriptor to the QFile, which closes it when the caller's QFile
    // goes out of scope. After a failed open it still has to be closed here.
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace

PictureRef OpenPictureFile(const FolderItem& file) {
    QFile source;
    if (!openForReading(file, source)) return nullptr;
    QImageReader r(&source);
    QSize size = r.size();
    // Checked before decoding, so an oversized picture is refused without reading its pixels. A
    // format that cannot tell its size in advance is refused as well.
    if (!size.isValid() || size.width() > Picture::kMaxSide || size.height() > Picture::kMaxSide ||
        int64_t(size.width()) * size.height() > Picture::kMaxPixels)
        return nullptr;
    QImage img;
    if (!r.read(&img) || img.size() != size) return nullptr;
    PictureRef picture = pictureFromImage(img);
    // A drawing keeps its source, to be drawn sharp on a dense screen.
    const QString name = QString::fromStdString(file.Name());
    // Decoding has moved the read position, so the bytes are read again from the start.
    if (picture && name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) && source.seek(0)) {
        const QByteArray bytes = source.readAll();
        picture->setVectorSource(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return picture;
}

bool attachPictureDrawing(const PictureRef& picture, const FolderItem& svgFile) {
    QFile source;
    if (!picture || !openForReading(svgFile, source)) return false;
    const QByteArray bytes = source.readAll();
    return picture->setVectorSource(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace plat
