// The program's modal dialogs belong to the front story window and give it
// the keyboard back, file dialogs open where the story is, the system's
// dialogs speak the edition's language, a box of outside text fits the
// screen, and the small windows keep to their story window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QScreen>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowFrames.h"
#include "platform/testing/InputEvents.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"

namespace plat::testing {
int answerBox(const MessageBoxRequest& r);
std::optional<FolderItem> answerFileDialog(const FileDialogRequest& r);
}  // namespace plat::testing

namespace {

QWidget* widgetOf(const plat::Window& w) { return static_cast<QWidget*>(w.nativeHandle()); }

// While it lives the real dialogs show; each one shown is handed to `look`
// once it is up, which must close it.
class RealDialogs {
public:
    explicit RealDialogs(std::function<void(QDialog&)> look) : look_(std::move(look)) {
        plat::setMessageBoxHandler({});
        plat::setFileDialogHandler({});
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d == seen_) return;
            seen_ = d;
            QTimer::singleShot(30, d, [this, d] { look_(*d); });
        });
        poll_.start();
    }
    ~RealDialogs() {
        plat::setMessageBoxHandler(&plat::testing::answerBox);
        plat::setFileDialogHandler(&plat::testing::answerFileDialog);
    }

private:
    std::function<void(QDialog&)> look_;
    QTimer poll_;
    QDialog* seen_ = nullptr;
};

// A story window: a window filled by a canvas.
struct StoryWindow {
    plat::Window window{"story", 400, 300};
    plat::Canvas canvas{&window};
    bool showAndActivate() {
        window.show();
        window.activate();
        canvas.SetFocus();
        plat::testing::runEventLoopUntil([&] { return window.isActive() && canvas.hasFocus(); }, 2000);
        return window.isActive() && canvas.hasFocus();
    }
};

TEST(Dialogs, ABoxAndAFileDialogBelongToTheStoryWindowWhichHasTheKeyboardAgainAfterwards) {
    StoryWindow story;
    if (!story.showAndActivate()) GTEST_SKIP() << "this display gives no window activation";
    QWidget* parentSeen = nullptr;
    RealDialogs dialogs([&](QDialog& d) {
        parentSeen = d.parentWidget();
        d.reject();
    });
    plat::MessageBoxRequest r;
    r.text = "A question";
    r.buttons = {"Yes", "No"};
    r.cancelButton = 1;
    EXPECT_EQ(plat::ShowMessageBox(r), 1);
    EXPECT_EQ(parentSeen, widgetOf(story.window));
    plat::testing::runEventLoopUntil([&] { return story.canvas.hasFocus(); }, 2000);
    EXPECT_TRUE(story.window.isActive());
    EXPECT_TRUE(story.canvas.hasFocus());

    parentSeen = nullptr;
    plat::FileDialogRequest open;
    EXPECT_FALSE(plat::ShowFileDialog(open));
    EXPECT_EQ(parentSeen, widgetOf(story.window));
    plat::testing::runEventLoopUntil([&] { return story.canvas.hasFocus(); }, 2000);
    EXPECT_TRUE(story.canvas.hasFocus());
}

TEST(Dialogs, FileDialogsOpenInTheStorysFolderElseTheDocumentsFolderNeverTheProgramsOwn) {
    plat::testing::ScratchAppFolder program;
    namespace fs = std::filesystem;
    const fs::path home = program.path() / "home";
    fs::create_directories(home / "Documents" / "stories");
    // The environment as it was comes back when the test ends.
    struct KeptVariable {
        std::string name, value;
        bool set;
        explicit KeptVariable(std::string n) : name(std::move(n)), set(std::getenv(name.c_str())) {
            if (set) value = std::getenv(name.c_str());
        }
        ~KeptVariable() { set ? setenv(name.c_str(), value.c_str(), 1) : unsetenv(name.c_str()); }
    } keptHome("HOME"), keptConfig("XDG_CONFIG_HOME");
    setenv("HOME", home.c_str(), 1);
    // Without a user-dirs file the documents folder is the home's "Documents".
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    StoryWindow story;
    story.window.show();
    EXPECT_EQ(fs::path(plat::defaultDialogFolder()), home / "Documents");
    story.window.setFilePath((home / "Documents" / "stories" / "tale.jux").string());
    EXPECT_EQ(fs::path(plat::defaultDialogFolder()), home / "Documents" / "stories");

    // The dialog itself opens there.
    QString shownFolder;
    {
        RealDialogs dialogs([&](QDialog& d) {
            if (auto* f = qobject_cast<QFileDialog*>(&d)) shownFolder = f->directory().absolutePath();
            d.reject();
        });
        plat::FileDialogRequest save;
        save.save = true;
        save.defaultName = "tale.jux";
        plat::ShowFileDialog(save);
    }
    EXPECT_EQ(fs::path(shownFolder.toStdString()), home / "Documents" / "stories");
    EXPECT_NE(fs::path(shownFolder.toStdString()), program.path());
}

// The real save dialog, a file that exists chosen and accepted: it asks no
// question of its own (the program asks its own, or refuses what is no file).
TEST(Dialogs, TheSaveDialogAsksNothingAboutANameThatExists) {
    plat::testing::ScratchAppFolder folder;
    folder.touch("tale.jux");
    int fileDialogs = 0, otherDialogs = 0;
    {
        RealDialogs dialogs([&](QDialog& d) {
            if (auto* f = qobject_cast<QFileDialog*>(&d)) {
                // Accepted once with the existing file; should it come back
                // (its question answered No), cancelled.
                if (++fileDialogs == 1) {
                    f->selectFile(QString::fromStdString(folder.file("tale.jux").string()));
                    static_cast<QDialog*>(f)->accept();  // QFileDialog's own accept, through QDialog's
                } else {
                    f->reject();
                }
                return;
            }
            ++otherDialogs;
            d.reject();
        });
        plat::FileDialogRequest save;
        save.save = true;
        save.defaultName = "tale.jux";
        save.initialFolder = folder.path().string();
        const std::optional<plat::FolderItem> chosen = plat::ShowFileDialog(save);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(std::filesystem::path(chosen->path()).filename(), "tale.jux");
    }
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(otherDialogs, 0);
}

TEST(Dialogs, TheSaveDialogReadsInTheEditionsLanguage) {
    struct Case {
        const char* language;
        const char* saveButton;
        bool translated;
    };
    const Case cases[] = {{"fr", "Enregistrer", true}, {"en", "Save", false}};
    for (const Case& c : cases) {
        const bool loaded = plat::loadSystemTranslations(c.language);
        if (c.translated && !loaded) GTEST_SKIP() << "Qt's French translations are not installed";
        EXPECT_EQ(loaded, c.translated);
        QString button;
        {
            RealDialogs dialogs([&](QDialog& d) {
                if (auto* box = d.findChild<QDialogButtonBox*>())
                    if (QPushButton* b = box->button(QDialogButtonBox::Save)) button = b->text();
                if (button.isEmpty())
                    for (QPushButton* b : d.findChildren<QPushButton*>())
                        if (b->isDefault()) button = b->text();
                d.reject();
            });
            plat::FileDialogRequest save;
            save.save = true;
            save.defaultName = "tale.jux";
            plat::ShowFileDialog(save);
        }
        EXPECT_EQ(button.remove('&').toStdString(), c.saveButton) << c.language;
    }
    plat::loadSystemTranslations("en");
}

// The real Open dialog in each language, on a folder with a story: its
// size, type and date columns are as wide as their header and their widest
// entry (Qt sizes them for English samples: "187,2 Kio" and a French type
// were cut), whatever the columns' widths a former dialog left.
TEST(Dialogs, TheOpenDialogsColumnsFitTheirHeadersAndEntriesInEachLanguage) {
    plat::testing::ScratchAppFolder folder;
    std::ofstream(folder.file("Mon histoire de dragons.jux"), std::ios::binary) << std::string(191700, 'x');
    std::ofstream(folder.file("conte.jux"), std::ios::binary) << "x";
    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        const bool loaded = plat::loadSystemTranslations(language);
        if (std::string(language) == "fr" && !loaded) GTEST_SKIP() << "Qt's French translations are not installed";
        int columns = 0;
        std::vector<std::string> cut;
        for (int shown = 0; shown < 2; ++shown) {
            RealDialogs dialogs([&](QDialog& d) {
                auto* tree = d.findChild<QTreeView*>();
                auto* model = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
                if (model) {
                    plat::testing::runEventLoopUntil(
                        [&] { return model->rowCount(tree->rootIndex()) >= 2; }, 3000);
                    plat::testing::runEventLoopFor(100);
                    QHeaderView* header = tree->header();
                    columns = header->count();
                    for (int c = 1; c < header->count(); ++c) {
                        const int wanted = std::max(header->sectionSizeHint(c), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c));
                        if (header->sectionSize(c) < wanted)
                            cut.push_back(model->headerData(c, Qt::Horizontal).toString().toStdString() + " " +
                                          std::to_string(header->sectionSize(c)) + " < " + std::to_string(wanted));
                    }
                    // A narrower column left behind by the user is refitted next time.
                    header->resizeSection(1, 10);
                }
                d.reject();
            });
            plat::FileDialogRequest open;
            open.initialFolder = folder.path().string();
            open.filters = {{"Jux", {"jux"}}};
            plat::ShowFileDialog(open);
        }
        EXPECT_EQ(columns, 4);
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    }
    plat::loadSystemTranslations("en");
}

// The update check's box: forty description lines of 200 characters, the
// last one without a space.
plat::MessageBoxRequest updateBox() {
    plat::MessageBoxRequest r;
    r.title = "Software update to 9.9.9";
    r.icon = plat::MessageBoxIcon::Note;
    r.text = "A new version of the program is available.";
    for (int i = 0; i < 40; ++i) {
        std::string line;
        if (i == 39) line = std::string(200, 'w');
        else
            while (line.size() < 200) line += "word" + std::to_string(i) + " ";
        r.explanation += line.substr(0, 200) + "\n";
    }
    r.buttons = {"Download", "Another time"};
    r.cancelButton = 1;
    return r;
}

TEST(MessageBoxSize, ChildShowsTheUpdateBox) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ALongBoxFitsA1280By800Screen";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->availableGeometry().size(), QSize(1280, 800));
    QRect box, buttons;
    bool scrolls = false;
    RealDialogs dialogs([&](QDialog& d) {
        box = d.frameGeometry();
        for (QAbstractScrollArea* s : d.findChildren<QAbstractScrollArea*>()) {
            QScrollBar* bar = s->verticalScrollBar();
            scrolls = scrolls || (bar && bar->maximum() > 0);
        }
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            EXPECT_TRUE(b->isVisible());
            buttons |= QRect(b->mapTo(&d, QPoint(0, 0)), b->size());
        }
        QRect inside = d.rect();
        EXPECT_TRUE(inside.contains(buttons)) << "buttons outside the box";
        d.findChildren<QPushButton*>().back()->click();
    });
    EXPECT_EQ(plat::ShowMessageBox(updateBox()), 1);
    EXPECT_GT(box.height(), 0);
    EXPECT_LE(box.height(), 800);
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), 800);
    EXPECT_LE(box.width(), 1280);
    EXPECT_TRUE(scrolls) << "the description does not scroll";
}

// A read-error box naming a file deep in folders, in both editions' words:
// its path, one word longer than the box is wide, wraps inside the box,
// which stays on the screen, and every line of it is in sight, the last
// one whole, with nothing to scroll.
TEST(MessageBoxSize, ChildWrapsALongPath) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ALongBoxFitsA1280By800Screen";
    // Paths of every length, so that some end just past a line of the box.
    for (int length = 100; length <= 420; length += 7) {
        std::string path = "/home/child";
        while (path.size() < size_t(length)) path += "/a-folder-" + std::to_string(path.size());
        path += "/story.jux";
        const plat::MessageBoxRequest boxes[] = {
            {"", false, plat::MessageBoxIcon::None,
             "Impossible to read file [" + path + "]\n\nPossibly caused by access restrictions. (the file is damaged)", "",
             {}, 0, -1},
            {"", false, plat::MessageBoxIcon::Caution,
             "\"story.jux\" n'est pas un document JUX (ce n'est pas un fichier d'histoire)", path, {}, 0, -1}};
        for (const plat::MessageBoxRequest& request : boxes) {
            SCOPED_TRACE(request.text.substr(0, 30) + " " + std::to_string(path.size()));
            QRect box;
            QString shown;
            int wrappedWidth = 0, viewWidth = 0, viewHeight = 1, lastLineBottom = 0, scrollRange = 0;
            RealDialogs dialogs([&](QDialog& d) {
                box = d.frameGeometry();
                // A path narrower than the box stays in its label, which wraps between words.
                for (QLabel* label : d.findChildren<QLabel*>())
                    if (label->isVisible()) shown += label->text();
                if (auto* view = d.findChild<QPlainTextEdit*>(QStringLiteral("juxScrolledText"))) {
                    shown = view->toPlainText();
                    wrappedWidth = int(view->document()->size().width());
                    viewWidth = view->viewport()->width();
                    viewHeight = view->viewport()->height();
                    QTextCursor end(view->document());
                    end.movePosition(QTextCursor::End);
                    lastLineBottom = view->cursorRect(end).bottom();
                    scrollRange = view->verticalScrollBar()->maximum();
                }
                d.findChildren<QPushButton*>().back()->click();
            });
            plat::ShowMessageBox(request);
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), 1280);
            EXPECT_LE(box.bottom(), 800);
            EXPECT_NE(shown.indexOf(QString::fromStdString(path)), -1) << "the path is not shown whole";
            EXPECT_LE(wrappedWidth, viewWidth);
            EXPECT_LT(lastLineBottom, viewHeight) << "the last line is cut";
            EXPECT_EQ(scrollRange, 0) << "a line is out of sight";
        }
    }
}

TEST(MessageBoxSize, ALongBoxFitsA1280By800Screen) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::ScratchAppFolder folder;
    const std::string config = (folder.path() / "screen.json").string();
    std::ofstream(config) << R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 1280, "height": 800,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const plat::testing::ChildRun run =
        plat::testing::runTestInChild("MessageBoxSize.Child*", {"QT_QPA_PLATFORM=offscreen:configfile=" + config});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[  SKIPPED ]"), std::string::npos) << run.output;
}

TEST(SmallWindows, KeepAboveTheStoryWindowAndGiveItTheKeyboardBack) {
    StoryWindow story;
    if (!story.showAndActivate()) GTEST_SKIP() << "this display gives no window activation";
    plat::Window find("find", 200, 100);
    plat::setClosableFixedFrame(find);
    find.show();
    find.activate();
    plat::testing::runEventLoopUntil([&] { return find.isActive(); }, 2000);
    ASSERT_TRUE(widgetOf(find)->windowHandle());
    EXPECT_EQ(widgetOf(find)->windowHandle()->transientParent(), widgetOf(story.window)->windowHandle());
    find.hide();
    plat::testing::runEventLoopUntil([&] { return story.canvas.hasFocus(); }, 2000);
    EXPECT_TRUE(story.window.isActive());
    EXPECT_TRUE(story.canvas.hasFocus());
}

}  // namespace
