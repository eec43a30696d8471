// The file boxes and dialogs: the picture open dialog, the question boxes,
// the help PDFs, the save dialog, and the store's boxes shown.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fileboxes/fileBoxes.h"
#include "fileboxes/helpPdfs.h"
#include "fileboxes/pictureDialog.h"
#include "fileboxes/pngSave.h"
#include "fileboxes/questionBoxes.h"
#include "fileboxes/saveDialog.h"
#include "foundation/trace.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/io/OpenFile.h"
#include "store/fileMessages.h"
#include "store/pngCodec.h"
#include "store/textHook.h"
#include "testkit/ChildProcess.h"
#include "testkit/TestSupport.h"

namespace {

// A PNG file chosen in the picture dialog is read; a cancelled dialog gives
// none. A PNG that cannot be written gets the write-error box.
TEST(PictureDialog, APngIsChosenAndAPngNotWrittenIsTold) {
    plat::testing::ScratchAppFolder folder;
    plat::testing::clearMessageBoxes();
    plat::FolderItem item(folder.file("p.png"));
    plat::PictureRef p = plat::Picture::NewPicture(5, 5);
    EXPECT_TRUE(fileUtils::saveAsPNG(item, p, -999));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    // The folder "no" was not made, so the write must fail with ENOENT, whose text the box is
    // compared with.
    const plat::FolderItem nowhere(folder.file("no/folder.png"));
    EXPECT_FALSE(fileUtils::saveAsPNG(nowhere, p, -999));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
              fileMessages::writeErrorBox(nowhere, fileMessages::reasonOf(ENOENT)).text);

    // One answer is queued for two dialogs: the first takes the file, and the second finds nothing
    // left and counts as cancelled.
    plat::testing::answerNextFileDialogs({item});
    plat::PictureRef chosen = fileUtils::GetPictureDiaBox();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Height(), 5);
    EXPECT_FALSE(fileUtils::GetPictureDiaBox());  // cancelled
}

// The store's boxes show as they were composed: the owner question with its
// caution icon, its buttons and Cancel the default; a failure as one text.
TEST(FileBoxes, TheStoresBoxesShowAsComposed) {
    plat::testing::clearMessageBoxes();
    const plat::FolderItem story("/nowhere/class/story.jux");
    // Taken in order by the next two boxes: 0 is Replace, so the first question answers true, and
    // 1 is Cancel, so the second answers false.
    plat::testing::answerNextMessageBoxes({0, 1});
    EXPECT_TRUE(fileMessages::askOwnerChanges(fileMessages::ownerChangesBox(story)));
    EXPECT_FALSE(fileMessages::askOwnerChanges(fileMessages::ownerChangesBox(story)));
    fileMessages::readError(story, "why");
    fileMessages::show(FileBox{});  // nothing to tell: no box
    const auto& shown = plat::testing::shownMessageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].icon, plat::MessageBoxIcon::Caution);
    // No text hook is set, so the key itself stands in the text. The literal is split because the
    // f of the key would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(shown[0].text, "\xE2\x80\x9Cstory.jux\xE2\x80\x9D" "fileOwnerChanges");
    EXPECT_EQ(shown[0].explanation, "/nowhere/class");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"bReplace", "bCancel"}));
    EXPECT_EQ(shown[0].defaultButton, 1);
    EXPECT_EQ(shown[0].cancelButton, 1);
    EXPECT_EQ(shown[2].text, fileMessages::readErrorText(story, 0, "why"));
    EXPECT_TRUE(shown[2].buttons.empty());
}

TEST(PictureDialog, OffersEveryCommonFormatAndReadsAJpeg) {
    plat::testing::ScratchAppFolder folder;
    plat::testing::clearMessageBoxes();
    plat::testing::shownFileDialogs().clear();
    plat::testing::answerNextFileDialogs({plat::FolderItem(std::string(JUX_TEST_DATA_DIR) + "/sevenByFive.jpg")});
    plat::PictureRef p = fileUtils::GetPictureDiaBox();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 7);
    EXPECT_EQ(p->Height(), 5);
    EXPECT_FALSE(p->hasMask());
    const plat::Color c = p->Graphics()->Pixel(3, 2);  // #3366CC, give or take the compression
    // JPEG loses a little, so a margin of 8 is allowed: red 0x33 is 51 and passes from 43 to 59.
    EXPECT_NEAR(c.r, 0x33, 8);
    EXPECT_NEAR(c.g, 0x66, 8);
    EXPECT_NEAR(c.b, 0xCC, 8);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    const auto& filters = plat::testing::shownFileDialogs()[0].filters;
    ASSERT_FALSE(filters.empty());
    // The joint filter must hold them all. pictureFileFilters adds the capital HEIC itself, once
    // the platform lists heic, so this also needs a platform that reads HEIC.
    for (const char* ext : {"jpg", "jpeg", "heic", "heif", "HEIC", "gif", "tif", "tiff", "png", "bmp"}) {
        const auto& all = filters[0].extensions;
        EXPECT_NE(std::find(all.begin(), all.end(), ext), all.end()) << ext;
    }
    std::vector<std::string> names;
    // Starts at 1 to pass over the joint filter. The order is that of the table in
    // pictureFileFilters, which leaves out a format whose first extension cannot be read.
    for (size_t i = 1; i < filters.size(); ++i) names.push_back(filters[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"JPEG", "HEIC", "GIF", "TIFF", "PNG", "BMP"}));
}

// Plain text under a picture's name, a JPEG without its last two thirds and a file of no bytes
// must each give null and one box.
TEST(PictureDialog, AFileThatIsNotAPictureGetsAMessage) {
    plat::testing::ScratchAppFolder folder;
    plat::testing::clearMessageBoxes();
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string jpeg;
    {
        std::ifstream in(std::string(JUX_TEST_DATA_DIR) + "/sevenByFive.jpg", std::ios::binary);
        jpeg.assign(std::istreambuf_iterator<char>(in), {});
    }
    const Case cases[] = {
        {"notes.jpg", "These are my notes, not a picture."},
        {"cut short.jpg", jpeg.substr(0, jpeg.size() / 3)},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::testing::clearMessageBoxes();
        { std::ofstream(folder.file(c.name), std::ios::binary) << c.bytes; }
        plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file(c.name))});
        EXPECT_FALSE(fileUtils::GetPictureDiaBox());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(c.name), std::string::npos)
            << plat::testing::shownMessageBoxes()[0].text;
    }
}

TEST(QuestionBoxes, ButtonsAndAnswers) {
    plat::testing::clearMessageBoxes();
    // With no answer queued the box comes back as button 0, which queryDialog turns into 1.
    EXPECT_EQ(fileUtils::queryDialog("Only a message", "", "", "", ""), 1);
    // A reference, not a copy: it follows the list through the clearing and the new boxes below.
    auto& shown = plat::testing::shownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{" OK "});

    // The hook puts each key in angle brackets, so an expected text shows which parts were looked
    // up and which, like the quoted name, were passed in.
    fileUtils::textHook = [](const std::string& key) { return "<" + key + ">"; };
    struct Row {
        int button;
        int32_t answer;
    };
    // Save is 0 and answers 1, Close is 1 and answers 2, Cancel is 2 and answers 0; -1 stands for
    // no button and answers 0 as well.
    for (Row row : {Row{0, 1}, Row{1, 2}, Row{2, 0}, Row{-1, 0}}) {
        plat::testing::clearMessageBoxes();
        plat::testing::answerNextMessageBoxes({row.button});
        EXPECT_EQ(fileUtils::queryDlogSave("Story"), row.answer);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "“Story”<MESSshouldSave>");
        EXPECT_EQ(shown[0].explanation, "<closeDocNoSave>");
        EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"<bSave>", "<bClose>", "<bCancel>"}));
        EXPECT_EQ(shown[0].cancelButton, 2);
    }
    plat::testing::clearMessageBoxes();
    EXPECT_EQ(fileUtils::queryDlogNotFound(plat::FolderItem("/tmp/some/Story.jux"), 2), 1);
    EXPECT_EQ(shown[0].text, "“Story.jux”<dlogNotJUXDoc>.");
    EXPECT_EQ(shown[0].explanation, "/tmp/some/Story.jux");
    // The revert box has no alternate, so index 1 is Cancel and answers 0, where in the save box
    // it was Close and answered 2.
    plat::testing::answerNextMessageBoxes({1});
    EXPECT_EQ(fileUtils::queryDlogRevert("Story"), 0);
    EXPECT_EQ(shown[1].buttons, (std::vector<std::string>{"<bRevert>", "<bCancel>"}));
    // Without a hook the texts are the bare keys, which other tests here expect.
    fileUtils::textHook = nullptr;
}

// A name in a box stands in the edition's quotation marks, and a folder's
// path after the reason's colon takes French spacing in French.
TEST(QuestionBoxes, NamesInTheEditionsQuotesAndTheColonsSpace) {
    const struct {
        int language;
        const char* quoted;
        const char* folderReason;
    } cases[] = {
        {0, "\xE2\x80\x9CSans titre 1\xE2\x80\x9D", "<fileWhyReadOnlyDisk>: /nowhere, <fileWhyCode> 30"},
        {1, "\xC2\xAB\xC2\xA0Sans titre 1\xC2\xA0\xC2\xBB", "<fileWhyReadOnlyDisk>\xC2\xA0: /nowhere, <fileWhyCode> 30"},
    };
    const auto previousLanguage = fileUtils::languageHook;
    const auto previousText = fileUtils::textHook;
    fileUtils::textHook = [](const std::string& key) { return "<" + key + ">"; };
    for (const auto& c : cases) {
        // The number is copied into the hook, which stays installed after this round of the loop.
        fileUtils::languageHook = [language = c.language] { return language; };
        EXPECT_EQ(fileUtils::quotedName("Sans titre 1"), c.quoted);
        // EROFS is 30 on Linux, the code both expected texts end with.
        EXPECT_EQ(fileMessages::reasonOfNewFileIn(plat::FolderItem("/nowhere"), EROFS), c.folderReason);
    }
    fileUtils::languageHook = previousLanguage;
    fileUtils::textHook = previousText;
}


TEST(HelpPdfs, FolderCheckAndOpeningByPlainName) {
    plat::testing::ScratchAppFolder app;
    EXPECT_FALSE(fileUtils::checkFolderPDF());
    app.touch("pdf");  // a file named pdf
    EXPECT_FALSE(fileUtils::checkFolderPDF());
    std::filesystem::remove(app.file("pdf"));
    std::filesystem::create_directory(app.file("pdf"));
    EXPECT_FALSE(fileUtils::checkFolderPDF());  // empty
    app.touch("pdf/guide.pdf");
    EXPECT_TRUE(fileUtils::checkFolderPDF());

    std::vector<std::string> opened;
    // Takes the desktop's place and records paths relative to the scratch folder. It holds a
    // reference to opened, so it must be replaced before that list goes.
    plat::setOpenFileHandler([&](const plat::FolderItem& f) {
        opened.push_back(f.path().lexically_relative(app.path()).string());
        return true;
    });
    plat::testing::clearMessageBoxes();
    fileUtils::openAcrobatPDF("guide.pdf");
    app.touch("guide.pdf");
    fileUtils::openAcrobatPDF("guide.pdf");  // beside the application wins
    EXPECT_EQ(opened, (std::vector<std::string>{"pdf/guide.pdf", "guide.pdf"}));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    app.touch("notes.txt");
    // Of these, missing.pdf is searched for and not found. The two with a slash, the .txt and the
    // empty name are refused by their form, though pdf/guide.pdf and notes.txt exist; the box is
    // the same for both.
    for (const char* name : {"missing.pdf", "../guide.pdf", "pdf/guide.pdf", "notes.txt", ""}) {
        plat::testing::clearMessageBoxes();
        fileUtils::openAcrobatPDF(name);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u) << name;
        EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, "docNotFound\n[" + std::string(name) + "]");
    }
    EXPECT_EQ(opened.size(), 2u);

    // The desktop cannot open it: the box says so and names the file.
    plat::setOpenFileHandler([](const plat::FolderItem&) { return false; });
    plat::testing::clearMessageBoxes();
    fileUtils::openAcrobatPDF("guide.pdf");
    // One box: openAcrobatPDF tells at once when the opener gives false, and returns before the
    // not-found box.
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, "pdfCannotOpen\n[" + app.file("guide.pdf").string() + "]");
    plat::setOpenFileHandler(nullptr);
}

}  // namespace

namespace {

// The sheets are named in several letter cases by the pages that link them:
// the exact name wins, then a name differing only in case, beside the
// application first, then in "pdf"; folders and folder parts never match.
TEST(HelpPdfs, NamesMatchWithoutRegardToLetterCase) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // relative to the application's folder
        std::string opened;              // "" for the not-found box
    };
    // For a0 processus.PDF no exact name exists and two names match, so they are sorted by bytes
    // and capital A (65) comes before a (97). For f1-3 dessiner.pdf a match by case beside the
    // application beats one in "pdf". The first row needs a file system that tells letter cases
    // apart, or the file would count as an exact find under the asked spelling.
    const std::vector<Case> cases = {
        {"G3-2 Lecteurs.PDF", {"pdf/g3-2 Lecteurs.pdf"}, "pdf/g3-2 Lecteurs.pdf"},
        {"g3-2 Lecteurs.pdf", {"pdf/G3-2 Lecteurs.PDF"}, "pdf/G3-2 Lecteurs.PDF"},
        {"f1-3 dessiner.pdf", {"pdf/F1-3 Dessiner.PDF", "F1-3 DESSINER.pdf"}, "F1-3 DESSINER.pdf"},
        {"A0 Processus.pdf", {"pdf/a0 processus.pdf", "pdf/A0 Processus.pdf"}, "pdf/A0 Processus.pdf"},
        {"a0 processus.PDF", {"pdf/a0 Processus.pdf", "pdf/A0 processus.pdf"}, "pdf/A0 processus.pdf"},
        {"G1-1 Planification.pdf", {"pdf/g1-1 planification.pdf/"}, ""},
        {"Élan.pdf", {"pdf/élan.PDF"}, "pdf/élan.PDF"},
        {"../g3-2 lecteurs.pdf", {"g3-2 Lecteurs.pdf"}, ""},
        {"PDF/g3-2 lecteurs.pdf", {"pdf/g3-2 Lecteurs.pdf"}, ""},
        {"Absent.pdf", {"pdf/Autre.pdf"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::testing::ScratchAppFolder app;
        std::filesystem::create_directories(app.file("pdf"));
        for (const std::string& f : c.files) {
            // A trailing slash in the table means a folder, which must not count as a PDF; the
            // slash is cut off before it is made.
            if (f.back() == '/') std::filesystem::create_directories(app.file(f.substr(0, f.size() - 1)));
            else app.touch(f);
        }
        std::vector<std::string> opened;
        plat::setOpenFileHandler([&](const plat::FolderItem& f) {
            opened.push_back(f.path().lexically_relative(app.path()).generic_string());
            return true;
        });
        plat::testing::clearMessageBoxes();
        fileUtils::openAcrobatPDF(c.name);
        // Taken off before the checks: the handler refers to this round's list, and a failed
        // ASSERT leaves the test at once.
        plat::setOpenFileHandler(nullptr);
        if (c.opened.empty()) {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
            EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, "docNotFound\n[" + std::string(c.name) + "]");
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{c.opened});
            EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        }
    }
}

}  // namespace

namespace {

// Whether the box shown for a reason begins its explanation with the
// sentence about access restrictions, for reading and for writing.

// In a class's sticky shared folder, the save dialog refuses at once, with
// its reason and before any question about replacing: a link another user
// planted there (named with where it points), and another user's story
// (which only its owner may replace there). The dialog comes back each time.
TEST(SaveDialog, ASharedFoldersPlantedLinkAndAnothersStoryAreRefusedAtOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the link and the story are another user's";
    constexpr uid_t kChild = 4243, kClassmate = 4244;
    plat::testing::ScratchAppFolder folder;
    const std::filesystem::path shared = folder.path() / "shared", own = folder.path() / "own";
    std::filesystem::create_directories(shared);
    std::filesystem::create_directories(own);
    // The user without root's rights must be able to pass through the scratch folder to reach the
    // two below.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    // Anyone may create here, but the sticky bit (the leading 1) lets a file be renamed or removed
    // just by its owner, the folder's owner or root.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(own.c_str(), kChild, kChild), 0);
    std::ofstream(own / "notes.txt") << "notes";
    std::filesystem::create_symlink(own / "notes.txt", shared / "trap.jux");
    // lchown changes the link's own owner; chown would follow it and change notes.txt.
    ASSERT_EQ(::lchown((shared / "trap.jux").c_str(), kClassmate, kClassmate), 0);
    std::ofstream(shared / "theirs.jux") << "theirs";
    ASSERT_EQ(::chown((shared / "theirs.jux").c_str(), kClassmate, kClassmate), 0);
    // Writable by everyone, so a refusal comes from the sticky folder's rule and not from the
    // file's mode.
    ASSERT_EQ(::chmod((shared / "theirs.jux").c_str(), 0666), 0);
    // Giving up root cannot be taken back, so it happens in a child process, which sends its
    // result back as a string.
    const std::string answer = plat::testing::inChildProcess([&] {
        // The user id goes last, since without root the groups could no longer be changed. A
        // failure gives a text that cannot equal the expected one.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kChild) != 0 || ::setuid(kChild) != 0)
            return std::string("not the child");
        plat::testing::clearMessageBoxes();
        // The first two files are refused and showSaveDialog asks again, so three answers are
        // needed. mine.jux does not exist and is returned without a question.
        plat::testing::answerNextFileDialogs({plat::FolderItem(shared / "trap.jux"),
                                              plat::FolderItem(shared / "theirs.jux"),
                                              plat::FolderItem(shared / "mine.jux")});
        plat::FileDialogRequest request;
        request.filters.push_back({"Story", {"jux"}});
        const std::optional<plat::FolderItem> chosen = fileUtils::showSaveDialog(request);
        std::string out = chosen ? chosen->Name() : std::string("none");
        for (const auto& box : plat::testing::shownMessageBoxes()) out += "\n" + box.text;
        return out;
    });
    // The name chosen, then one refusal for each of the two files in order. A replace question
    // would show up as a further line and fail the comparison.
    const std::string expected =
        "mine.jux\n" +
        fileMessages::writeErrorText(plat::FolderItem(shared / "trap.jux"), fileUtils::applicationLanguage(),
                              fileUtils::MU("fileWhyForeignLink") + " " + (own / "notes.txt").string() + ", " +
                                  fileUtils::MU("fileWhyCode") + " " + std::to_string(EACCES)) +
        "\n" +
        fileMessages::writeErrorText(plat::FolderItem(shared / "theirs.jux"), fileUtils::applicationLanguage(),
                              fileMessages::reason("fileWhyOthersInSharedFolder", EPERM));
    EXPECT_EQ(answer, expected);
}
}  // namespace
