// makeIcons <drawing.svg> <folder> <size>...: renders a desktop icon's
// drawing into <folder>/<size>x<size>/<name>.png at each size, on a
// transparent background, as the desktop's icon theme lays icons out.
// Each picture is written whole into a temporary file and renamed into
// place, so a failed run leaves no half-written icon.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& why) {
    std::fprintf(stderr, "makeIcons: %s\n", why.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) return fail("usage: makeIcons <drawing.svg> <folder> <size>...");
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer drawing(source);
    if (!drawing.isValid()) return fail("cannot read the drawing " + source);
    const QString name = QFileInfo(source).completeBaseName();
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 16 || size > 1024) return fail(QString("not an icon size: ") + argv[i]);
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString sub = QString("%1x%1").arg(size);
        if (!folder.mkpath(sub)) return fail("cannot make the folder " + folder.filePath(sub));
        const QString target = folder.filePath(sub + "/" + name + ".png");
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit())
            return fail("cannot write " + target);
    }
    return 0;
}
