// Makes the idea folder "haz" of one edition beside the executable: copies
// the edition's bank files, renders every picture that a bank line names from
// its SVG drawing to a PNG at the drawing's own size, in the picture folder
// named after the bank file, then checks the folder it made. The folder is
// made whole beside the old one and put in its place only when it passed.
// Run by the build.
// Usage: makeHaz <en|fr> <edition banks folder> <drawings folder> <text table folder> <out folder>
//        makeHaz --sheet <drawings folder> <out.png> [name prefix]   (a contact sheet)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ideas/hazBankCheck.h"
#include "platform/io/FolderItem.h"
#include "product/globDrelTexts.h"

namespace fs = std::filesystem;

namespace {

// The drawing at its own size; an opaque drawing gives a picture without alpha.
QImage render(const QString& svgPath) {
    QSvgRenderer svg(svgPath);
    if (!svg.isValid() || svg.defaultSize().isEmpty()) return {};
    QImage image(svg.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                opaque = false;
                break;
            }
        }
    }
    return opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

bool fail(const std::string& what) {
    std::fprintf(stderr, "makeHaz: %s\n", what.c_str());
    return false;
}

// Copies one bank file and renders the pictures its lines name.
bool deliverBank(const QFileInfo& bank, const QDir& drawings, const QDir& out) {
    const QString base = bank.completeBaseName();
    if (!QFile::copy(bank.absoluteFilePath(), out.filePath(bank.fileName())))
        return fail("cannot copy " + bank.fileName().toStdString());
    QFile in(bank.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) return fail("cannot read " + bank.fileName().toStdString());
    const QList<QByteArray> lines = in.readAll().split('\r');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> cols = line.split('\t');
        if (cols.size() != 2 || cols[1].isEmpty()) continue;
        const QString picture = QString::fromUtf8(cols[1]);
        // Only plain names: a picture name never reaches outside its folder.
        if (picture.contains('/') || picture.contains('\\') || picture.startsWith('.') ||
            !picture.endsWith(".png"))
            return fail(bank.fileName().toStdString() + ": bad picture name " + picture.toStdString());
        const QString svgPath = drawings.filePath(picture.chopped(4) + ".svg");
        if (!QFileInfo::exists(svgPath))
            return fail(bank.fileName().toStdString() + ": no drawing for " + picture.toStdString());
        if (!out.mkpath(base)) return fail("cannot make the folder " + base.toStdString());
        const QImage image = render(svgPath);
        if (image.isNull()) return fail("cannot render " + svgPath.toStdString());
        if (!image.save(out.filePath(base + "/" + picture), "PNG"))
            return fail("cannot write " + picture.toStdString());
    }
    return true;
}

bool makeFolder(int32_t language, const QDir& banks, const QDir& drawings, const fs::path& outPath) {
    const fs::path staging = outPath.parent_path() / (outPath.filename().string() + ".new");
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) return fail("cannot make " + staging.string());
    const QDir out(QString::fromStdString(staging.string()));
    const QFileInfoList files = banks.entryInfoList({"*.u8"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return fail("no bank file in " + banks.path().toStdString());
    for (const QFileInfo& f : files) {
        if (!deliverBank(f, drawings, out)) return false;
    }
    hazBankCheck::Layout layout;
    layout.banks = staging;
    layout.form = hazBankCheck::PictureForm::Png;
    layout.language = language;
    const auto result = hazBankCheck::check(layout);
    for (const auto& p : result.problems) std::fprintf(stderr, "makeHaz: %s\n", p.c_str());
    if (!result.ok()) return fail("the idea folder does not pass its check");
    fs::remove_all(outPath, ec);
    fs::rename(staging, outPath, ec);
    if (ec) return fail("cannot put " + outPath.string() + " in place");
    int pictures = 0;
    for (const auto& e : fs::recursive_directory_iterator(outPath))
        pictures += e.path().extension() == ".png" ? 1 : 0;
    std::printf("makeHaz: %d bank files and %d pictures in %s\n", static_cast<int>(files.size()), pictures,
                outPath.string().c_str());
    return true;
}

// Every drawing (whose name begins with the prefix) with its name, in rows, on
// the light panel colour and then on white, so the set can be judged side by
// side: a drawing that fits a 312-pixel cell shows at zoom 1, a larger one is
// scaled down to fit.
bool contactSheet(const QDir& drawings, const QString& outFile, const QString& prefix) {
    const QFileInfoList files = drawings.entryInfoList({prefix + "*.svg"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return fail("no drawing to show");
    const int cell = 320, label = 18, perRow = 8;
    const int rows = (static_cast<int>(files.size()) + perRow - 1) / perRow;
    QImage sheet(perRow * cell, 2 * rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor("#E6F0FF"));
    QPainter p(&sheet);
    p.fillRect(0, rows * (cell + label), sheet.width(), rows * (cell + label), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < files.size(); ++i) {
            const QImage img = render(files[i].absoluteFilePath());
            if (img.isNull()) return fail("cannot render " + files[i].fileName().toStdString());
            const int x = (i % perRow) * cell, y = (half * rows + i / perRow) * (cell + label);
            QSize fit = img.size();
            if (fit.width() > cell - 8 || fit.height() > cell - 8) fit.scale(cell - 8, cell - 8, Qt::KeepAspectRatio);
            p.drawImage(QRect(x + (cell - fit.width()) / 2, y + (cell - fit.height()) / 2, fit.width(), fit.height()),
                        img);
            p.setPen(QColor("#1F324D"));
            p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, files[i].completeBaseName());
        }
    }
    p.end();
    return sheet.save(outFile, "PNG") || fail("cannot write " + outFile.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--sheet")
        return contactSheet(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
                            argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString())
                   ? 0
                   : 1;
    if (argc != 6 || (std::string(argv[1]) != "en" && std::string(argv[1]) != "fr")) {
        std::fprintf(stderr,
                     "usage: makeHaz <en|fr> <banks folder> <drawings folder> <text table folder> <out folder>\n"
                     "       makeHaz --sheet <drawings folder> <out.png> [name prefix]\n");
        return 2;
    }
    const int32_t language = std::string(argv[1]) == "en" ? 0 : 1;
    plat::FolderItem::overrideApplicationFolder(argv[4]);
    std::string why;
    if (!globDrel::initGlobDrelTranslationDictionary(&why)) {
        std::fprintf(stderr, "makeHaz: the text table cannot be read: %s\n", why.c_str());
        return 1;
    }
    plat::FolderItem::overrideApplicationFolder({});
    const bool ok = makeFolder(language, QDir(QString::fromLocal8Bit(argv[2])), QDir(QString::fromLocal8Bit(argv[3])),
                               fs::path(argv[5]));
    return ok ? 0 : 1;
}
