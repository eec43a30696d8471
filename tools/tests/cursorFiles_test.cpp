// The mouse cursors of assets/cursors/: every row of the hot-spot table has
// its picture, each picture loads at 32 x 32, and each hot spot lies on the
// drawing, where the pointer acts.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks a table of cursor names, ids and hot spots against the SVG drawings beside it. The table
// is parsed afresh by each test that needs it, and a drawing is rasterised at its own default
// size, so the pixel checks see the size the SVG itself declares. One test goes from each row to
// its pixels, another compares the names in the table with those in the folder, and the last works
// on rendered frames alone. The tests share no mutable state and can run in any order.
struct CursorRow {
    std::string name;
    int id = 0, hotX = 0, hotY = 0;
};

const std::string kFolder = std::string(JUX_ASSETS_DIR) + "/cursors";

// Splits each line at its tabs into name, id, x and y, in that order; further cells are ignored. A
// file that cannot be opened gives an empty list, while a cell that does not start with a number
// makes std::stoi throw.
std::vector<CursorRow> hotSpotRows() {
    std::vector<CursorRow> rows;
    std::ifstream in(kFolder + "/hotspots.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        CursorRow r;
        std::string id, x, y;
        std::getline(cells, r.name, '\t');
        std::getline(cells, id, '\t');
        std::getline(cells, x, '\t');
        std::getline(cells, y, '\t');
        r.id = std::stoi(id);
        r.hotX = std::stoi(x);
        r.hotY = std::stoi(y);
        rows.push_back(r);
    }
    return rows;
}

// Returns a null image when the SVG cannot be loaded, which callers must test before reading
// pixels.
QImage render(const std::string& name) {
    QSvgRenderer svg(QString::fromStdString(kFolder + "/" + name + ".svg"));
    if (!svg.isValid()) return {};
    QImage img(svg.defaultSize(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill the alpha read later would mean
    // nothing.
    img.fill(Qt::transparent);
    QPainter p(&img);
    svg.render(&p);
    p.end();
    return img;
}

TEST(CursorFiles, EveryCursorLoadsWithItsHotSpotOnTheDrawing) {
    const auto rows = hotSpotRows();
    ASSERT_FALSE(rows.empty());
    for (const CursorRow& r : rows) {
        const QImage img = render(r.name);
        ASSERT_FALSE(img.isNull()) << r.name << ".svg does not load";
        EXPECT_EQ(img.width(), 32) << r.name;
        EXPECT_EQ(img.height(), 32) << r.name;
        // Fatal, so no pixel is looked up around a hot spot that lies outside the image.
        ASSERT_TRUE(r.hotX >= 0 && r.hotX < img.width() && r.hotY >= 0 && r.hotY < img.height())
            << r.name << ": hot spot outside the picture";
        // The pointer acts at the hot spot: the drawing must be there (within a pixel, as a tip
        // or a point of a cross is drawn with its outline round it).
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = r.hotX + dx, y = r.hotY + dy;
                // At a hot spot of (0, 0) only the four neighbours with x and y of 0 or 1 are
                // read.
                if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) most = std::max(most, qAlpha(img.pixel(x, y)));
            }
        EXPECT_GT(most, 128) << r.name << ": the hot spot (" << r.hotX << ", " << r.hotY << ") is off the drawing";
    }
}

TEST(CursorFiles, TheTableAndTheFolderHoldTheSameCursors) {
    std::set<std::string> named, ids;
    for (const CursorRow& r : hotSpotRows()) {
        // insert() reports false in second when the name is already in the set, which exposes a
        // duplicate row.
        EXPECT_TRUE(named.insert(r.name).second) << r.name << " twice";
        EXPECT_TRUE(ids.insert(std::to_string(r.id)).second) << "resource " << r.id << " twice";
    }
    const QStringList files = QDir(QString::fromStdString(kFolder)).entryList({"*.svg"}, QDir::Files);
    std::set<std::string> found;
    // Drops the four characters of ".svg", so "cursMain.svg" becomes "cursMain".
    for (const QString& f : files) found.insert(f.chopped(4).toStdString());
    EXPECT_EQ(found, named);
    // The cursors the program loads at start-up, the arrow of this system included.
    for (const char* n : {"curs4arrows", "cursCenter", "cursChrono1", "cursChrono2", "cursChrono3", "cursChrono4",
                          "cursCrop", "cursDoigt", "cursGrid", "cursHandle", "cursJusteIci", "cursMain",
                          "cursMainOuverte", "cursPick", "cursPickBigger", "cursPickDrag", "cursPickDragClose",
                          "cursPointe", "cursPrends", "cursPris", "cursSpace", "cursSpace2", "cursTexteMain",
                          "cursTraine", "cursUnInstantSVP", "cursZoomIn", "cursZoomOut", "cursNote", "cursElasti",
                          "cursEdit", "cursTexte", "cursFleche"})
        EXPECT_TRUE(named.count(n)) << n;
}

TEST(CursorFiles, TheWaitCursorTurnsThroughFourDifferentFrames) {
    std::vector<QImage> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(render("cursChrono" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(frames[i].isNull());
        // The modulo closes the cycle: i = 3 compares frame 4 with frame 1.
        EXPECT_NE(frames[i], frames[(i + 1) % 4]) << "frames " << i + 1 << " and " << (i + 1) % 4 + 1;
    }
}

}  // namespace
