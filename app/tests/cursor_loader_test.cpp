// The program's cursors loaded from beside the application with their hot
// spots; without their files, one trace line and the platform's arrows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "FurnitureFixture.h"
#include "app/furniture/cursorLoader.h"
#include "app/wiring.h"
#include "canvas/theCursorUTILS.h"
#include "canvas/uiHooks.h"
#include "editing/editorHooks.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

namespace {

// Runs the cursor loader against the build's own files, an empty application folder and a folder
// with four faults. The loader fills static slots in theCursorUTILS, and the tests read them back
// through cursorSlots(), which pairs a name with a pointer to the slot. Where the hooks are
// checked too, wireServices() is called after the load. The slots outlive a test, so TearDown
// clears them for the next one. The window helpers at the end need none of this and use no
// fixture.
class CursorLoading : public ::testing::Test {
protected:
    void TearDown() override { theCursorUTILS::clearAll(); }
    // The build's copy beside the test executable.
    plat::FolderItem built = plat::FolderItem::applicationFolder().Child("cursors");
};

TEST_F(CursorLoading, AllThirtyTwoLoadWithTheHotSpotsOfTheirTable) {
    // The test parses the table itself, so the loader's hot spots are compared with the file
    // rather than with the loader's own reading. The id cell is read only to reach x and y.
    std::map<std::string, std::pair<int, int>> table;
    std::ifstream in(built.Child("hotspots.tsv").NativePath());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string name, id, x, y;
        std::getline(cells, name, '\t');
        std::getline(cells, id, '\t');
        std::getline(cells, x, '\t');
        std::getline(cells, y, '\t');
        table[name] = {std::stoi(x), std::stoi(y)};
    }
    TraceRecorder trace;
    theCursorUTILS::cursLinkToBuggyRessource();
    for (const auto& slot : theCursorUTILS::cursorSlots()) {
        const plat::MouseCursorRef& c = *slot.value;
        ASSERT_NE(c, nullptr) << slot.name;
        ASSERT_NE(c->picture(), nullptr) << slot.name;
        EXPECT_EQ(c->picture()->Width(), 32) << slot.name;
        EXPECT_EQ(c->picture()->Height(), 32) << slot.name;
        // Must come before the lookups below: operator[] would insert 0,0 for a missing name and
        // compare against a hot spot the table never gave.
        ASSERT_TRUE(table.count(slot.name)) << slot.name;
        EXPECT_EQ(c->hotX(), table[slot.name].first) << slot.name;
        EXPECT_EQ(c->hotY(), table[slot.name].second) << slot.name;
    }
    EXPECT_EQ(trace.count("ERROR? cursLinkToBuggyResource...."), 0);
    // The hooks hand over the loaded cursors.
    juxStartup::wireServices();
    EXPECT_EQ(uiHooks::callArrowCursor(), theCursorUTILS::cursFleche);
    EXPECT_EQ(uiHooks::callFingerCursor(), theCursorUTILS::cursDoigt);
    EXPECT_EQ(uiHooks::callHandCursor(), theCursorUTILS::cursMain);
    EXPECT_EQ(uiHooks::callDraggingCursor(), theCursorUTILS::cursTraine);
    EXPECT_EQ(editorHooks::callTextCursor(), theCursorUTILS::cursTexte);
    EXPECT_EQ(editorHooks::callFourArrowsCursor(), theCursorUTILS::curs4arrows);
    // The wait cursor turns through the loaded frames.
    theCursorUTILS::chronoDelay = 0;
    theCursorUTILS::waitCycle = 0;
    EXPECT_EQ(theCursorUTILS::cursChrono(), theCursorUTILS::cursChrono1);
}

TEST_F(CursorLoading, WithoutTheFilesOneTraceLineAndThePlatformsCursors) {
    plat::testing::ScratchAppFolder empty;
    TraceRecorder trace;
    theCursorUTILS::cursLinkToBuggyRessource();
    // Every slot is nil, yet the failure is traced once, not once per cursor.
    for (const auto& slot : theCursorUTILS::cursorSlots()) EXPECT_EQ(*slot.value, nullptr) << slot.name;
    EXPECT_EQ(trace.count("ERROR? cursLinkToBuggyResource...."), 1);
    juxStartup::wireServices();
    using MC = plat::MouseCursor;
    EXPECT_EQ(uiHooks::callArrowCursor(), MC::standard(MC::Shape::Arrow));
    EXPECT_EQ(uiHooks::callFingerCursor(), MC::pointingFinger());
    EXPECT_EQ(uiHooks::callHandCursor(), MC::openHand());
    EXPECT_EQ(uiHooks::callDraggingCursor(), MC::draggingHand());
    EXPECT_EQ(editorHooks::callTextCursor(), MC::textBeam());
    EXPECT_EQ(editorHooks::callFourArrowsCursor(), MC::fourArrows());
}

TEST_F(CursorLoading, AMissingOrDamagedFileOrRowLeavesOnlyThatCursorNil) {
    plat::testing::ScratchAppFolder folder;
    const std::filesystem::path dir = folder.path() / "cursors";
    // built was set with the fixture, before the scratch folder existed, so it still names the
    // build's copy.
    std::filesystem::copy(built.NativePath(), dir);
    std::filesystem::remove(dir / "cursCrop.svg");
    {
        // The inner block closes the stream, so the broken text is on disk before the load.
        std::ofstream bad(dir / "cursNote.svg");
        bad << "<svg";
    }
    {
        // The table loses the row of the zoom-in cursor, and one row is malformed.
        std::ifstream in(dir / "hotspots.tsv");
        std::stringstream kept;
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("cursZoomIn\t", 0) != 0) kept << (line.rfind("cursPick\t", 0) == 0 ? "cursPick\t187\tx\t1" : line) << "\n";
        // The rows are held in kept by now, since reopening the same file for writing empties it.
        in.close();
        std::ofstream(dir / "hotspots.tsv") << kept.str();
    }
    TraceRecorder trace;
    theCursorUTILS::cursLinkToBuggyRessource();
    for (const auto& slot : theCursorUTILS::cursorSlots()) {
        const std::string n = slot.name;
        const bool gone = n == "cursCrop" || n == "cursNote" || n == "cursZoomIn" || n == "cursPick";
        // Compared both ways: the four named slots must be nil and every other one must be loaded.
        EXPECT_EQ(*slot.value == nullptr, gone) << n;
    }
    EXPECT_EQ(trace.count("ERROR? cursLinkToBuggyResource...."), 0);  // only the finger is reported
}

TEST(WindowUtilities, MarkAsModifiedSetsAndClearsTheMark) {
    plat::Window w("conte", 100, 100);
    winMisc::MarkAsModified(&w, true);
    EXPECT_TRUE(w.isModified());
    winMisc::MarkAsModified(&w, false);
    EXPECT_FALSE(w.isModified());
    winMisc::MarkAsModified(nullptr, true);  // no window: nothing
    winMisc::ObscureCursor();
    winMisc::AppdoEvents(0);
    // Still clear from the earlier false, although the call without a window asked for true.
    EXPECT_FALSE(w.isModified());
}

}  // namespace
