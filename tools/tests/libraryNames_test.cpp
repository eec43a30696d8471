// The bitmap library that the build makes from assets/bitmaps/, read back
// through the store, against the table of every name the program asks for.
#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddRef.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

struct Row {
    std::string name;
    int width = 0, height = 0;
    bool needsMask = false;
};

std::vector<Row> tableRows() {
    std::vector<Row> rows;
    std::ifstream in(std::string(JUX_ASSETS_DIR) + "/bitmaps/libraryNames.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        Row r;
        std::string w, h, mask;
        std::getline(cells, r.name, '\t');
        std::getline(cells, w, '\t');
        std::getline(cells, h, '\t');
        std::getline(cells, mask, '\t');
        r.width = std::stoi(w);
        r.height = std::stoi(h);
        r.needsMask = mask == "1";
        rows.push_back(r);
    }
    return rows;
}

// The library's pictures by name, read once for the whole executable.
class AppLibraryNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        storeValues::registerAll();
        plat::FolderItem lib = plat::FolderItem::applicationFolder().Child("appLib.vPref");
        ASSERT_TRUE(lib.Exists()) << "the build makes appLib.vPref beside the programs";
        file_ = new ddFile;
        ASSERT_TRUE(file_->linkDirect(lib, "application/kivPref", ".vPref"));
        ASSERT_GT(file_->read().count, 0);
        ASSERT_FALSE(file_->readFailed()) << file_->readFailure();
        pictures_ = new std::map<std::string, pBitmapRef>;
        ddDepotRef store = file_->depot;
        auto all = ddRef::make();
        store->search(nullptr, all, plat::Variant(store->asIDsystem("BMP")), 0, plat::Variant(), 0, plat::Variant());
        ASSERT_GT(all->count(), 0);
        const std::string mark = "\xE2\x80\xA2";
        all->rewind();
        do {
            std::string name = all->prp();
            if (name.rfind(mark, 0) == 0) name = name.substr(mark.size());
            (*pictures_)[name] = all->vlu().objectAs<pBitmap>();
        } while (!all->noMore());
    }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
        delete file_;
        file_ = nullptr;
    }
    static pBitmapRef picture(const std::string& name) {
        auto it = pictures_->find(name);
        return it == pictures_->end() ? nullptr : it->second;
    }
    // The alpha channel of a picture: its mask, white where transparent.
    static QImage alphaOf(const pBitmapRef& b) {
        auto png = b->pic->encodePNG();
        QImage img;
        img.loadFromData(png.data(), int(png.size()), "PNG");
        return img.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Alpha8);
    }
    static ddFile* file_;
    static std::map<std::string, pBitmapRef>* pictures_;
};

ddFile* AppLibraryNames::file_ = nullptr;
std::map<std::string, pBitmapRef>* AppLibraryNames::pictures_ = nullptr;

TEST_F(AppLibraryNames, EveryNameOfTheTableIsAPictureOfItsSize) {
    const auto rows = tableRows();
    ASSERT_GE(rows.size(), 138u) << "the table names every picture the program asks for";
    for (const Row& r : rows) {
        pBitmapRef b = picture(r.name);
        ASSERT_NE(b, nullptr) << "the library lacks \"" << r.name << "\"";
        ASSERT_NE(b->pic, nullptr) << r.name;
        EXPECT_EQ(b->pic->Width(), r.width) << r.name;
        EXPECT_EQ(b->pic->Height(), r.height) << r.name;
        if (!r.needsMask) continue;
        EXPECT_TRUE(b->hasMask) << r.name << " is drawn over other things and needs its mask";
        EXPECT_TRUE(b->pic->hasMask()) << r.name;
        const QImage alpha = alphaOf(b);
        bool seeThrough = false, drawn = false;
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x) {
                const int a = alpha.constScanLine(y)[x];
                seeThrough |= a < 255;
                drawn |= a > 0;
            }
        EXPECT_TRUE(seeThrough) << r.name << " hides what lies under it";
        EXPECT_TRUE(drawn) << r.name << " is empty";
    }
}

TEST_F(AppLibraryNames, EveryPictureOfTheLibraryIsNamedInTheTable) {
    std::map<std::string, bool> named;
    for (const Row& r : tableRows()) named[r.name] = true;
    for (const auto& [name, b] : *pictures_) EXPECT_TRUE(named.count(name)) << "no user asks for \"" << name << "\"";
}

TEST_F(AppLibraryNames, EveryGreyedPictureHasItsActiveTwinOfTheSameShape) {
    int greyed = 0;
    for (const auto& [name, b] : *pictures_) {
        const std::string suffix = " ina";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        ++greyed;
        pBitmapRef twin = picture(name.substr(0, name.size() - suffix.size()));
        ASSERT_NE(twin, nullptr) << name << " has no active twin";
        ASSERT_EQ(twin->pic->Width(), b->pic->Width()) << name;
        ASSERT_EQ(twin->pic->Height(), b->pic->Height()) << name;
        EXPECT_EQ(alphaOf(twin), alphaOf(b)) << name << " is not the same drawing as its twin";
    }
    EXPECT_GE(greyed, 31);
}

// Pictures whose sizes the users' geometry depends on.
TEST_F(AppLibraryNames, PicturesFitTheGeometryOfTheirUsers) {
    auto w = [&](const char* n) { return picture(n) ? picture(n)->pic->Width() : -1; };
    auto h = [&](const char* n) { return picture(n) ? picture(n)->pic->Height() : -1; };
    // The linking-words index is laid out for a 767 px picture under a top panel of 44 px
    // (the tool skin, 2 px, and the handle line), 7 px below it, above the 50 px bottom strip.
    EXPECT_EQ(w("ico relaword"), 767);
    EXPECT_EQ(w("ico marqrela"), 767);
    EXPECT_EQ(h("btn tool 0") + 2 + h("handle toolbar2"), 44);
    EXPECT_GE(h("fond marqrela"), 7 + h("ico relaword") + 50);
    EXPECT_GE(h("fond marqrela"), 136) << "its top 136 rows tile the dialogs";
    EXPECT_GE(h("fond marqrela"), 102) << "the book layout strip is 102 px";
    // A text skin is cut into caps of 12 and 13 columns around column 12.
    EXPECT_GE(w("btn wtxt"), 25);
    EXPECT_EQ(h("hi wtxt"), h("btn wtxt"));
    EXPECT_EQ(h("ina wtxt"), h("btn wtxt"));
    // The scroll bar cuts its track and its grip with the bar picture's size.
    for (const char* s : {"creux scrollerH", "ico scrollergripH"}) {
        EXPECT_EQ(w(s), w("fond scrollerH")) << s;
        EXPECT_EQ(h(s), h("fond scrollerH")) << s;
    }
    for (const char* s : {"creux scrollerV", "ico scrollergripV"}) {
        EXPECT_EQ(w(s), w("fond scrollerV")) << s;
        EXPECT_EQ(h(s), h("fond scrollerV")) << s;
    }
    EXPECT_LE(h("ico arrowleft"), h("fond scrollerH"));
    EXPECT_LE(w("ico arrowup") + 1, w("fond scrollerV"));
    // Five page-style cells 40 px wide, one every 47 px, in two strips of one size.
    EXPECT_EQ(w("ico 5pagesTop"), 4 * 47 + 40);
    EXPECT_EQ(w("ico 5pagesBot"), w("ico 5pagesTop"));
    EXPECT_EQ(h("ico 5pagesBot"), h("ico 5pagesTop"));
    // The help bubble: 50 top rows, a stretched row, the bottom part; pages wrap at width - 32.
    EXPECT_GT(h("fond bulle"), 51 + h("btn indexbulle"));
    EXPECT_GT(w("fond bulle"), 32 + 200);
    EXPECT_EQ(w("btn indexbulle") % 2, 0) << "its two halves are the back and index buttons";
    // The zoom scale: five steps of 13 px from 28 px left of the button's place.
    EXPECT_GE(w("ico ZOOMSCALE1.1"), 5 * 13);
    EXPECT_LE(w("cur ZOOMSCALE"), 12) << "the mark fits one 13 px step";
    // The screen pictures of the book layout lose their top rows (25 and 16).
    EXPECT_GE(h("here layout1"), 25 + 103);
    EXPECT_GT(h("ico layout1"), 16);
    // Both poses of the help character have one size, so it does not jump sideways.
    EXPECT_EQ(w("helper 3"), w("helper 2"));
    EXPECT_EQ(h("helper 3"), h("helper 2"));
}

}  // namespace
