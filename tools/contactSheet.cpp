// The contact sheet of the interface pictures: every picture of a bitmap
// library, read back through the store, at zoom 1 and 2, on the light panel
// colour and on white, with its name under it; then every cursor of a cursor
// folder with its hot spot marked. One PNG, so that the whole set can be
// judged side by side.
// Usage: contactSheet <appLib.vPref> <cursor folder> <out.png>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddRef.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

// Reads the library's pictures and then the cursors into one list, lays out a cell for each, and
// paints them onto a single image saved as PNG. The first pass only computes cell rectangles,
// since the sheet's height is known once the last row is placed; the second paints. cellSize and
// the painting loop must agree on gaps, zooms and stacking, or pictures would overlap. Entries and
// placements share their index, and the count of library pictures marks where the cursors begin.
const QColor kPanel = QColor::fromHsv(214, int(0.10 * 255), 255);
const QColor kInk = QColor::fromHsv(214, int(0.60 * 255), int(0.30 * 255));
constexpr int kGap = 8;
constexpr int kLabel = 18;
constexpr int kSheetWidth = 2000;

struct Entry {
    std::string name;
    QImage image;
    // In pixels at zoom 1; a negative x means no hot spot, and no cross is drawn.
    QPoint hot{-1, -1};
};

// The picture of a library value as an image with its mask as alpha.
QImage imageOf(const plat::PictureRef& pic) {
    auto png = pic->encodePNG();
    QImage img;
    img.loadFromData(png.data(), int(png.size()), "PNG");
    return img.convertToFormat(QImage::Format_ARGB32);
}

std::vector<Entry> libraryPictures(const char* path) {
    std::vector<Entry> out;
    ddFile file;
    // An unreadable file and a library without pictures both give an empty list, on which main
    // exits with 1; only the first is reported here.
    if (!file.linkDirect(std::string(path), "application/kivPref", ".vPref") || file.read().count <= 0 || file.readFailed()) {
        std::fprintf(stderr, "contactSheet: cannot read %s\n", path);
        return out;
    }
    ddDepotRef store = file.depot;
    auto all = ddRef::make();
    store->search(nullptr, all, plat::Variant(store->asIDsystem("BMP")), 0, plat::Variant(), 0, plat::Variant());
    if (all->count() == 0) return out;
    const std::string mark = "\xE2\x80\xA2";  // the prefix of a system identifier's stored name
    all->rewind();
    // The body reads a row before noMore is asked, so an empty result has to return earlier.
    do {
        std::string name = all->prp();
        // Only a mark at the very start is cut, all three bytes of that one UTF-8 character.
        if (name.rfind(mark, 0) == 0) name = name.substr(mark.size());
        auto bitmap = all->vlu().objectAs<pBitmap>();
        if (bitmap && bitmap->pic) out.push_back({name, imageOf(bitmap->pic), QPoint(-1, -1)});
    } while (!all->noMore());
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return out;
}

std::vector<Entry> cursorPictures(const QString& folder) {
    std::map<std::string, QPoint> hot;
    QFile table(folder + "/hotspots.tsv");
    if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&table);
        while (!in.atEnd()) {
            const QStringList cells = in.readLine().split('\t');
            // A row needs four cells: the name, one not used here, x and y. Without the table the
            // cursors still appear, just unmarked.
            if (cells.size() >= 4 && !cells[0].startsWith('#'))
                hot[cells[0].toStdString()] = QPoint(cells[2].toInt(), cells[3].toInt());
        }
    }
    std::vector<Entry> out;
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
        QSvgRenderer svg(f.absoluteFilePath());
        if (!svg.isValid()) continue;
        QImage img(svg.defaultSize(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared before the drawing goes over it.
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p);
        p.end();
        const std::string name = f.completeBaseName().toStdString();
        // The count test matters: hot[name] on a missing name would insert (0, 0) and mark the top
        // left corner.
        out.push_back({name, img, hot.count(name) ? hot[name] : QPoint(-1, -1)});
    }
    return out;
}

// One cell: zoom 1 on panel and on white side by side, then zoom 2 on panel
// and zoom 2 on white (side by side when they fit the sheet, else stacked).
QSize cellSize(const QImage& img, bool* stacked) {
    // A 32x32 picture gets max(72, 136, 110) = 136 by 32 + 8 + 64 + 18 = 122. Stacking starts at a
    // width of 491, where 4 * 491 + 24 = 1988 passes 1984.
    const int w = img.width(), h = img.height();
    *stacked = 4 * w + 3 * kGap > kSheetWidth - 2 * kGap;
    const int row2w = *stacked ? 2 * w : 4 * w + kGap;
    const int width = std::max({2 * w + kGap, row2w, 110});
    const int height = h + kGap + (*stacked ? 4 * h + kGap : 2 * h) + kLabel;
    return QSize(width, height);
}

void drawOn(QPainter& p, const QRect& r, const QColor& bg, const QImage& img, int zoom, QPoint hot) {
    p.fillRect(r, bg);
    p.drawImage(QRect(r.topLeft(), img.size() * zoom), img);
    if (hot.x() >= 0) {
        p.setPen(QPen(QColor(230, 0, 60), 1));
        // Aims at the middle of the enlarged pixel: hot (5, 7) at zoom 2 lands at (11, 15) from
        // the corner, while at zoom 1 nothing is added.
        const QPoint c = r.topLeft() + hot * zoom + QPoint(zoom / 2, zoom / 2);
        p.drawLine(c - QPoint(3, 0), c + QPoint(3, 0));
        p.drawLine(c - QPoint(0, 3), c + QPoint(0, 3));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: contactSheet <appLib.vPref> <cursor folder> <out.png>\n");
        return 2;
    }
    // Must come before QGuiApplication, which picks its platform when constructed; offscreen needs
    // no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    storeValues::registerAll();

    std::vector<Entry> entries = libraryPictures(argv[1]);
    if (entries.empty()) return 1;
    const size_t library = entries.size();
    for (Entry& e : cursorPictures(QString::fromLocal8Bit(argv[2]))) entries.push_back(std::move(e));

    // Lay the cells out in rows.
    struct Placed {
        QRect cell;
        bool stacked;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowH = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        bool stacked = false;
        QSize s = cellSize(entries[i].image, &stacked);
        // Starts a row at the first cursor or when the cell would cross the right edge; x > kGap
        // keeps a cell wider than the sheet from leaving an empty row. With cells 136 wide the
        // step is 152, so 13 fit.
        if (i == library || (x + s.width() > kSheetWidth && x > kGap)) {
            x = kGap;
            y += rowH + kGap + (i == library ? 2 * kGap : 0);
            rowH = 0;
        }
        placed.push_back({QRect(QPoint(x, y), s), stacked});
        x += s.width() + 2 * kGap;
        rowH = std::max(rowH, s.height());
    }
    QImage sheet(kSheetWidth, y + rowH + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(200, 204, 212));
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    for (size_t i = 0; i < entries.size(); ++i) {
        const QImage& img = entries[i].image;
        const QRect& c = placed[i].cell;
        const int w = img.width(), h = img.height();
        const QPoint hot = entries[i].hot;
        drawOn(p, QRect(c.left(), c.top(), w, h), kPanel, img, 1, hot);
        drawOn(p, QRect(c.left() + w + kGap, c.top(), w, h), Qt::white, img, 1, hot);
        const int y2 = c.top() + h + kGap;
        if (placed[i].stacked) {
            drawOn(p, QRect(c.left(), y2, 2 * w, 2 * h), kPanel, img, 2, hot);
            drawOn(p, QRect(c.left(), y2 + 2 * h + kGap, 2 * w, 2 * h), Qt::white, img, 2, hot);
        } else {
            drawOn(p, QRect(c.left(), y2, 2 * w, 2 * h), kPanel, img, 2, hot);
            drawOn(p, QRect(c.left() + 2 * w + kGap, y2, 2 * w, 2 * h), Qt::white, img, 2, hot);
        }
        // Set again for each label, as drawOn leaves its red pen behind after a cross.
        p.setPen(kInk);
        // arg applies to the second string alone, so a % in a name stays as it is.
        const QString label = QString::fromStdString(entries[i].name) + QString("  %1x%2").arg(w).arg(h);
        p.drawText(QPoint(c.left(), c.bottom() - 4), label);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "contactSheet: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("contactSheet: %zu pictures and %zu cursors in %s (%dx%d)\n", library, entries.size() - library,
                argv[3], sheet.width(), sheet.height());
    return 0;
}
