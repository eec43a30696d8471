// The picture library editor's files and commands: "Save Library" writes the
// library where it is read, "Save All in PNG" its copy into the write folder;
// the Edit commands and the clipboard; the window's menu bar and enabling.
#include <filesystem>
#include <map>

#include "bmpEditorFixture.h"
#include "devtools/debugWindow.h"
#include "platform/gui/Clipboard.h"

namespace bmpEditorTest {
namespace {

using EditorFiles = EditorFixture;

// The store of a library file, read back.
ddDepotRef readBack(const std::filesystem::path& path) {
    ddFile file;
    EXPECT_TRUE(file.linkDirect(path.string(), "application/kivPref", ".vPref"));
    EXPECT_GT(file.read().count, 0);
    EXPECT_FALSE(file.readFailed());
    return file.depot;
}

int32_t liveRecords(const ddDepotRef& store) {
    int32_t n = 0;
    for (int32_t i = 1; i <= store->lastIndex(); ++i) n += store->isDead(i) ? 0 : 1;
    return n;
}

// The pictures of the "BMP" records, by name.
std::map<std::string, pBitmapRef> picturesOf(const ddDepotRef& store) {
    std::map<std::string, pBitmapRef> out;
    ddIDRef bmp = store->toID(plat::Variant(std::string("•BMP")));
    for (int32_t i = 1; i <= store->lastIndex(); ++i)
        if (!store->isDead(i) && store->getO(i) == bmp)
            if (auto v = store->getV(i).objectAs<pBitmap>()) out[store->getP(i)->name()] = v;
    return out;
}

TEST_F(EditorFiles, SaveLibraryWritesTheStoreWhereItIsRead) {
    openOver(standardLibrary());
    editor->BMPList->setCell(1, 2, "ico saved");
    editor->BMPList->onCellLostFocus(1, 2);
    editor->BMPList->chooseRow(0);
    editor->deleteBMP->push();
    trace.lines.clear();
    editor->SaveLibraryButton->push();
    ASSERT_EQ(editorRows().size(), 1u);

    ddDepotRef back = readBack(folder.file("appLib.vPref"));
    const int32_t identifiers = int32_t(back->numberCount()), records = liveRecords(back);
    EXPECT_EQ(records, 3);  // the deleted one is left out
    EXPECT_EQ(editorRows()[0], "appLibrary WRITE() => " + std::to_string(2 + 2 * identifiers + 5 * records) + " lines.");
    auto pictures = picturesOf(back);
    ASSERT_EQ(pictures.count("ico saved"), 1u);
    EXPECT_EQ(pictures.count("fond masked"), 0u);
    EXPECT_TRUE(samePixels(pictures["ico saved"]->pic, pattern(10, 8)));
    // Through a file beside it, renamed over it: nothing else is left.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST_F(EditorFiles, SaveAllInPngWritesACopyWithEqualPicturesAndMasks) {
    // One picture of the library is stored raw.
    ddDepotRef store = standardLibrary();
    store->getV(1).objectAs<pBitmap>()->saveAsPng = false;
    openOver(store);
    ASSERT_TRUE(kiv::getAppBmp("ico one"));
    kiv::getAppBmp("ico one")->saveAsPng = false;
    editor->saveInPNG->push();
    EXPECT_EQ(editorRows(), (Cells{"<qty of images to save as PNG> 3", "<done.>"}));
    EXPECT_TRUE(kiv::getAppBmp("ico one")->saveAsPng);  // the flags stay set

    const auto copy = plat::FolderItem::applicationWriteFolder().Child("appLib2.vPref");
    ASSERT_TRUE(copy.Exists());
    auto written = picturesOf(readBack(copy.NativePath()));
    auto loaded = picturesOf(library());
    ASSERT_EQ(written.size(), loaded.size());
    for (const auto& [name, value] : loaded) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(written[name] && written[name]->pic);
        EXPECT_TRUE(samePixels(written[name]->pic, value->pic));
        ASSERT_EQ(written[name]->pic->hasMask(), value->pic->hasMask());
        if (value->pic->hasMask()) {
            EXPECT_TRUE(samePixels(written[name]->pic->Mask(), value->pic->Mask()));
        }
    }
    // Colours hidden by the mask are kept, and so is a half-grey mask pixel.
    plat::PictureRef masked = written["fond masked"]->pic;
    EXPECT_EQ(pixel(masked, 5, 4), plat::Color(255, 0, 0));
    EXPECT_EQ(pixel(masked->Mask(), 0, 0), plat::Color(128, 128, 128));
    EXPECT_EQ(readBack(folder.file("appLib.vPref"))->lastIndex(), 4);  // the library file is untouched
}

TEST_F(EditorFiles, ThePngCopyIsSaidDoneOnlyOnceWritten) {
    openOver(ddDepot::make());
    editor->saveInPNG->push();  // an empty library: no entry, the copy all the same
    EXPECT_EQ(editorRows(), (Cells{"<qty of images to save as PNG> 0", "<done.>"}));
    std::filesystem::remove(folder.file("appLib2.vPref"));
    std::filesystem::create_directory(folder.file("appLib2.vPref"));  // in the way
    trace.lines.clear();
    editor->saveInPNG->push();
    EXPECT_EQ(editorRows().back(), "<appLib2.vPref not written.>");
    EXPECT_FALSE(trace.has("<done.>"));
    EXPECT_FALSE(plat::testing::shownMessageBoxes().empty());  // the write-error box
}

TEST_F(EditorFiles, TheEditCommandsExchangeTheCurrentPictureWithTheClipboard) {
    openOver(standardLibrary());
    editor->BMPList->chooseRow(0);  // 6 x 5 with a mask
    {
        plat::Clipboard clip;
        clip.setText("nothing of ours");
        clip.Close();
    }
    // No current canvas: the commands work on the mask, and its canvas shows it.
    trace.lines.clear();
    EXPECT_TRUE(editor->_EditCopy_Action());
    EXPECT_EQ(trace.lines, (Cells{"Coping picture.  w,h=6,5"}));
    EXPECT_TRUE(plat::Clipboard().PictureAvailable());
    EXPECT_TRUE(editor->_EditClear_Action());
    EXPECT_EQ(editor->picMask, nullptr);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 9, 6), plat::Color(68, 68, 0));
    EXPECT_TRUE(editor->_EditPaste_Action());
    ASSERT_TRUE(editor->picMask);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 9, 6), plat::Color(255, 255, 255));

    // The image canvas made current.
    editor->CVPicImage->click(2, 2);
    const plat::PictureRef total = editor->picTotal;
    EXPECT_TRUE(editor->_EditClear_Action());
    EXPECT_EQ(editor->picImage, nullptr);
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 6, 6), plat::Color(0, 68, 68));
    trace.lines.clear();
    EXPECT_TRUE(editor->_EditCopy_Action());
    EXPECT_EQ(trace.lines, (Cells{"NO picture to copy..."}));
    {
        plat::Clipboard clip;
        clip.setPicture(solid(3, 7, plat::Color(0, 0, 255)));
        clip.Close();
    }
    trace.lines.clear();
    EXPECT_TRUE(editor->_EditPaste_Action());
    EXPECT_EQ(trace.lines, (Cells{"Pasted Picture Have WIDTH,HEIGHT = 3,7"}));
    ASSERT_TRUE(editor->picImage);
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 6, 6), plat::Color(0, 0, 255));
    EXPECT_EQ(editor->picTotal, total);  // neither the composite nor the library
    EXPECT_EQ(valueOf(4)->pic->Width(), 6);
    // A clipboard without a picture changes nothing.
    {
        plat::Clipboard clip;
        clip.setText("text only");
        clip.Close();
    }
    const plat::PictureRef image = editor->picImage;
    trace.lines.clear();
    EXPECT_TRUE(editor->_EditPaste_Action());
    EXPECT_EQ(editor->picImage, image);
    EXPECT_TRUE(trace.lines.empty());
    // File > Save only reminds.
    EXPECT_TRUE(editor->_FileSave_Action());
    EXPECT_EQ(trace.lines, (Cells{"Should save Library??"}));
    EXPECT_EQ(readBack(folder.file("appLib.vPref"))->lastIndex(), 4);
}

TEST_F(EditorFiles, TheDeveloperWindowsShowTheHooksMenuBarAndTheEditorEnablesItsCommands) {
    auto bar = std::make_shared<plat::MenuBar>();
    auto file = plat::MenuItem::make("FileMenu", "File");
    auto edit = plat::MenuItem::make("EditMenu", "Edit");
    bar->append(file);
    bar->append(edit);
    file->append(plat::MenuItem::make("FileSave", "Save", "Cmd+S"));
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        auto item = plat::MenuItem::make(name, name);
        item->setEnabled(false);
        edit->append(item);
    }
    file->child("FileSave")->setEnabled(false);
    devtoolsHooks::menuBar = [bar] { return bar; };
    openOver(standardLibrary());
    EXPECT_EQ(editor->menuBar(), bar);
    EXPECT_EQ(editor->height(), 632);  // the content keeps its size below the bar
    EXPECT_EQ(editor->BMPList->top(), 185);

    for (const char* name : {"FileSave", "EditPaste", "EditClear", "EditCopy", "EditCut"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(plat::testing::menuItemEnabled(name, -1, editor));
    }
    EXPECT_FALSE(plat::testing::menuItemEnabled("EditSelectAll", -1, editor));
    // Chosen in the editor, the commands reach its handlers by name.
    editor->BMPList->chooseRow(1);
    editor->CVPicImage->click(2, 2);
    trace.lines.clear();
    EXPECT_TRUE(plat::testing::pickMenuItem("EditCopy", -1, editor));
    EXPECT_TRUE(plat::testing::pickMenuItem("FileSave", -1, editor));
    EXPECT_EQ(trace.lines, (Cells{"Coping picture.  w,h=10,8", "Should save Library??"}));
    EXPECT_TRUE(plat::testing::pickMenuItem("EditClear", -1, editor));
    EXPECT_EQ(editor->picImage, nullptr);
    EXPECT_FALSE(plat::testing::pickMenuItem("EditCut", -1, editor));  // enabled, but no handler here

    // The console shows the same bar.
    const auto captions = trace::caption;
    debugWindow::resetForTesting();
    debugWindow* console = debugWindow::instance();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->menuBar(), bar);
    EXPECT_EQ(console->height(), 722);
    EXPECT_EQ(console->ListBox1->top(), 40);
    debugWindow::resetForTesting();
    trace::putplace = &trace;
    trace::caption = captions;
}

}  // namespace
}  // namespace bmpEditorTest
