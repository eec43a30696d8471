// Makes the application's bitmap library: every SVG or PNG file of a folder
// becomes one picture of a store file, under the system identifier "BMP",
// named after the file (without its extension). Run by the build.
// Usage: makeAppLib <pictures folder> <out file>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

#include "platform/gfx/Picture.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

// The picture of one file as PNG bytes (transparency kept), or nothing.
std::vector<uint8_t> pngOf(const QFileInfo& file) {
    QImage image;
    if (file.suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        QSvgRenderer svg(file.absoluteFilePath());
        if (!svg.isValid()) return {};
        image = QImage(svg.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
    } else if (!image.load(file.absoluteFilePath())) {
        return {};
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "PNG")) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeAppLib <pictures folder> <out file>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    storeValues::registerAll();

    ddDepotRef store = ddDepot::make();
    ddIDRef bmp = store->asIDsystem("BMP");
    QDir dir(QString::fromLocal8Bit(argv[1]));
    const QFileInfoList files = dir.entryInfoList({"*.svg", "*.png"}, QDir::Files, QDir::Name);
    int count = 0;
    for (const QFileInfo& f : files) {
        auto png = pngOf(f);
        plat::PictureRef picture = png.empty() ? nullptr : plat::Picture::decodePNG(png).picture;
        if (!picture) {
            std::fprintf(stderr, "makeAppLib: cannot read %s\n", f.fileName().toLocal8Bit().constData());
            return 1;
        }
        auto value = pBitmap::make();
        value->pic = picture;
        value->hasMask = picture->hasMask();
        store->directAdd(bmp, store->asIDsystem(f.completeBaseName().toStdString()), serialAsVariant(value));
        ++count;
    }
    ddFile file(store);
    if (!file.linkDirect(std::string(argv[2]), "application/kivPref", ".vPref") || file.write() == 0) {
        std::fprintf(stderr, "makeAppLib: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("makeAppLib: %d pictures in %s\n", count, argv[2]);
    return 0;
}
