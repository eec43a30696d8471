// The file type table, the preferences folder and the installed-font list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/fontList.h"
#include "app/prefsFolder.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "store/fileTypeNames.h"
#include "store/fileTypes.h"

namespace {

TEST(FileTypes, TheFourteenTypesInTheirOrder) {
    // The row refers to the type object itself, so that its address can be compared with the
    // table's entry: the table must hold the very objects that FileTypes names, not copies.
    struct Row {
        const FileTypes::FileType& type;
        const char *name, *extensions, *macType, *creator;
    } rows[] = {
        {FileTypes::pText, "text", ".txt", "TEXT", "R*ch"},
        {FileTypes::pApplication_ddFile, "application/ddFile", ".dd", "KIVb", "KIVc"},
        {FileTypes::pApplication_kivFile, "application/kivFile", ".kiv", "KIVd", "KIVc"},
        {FileTypes::pApplication_kivPref, "application/kivPref", ".vpref", "KIVp", "KIVc"},
        {FileTypes::pDocument_Jux, "document/jux", ".jux", "Jux1", "Vuq2"},
        {FileTypes::pImageGif, "image/gif", ".gif", "GIFf", "prvw"},
        {FileTypes::pImageJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
        {FileTypes::pImagePict, "image/pict", ".pict;.pic;.pct", "????", "????"},
        {FileTypes::pImageXBmp, "image/x-bmp", ".bmp", "????", "????"},
        {FileTypes::pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"},
        {FileTypes::pSpecialAny, "special/any", "", "????", "????"},
        {FileTypes::pU8, "u8", ".u8;utf8", "utf8", "????"},
        {FileTypes::pImagePng, "image/png", ".png", "PNGf", "prvw"},
        {FileTypes::pHtml, "text/html", ".html;.htm", "HTML", "????"},
    };
    // Stops the test on a different size, since the loop indexes the table by the number of rows.
    ASSERT_EQ(FileTypes::table().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        EXPECT_EQ(&FileTypes::table()[i], &r.type) << r.name;
        EXPECT_EQ(r.type.Name, r.name);
        EXPECT_EQ(r.type.Extensions, r.extensions);
        EXPECT_EQ(r.type.MacType, r.macType);
        EXPECT_EQ(r.type.MacCreator, r.creator);
        EXPECT_EQ(FileTypes::byName(r.name), &r.type);
    }
    FileTypes::_Initialize();
    EXPECT_TRUE(FileTypes::initialized());
    // The readers find a file's type through the same table.
    EXPECT_EQ(fileTypeNames::typeOf(plat::FolderItem("Notes.UTF8")), "u8");
    // An extension is found anywhere in a type's list, here second of four, and in the next case
    // whatever its capitals.
    EXPECT_EQ(fileTypeNames::typeOf(plat::FolderItem("a.jpe")), "image/jpeg");
    EXPECT_EQ(fileTypeNames::typeOf(plat::FolderItem("Conte.JUX")), "document/jux");
    // A name without an extension has no type, although special/any has an empty extension list.
    EXPECT_EQ(fileTypeNames::typeOf(plat::FolderItem("any")), "");
    // The list is split at the semicolons and a leading dot is dropped: ".u8;utf8" gives "u8" and
    // "utf8".
    EXPECT_EQ(FileTypes::pU8.extensionList(), (std::vector<std::string>{"u8", "utf8"}));
}

TEST(PreferencesFolder, MadeAtTheFirstCallOneForEachLanguage) {
    // Has to exist before the first call, so that the folder is made under the scratch preferences
    // and not the user's own.
    plat::testing::ScratchUserFolders user;
    const std::string keep = globDrel::theApplicationName;
    globDrel::theApplicationName = "Jux! Durizi";
    auto fr = prefs::myPreferencesFolder();
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->path(), user.preferences() / "Jux! Durizi prefs");
    EXPECT_TRUE(fr->isFolder());
    // A second call gives the same path while the application's name is unchanged.
    EXPECT_EQ(prefs::myPreferencesFolder()->path(), fr->path());  // found again
    // A plain file of that name is the answer all the same.
    std::ofstream(user.preferences() / "Jux! Writing prefs") << "x";
    // The name is read at each call: changing it leads to another path without any reset.
    globDrel::theApplicationName = "Jux! Writing";
    auto en = prefs::myPreferencesFolder();
    ASSERT_TRUE(en);
    // The existing file is neither replaced by a folder nor avoided under another name.
    EXPECT_FALSE(en->isFolder());
    EXPECT_NE(en->path(), fr->path());
    globDrel::theApplicationName = keep;
}

TEST(FontList, TheFirstFontContainingTheNameElseTheTableElseTheFallback) {
    // The list is shared by the whole program, so it is put back at the end.
    const auto keep = globApp::textFontChoices;
    globApp::textFontChoices.clear();
    EXPECT_EQ(globApp::checkIfFontAvailable("Zapfino", "fallback"), "fallback");  // before the list is read
    globApp::initFontAndSizeMenus();
    EXPECT_FALSE(globApp::textFontChoices.empty());
    // A fixed list makes the answers below independent of the fonts installed on the machine.
    globApp::textFontChoices = {"DejaVu Sans", "Times New Roman", "Times", "Verdana"};
    // The order of the list decides, not the closest match: "Times New Roman" contains "Times" and
    // stands before the exact "Times".
    EXPECT_EQ(globApp::checkIfFontAvailable("Times", ""), "Times New Roman");
    // Capitals do not count in the comparison, and the answer has the list's spelling.
    EXPECT_EQ(globApp::checkIfFontAvailable("verdana", "System"), "Verdana");
    EXPECT_EQ(globApp::checkIfFontAvailable("Zapfino", ""), "");
    // A font the platform's table draws answers itself though not installed.
    globApp::textFontChoices = {"DejaVu Sans", "DejaVu Serif"};
    EXPECT_EQ(globApp::checkIfFontAvailable("Georgia", ""), "Georgia");
    auto product = globApp::productFontChoices();
    // The two listed fonts come first in their order, then Verdana and Times New Roman, which the
    // list does not hold at this point.
    EXPECT_EQ(product, (std::vector<std::string>{"DejaVu Sans", "DejaVu Serif", "Verdana", "Times New Roman"}));
    globApp::textFontChoices = keep;
}

}  // namespace
