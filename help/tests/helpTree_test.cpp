// The help as a whole: every page in both states of the PDF folder, walked
// from its two roots through its links and parents, and exported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "help/helpPageBuilder.h"
#include "HelpTestSupport.h"
#include "PageShapes.h"
#include "help/helpDirectory.h"
#include "help/helpExport.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "text/model/textUtils.h"

namespace {

using namespace pageshapes;
using helptest::HelpState;
namespace fs = std::filesystem;

// Builds the whole set of help pages with and without the PDF folder and tests it as one graph:
// parents and links must lead to pages, the two roots must reach all but five of them, and the
// export must give one file per page. allPages feeds those tests; it replaces the shared catalogue
// in globBulle, so a test works on the state its latest call left. Other tests read the PDF files
// beside the program. RealFontTree reuses allPages with real text measuring, draws the pages and
// looks each link up by position.
class HelpTree : public ShapeFixture {
protected:
    // Every page of the directory that has a builder, built in one catalogue.
    std::map<std::string, hyperPresenterRef> allPages(bool pdf) {
        // The flag must be set before the pages are fetched, and the catalogue must be new: a page
        // kept from an earlier one would still have the links of the other state.
        helpPageBuilder::pdfFolderPresent = pdf;
        globBulle::bullePages = helpCatalog::make();
        globBulle::initHelpStyles();
        std::map<std::string, hyperPresenterRef> pages;
        // Entries without a builder get no key. A builder that gives nothing leaves a null page in
        // the map, which the first test catches.
        for (const auto& entry : globBulle::pageDirectory())
            if (entry.builder) pages[entry.code] = globBulle::bullePages->pageGet(entry.code);
        return pages;
    }
};

TEST_F(HelpTree, everyLinkAndParentLeadsToABuiltPage) {
    for (bool pdf : {false, true})
        for (const auto& [code, page] : allPages(pdf)) {
            ASSERT_TRUE(page) << code;
            // The roots have no parent; the indexCode of the other pages must name a page the
            // catalogue can give.
            if (code == "I00" || code == "PI-0") {
                EXPECT_TRUE(page->indexCode.empty()) << code;
            } else {
                EXPECT_TRUE(globBulle::bullePages->pageGet(page->indexCode)) << code << " parent " << page->indexCode;
            }
            for (const hyperStringRef& l : links(page)) {
                if (l->mode == helpLink::page && globBulle::findPageEntry(l->dest)->builder) {
                    EXPECT_TRUE(globBulle::bullePages->pageGet(l->dest)) << code << " -> " << l->dest;
                }
            }
            checkLinks(code);
        }
}

TEST_F(HelpTree, everyPageButTheOrphansIsReachedFromTheTwoRoots) {
    for (bool pdf : {false, true}) {
        const auto pages = allPages(pdf);
        // Walks the links with a stack of codes still to visit. PI-0 is a start of its own because
        // I00 offers it only with the folder.
        std::set<std::string> reached;
        std::vector<std::string> todo = {"I00", "PI-0"};
        while (!todo.empty()) {
            const std::string code = todo.back();
            todo.pop_back();
            // insert gives false for a code already seen, which ends the walk where pages link to
            // each other in a circle.
            if (!reached.insert(code).second) continue;
            auto it = pages.find(code);
            // A code without a built page counts as reached but has no links to follow.
            if (it == pages.end()) continue;
            for (const hyperStringRef& l : links(it->second))
                if (l->mode == helpLink::page) todo.push_back(l->dest);
        }
        std::set<std::string> unreached;
        for (const auto& [code, page] : pages)
            if (!reached.count(code)) unreached.insert(code);
        // The orphans, and the manuscript's index, which only the context choice opens.
        EXPECT_EQ(unreached, (std::set<std::string>{"I0-6", "IG-2", "IL-1", "IL-2", "IS-1"}))
            << (pdf ? "with" : "without");
    }
}

TEST_F(HelpTree, eachSheetIsLinkedFromThePdfIndexAndAdvicePagesNameOnlyThose) {
    std::set<std::string> fromIndex;
    for (const auto& [code, page] : allPages(true))
        for (const hyperStringRef& l : links(page)) {
            if (l->mode != helpLink::pdf) continue;
            EXPECT_TRUE(knownName(helpSheets, l->dest)) << code << " -> " << l->dest;
            // rfind at position 0 is a prefix test: "PI-0" passes, "I0-1" does not. The name check
            // before it covers the links of all pages, this set only those of the PDF index.
            if (code.rfind("PI-", 0) == 0) fromIndex.insert(l->dest);
        }
    // Fails for a sheet without a link as well as for an unknown one; several links to one sheet
    // count once.
    EXPECT_EQ(fromIndex, std::set<std::string>(helpSheets.begin(), helpSheets.end()));
    // Without the folder only the PDF index pages, reached through the folder alone, keep their sheets.
    for (const auto& [code, page] : allPages(false))
        if (code.rfind("PI-", 0) != 0) {
            for (const hyperStringRef& l : links(page)) EXPECT_NE(l->mode, helpLink::pdf) << code;
        }
}

TEST_F(HelpTree, theExportWritesAFileForEveryPage) {
    plat::testing::ScratchAppFolder scratch;
    // Both rounds write into this folder, so the second must reuse the names of the first: a new
    // name would raise the file count above the number of builders.
    fs::create_directories(scratch.path() / "web");
    for (bool pdf : {false, true}) {
        // Called for its effect alone: it leaves the flag and a fresh catalogue in place before
        // the export.
        allPages(pdf);
        ASSERT_TRUE(globBulle::exportHelpInto(plat::FolderItem(scratch.path() / "web")));
        size_t files = 0, built = 0;
        for (const auto& entry : fs::directory_iterator(scratch.path() / "web")) {
            (void)entry;
            ++files;
        }
        for (const auto& entry : globBulle::pageDirectory()) built += entry.builder ? 1 : 0;
        EXPECT_EQ(files, built);
        // A fixed number, to be changed when a page gains or loses its builder; the comparison
        // before it would not notice a page dropped from the directory.
        EXPECT_EQ(built, 78u);
        // The golden pages: a page with a parent, and the two roots.
        const fs::path golden = fs::path(JUX_TEST_DATA_DIR) / "golden" / (pdf ? "pdf" : "nopdf");
        for (const char* code : {"C1-25", "I00", "PI-0"}) {
            if (const char* out = std::getenv("HELP_GOLDEN_OUT")) {
                fs::create_directories(fs::path(out) / (pdf ? "pdf" : "nopdf"));
                fs::copy_file(scratch.path() / "web" / (std::string(code) + ".php"),
                              fs::path(out) / (pdf ? "pdf" : "nopdf") / (std::string(code) + ".php"),
                              fs::copy_options::overwrite_existing);
            }
            // Binary mode keeps the line ends as written, so the comparison is byte for byte.
            std::ifstream a(scratch.path() / "web" / (std::string(code) + ".php"), std::ios::binary),
                b(golden / (std::string(code) + ".php"), std::ios::binary);
            std::stringstream sa, sb;
            sa << a.rdbuf();
            sb << b.rdbuf();
            EXPECT_EQ(sa.str(), sb.str()) << code;
        }
    }
}

}  // namespace

namespace {

// The printable sheets the build makes beside the program.
std::vector<std::filesystem::path> builtSheets() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = plat::FolderItem::applicationFolder().path() / "pdf";
    // directory_iterator throws on a missing folder; with this check the callers get an empty list
    // and fail on their own expectations.
    if (std::filesystem::is_directory(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
    return files;
}

TEST(HelpSheets, theBuildMakesTheNineteenSheetsEachAPdfOfAtLeastOnePage) {
    const std::vector<std::filesystem::path> files = builtSheets();
    std::set<std::string> names;
    for (const auto& f : files) {
        names.insert(f.filename().string());
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u) << f;
        // A page object, not only the page tree.
        bool page = false;
        // The search text also matches the start of "/Type /Pages", so twelve characters are
        // compared at each hit: "/Type /Pages" is passed over, "/Type /Page/" or a hit at the very
        // end counts as a page.
        for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
            page = page || bytes.compare(at, 12, "/Type /Pages") != 0;
        EXPECT_TRUE(page) << f;
    }
    // A stray file of any kind fails here too, as builtSheets does not filter by extension.
    EXPECT_EQ(names, std::set<std::string>(helpSheets.begin(), helpSheets.end()));
}

TEST_F(HelpTree, everyPdfLinkOpensASheetOfTheBuiltFolder) {
    std::vector<std::string> built;
    for (const auto& f : builtSheets()) built.push_back(f.filename().string());
    ASSERT_FALSE(built.empty());
    for (const auto& [code, page] : allPages(true)) {
        for (const hyperStringRef& l : links(page)) {
            if (l->mode == helpLink::pdf) {
                EXPECT_TRUE(knownName(built, l->dest)) << code << " -> " << l->dest;
            }
        }
    }
}

}  // namespace

namespace {

// Every page drawn in the real interface font at the bubble's text width: each
// link is found at the middle of where it was drawn, and no page is wider
// than the bubble. HELP_RENDER_OUT=<folder> keeps the pictures.
class RealFontTree : public HelpTree {
protected:
    // The base SetUp comes first, since it installs the fake measuring that is replaced here. The
    // bubble picture is in the library before initBulleLibrary runs.
    void SetUp() override {
        HelpTree::SetUp();
        measure->use(measuringPicture, nullptr);
        textUtils::PRIVbGraphics = measure;  // the fixture puts the fake back
        HelpState::clear();
        state.library["fond bulle"] = helptest::pictureOfWidth(320, 200);
        globBulle::initBulleLibrary();
    }
    // Used for measuring alone, so 8 by 8 is enough; a member, so that it lasts as long as the
    // test.
    plat::PictureRef measuringPicture = plat::Picture::NewPicture(8, 8, 32);
    bGraphicsRef measure = bGraphics::make();
};

TEST_F(RealFontTree, everyLinkIsFoundWhereItIsDrawn) {
    const char* out = std::getenv("HELP_RENDER_OUT");
    for (const auto& [code, page] : allPages(true)) {
        // Ten pixels above and below the text, and at least 60 in all: a text 30 high gives 60,
        // one 200 high gives 220. The 32 added to the width is a margin of 16 on each side.
        const int32_t height = std::max(60, plat::toInt32(page->txtPres->height) + 20);
        plat::PictureRef picture = plat::Picture::NewPicture(globBulle::bulleWidthAvailable + 32, height, 32);
        bGraphicsRef surface = bGraphics::make();
        surface->use(picture, nullptr);
        page->txtPres->draw(surface, 16, 10, 0);
        if (out) {
            const std::vector<uint8_t> png = picture->encodePNG();
            std::ofstream(fs::path(out) / (code + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        for (const hyperStringRef& l : links(page)) {
            ASSERT_FALSE(l->zone->undefined()) << code << ": " << l->tData;
            // The text starts at 16, so this is its right edge, with one pixel of tolerance.
            EXPECT_LE(l->zone->x() + l->zone->w(), 16 + globBulle::bulleWidthAvailable + 1) << code << ": " << l->tData;
            const int32_t x = plat::toInt32(l->zone->x() + l->zone->w() / 2);
            const int32_t y = plat::toInt32(l->zone->y() + l->zone->h() / 2);
            // The very same link object must come back, not one with an equal destination. For a
            // caption broken over two lines, zone is the part on the first line.
            EXPECT_EQ(page->Loc2Url(x, y), l) << code << ": " << l->tData;
        }
    }
}

}  // namespace
