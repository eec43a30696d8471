// The real open and save dialogs (plat::ShowFileDialog), on an X server of
// their own, without and with a window manager, driven by real keys and
// clicks (xdotool): what they hand back for what a person types or clicks.
// The tests' double (testkit/DesktopAnswers.h) answers only what is measured
// here. Measured (Qt 6.4's own dialog, the one shown without a desktop
// session; the desktop's GTK dialog, QT_QPA_PLATFORMTHEME=gtk3, measured by
// hand, added no extension and asked nothing either, but selects the
// proposed name without its extension, so that a name typed straight away
// keeps it, and refuses a folder that does not exist with a box of its own):
//   save: the name as typed, in the dialog's folder, never an extension
//     added, whatever the filter ("conte" with "*.jux" or "*.txt" gives
//     "conte"; "conte.jux" with "*.txt" gives "conte.jux"); the proposed
//     name is selected whole, so a name typed replaces its extension too;
//     spaces and accents as typed; a file that exists handed back without a
//     question; a whole path as typed, its folder missing or not, or one the
//     user may not write in (measured by hand, as another user); a pipe, a
//     device ("/dev/null") handed back; a folder that exists is opened, the
//     dialog stays; an empty name, or one longer than a folder allows, leaves
//     it up, saying nothing; Escape and Cancel give nothing.
//   open: the file double-clicked, or typed; a file of another type than the
//     filter's when typed; a name that is no file (a story's name without its
//     extension, a missing file) gets its "File not found" box and the
//     dialog stays; a folder typed is opened; Escape and Cancel give nothing.
//   A relative path (measured by hand, not driven here: the dialog follows
//   its folders as they are typed, and a Return meanwhile is lost) comes
//   back joined to the folder as typed from the save dialog ("g/../x"), made
//   plain from the open dialog.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// xdotool reads the text to type in its locale's encoding: UTF-8 (the
// program's own locale may be another).
bool xdotool(const std::string& args) { return std::system(("LC_ALL=C.UTF-8 xdotool " + args).c_str()) == 0; }

QFileDialog* fileDialogUp() {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return d && d->isVisible() ? d : nullptr;
}

// Where a file's row shows in the dialog's list, on the screen; false when
// the dialog does not list it (within the time: it lists a folder as it
// reads it).
bool rowOnScreen(QFileDialog& d, const std::string& name, int& x, int& y) {
    bool found = false;
    plat::testing::runEventLoopUntil(
        [&] {
            for (QAbstractItemView* view : d.findChildren<QAbstractItemView*>()) {
                if (!view->isVisible() || !view->model()) continue;
                QAbstractItemModel* model = view->model();
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < model->rowCount(root); ++row) {
                    const QModelIndex at = model->index(row, 0, root);
                    if (model->data(at).toString().toStdString() != name) continue;
                    const QRect r = view->visualRect(at);
                    if (r.isEmpty()) continue;
                    const QPoint c = view->viewport()->mapToGlobal(QPoint(r.left() + 20, r.center().y()));
                    x = c.x();
                    y = c.y();
                    found = true;
                    return true;
                }
            }
            return false;
        },
        5000);
    return found;
}

// A person's step at the dialog: keys and text for xdotool, or a click.
struct Step {
    enum Kind { Keys, DoubleClickOn, ClickCancel } kind = Keys;
    std::string what;  // xdotool's arguments, or the file's name
    bool again = false;  // pressed once more should the dialog stay up
};
Step keys(const std::string& k) { return {Step::Keys, "key " + k}; }
Step typed(const std::string& text) { return {Step::Keys, "type --delay 12 '" + text + "'"}; }
Step doubleClickOn(std::string name) { return {Step::DoubleClickOn, std::move(name)}; }
Step clickCancel() { return {Step::ClickCancel, ""}; }
Step returnAfterAPath() { return {Step::Keys, "key Return", true}; }

struct Shown {
    std::optional<plat::FolderItem> answer;
    std::vector<std::string> boxes;  // the texts of the boxes that came up over the dialog
    bool steps = true;               // every step was made
    std::string field;               // the name field's text once the steps were made, the dialog still up
    int again = 0;                   // keys pressed a second time
};

// Shows the real dialog and makes the steps in it; a box that comes up over
// it is noted and closed with its button; should the dialog stay up after
// the steps, Escape is pressed (twice at most: a first one may close the
// list of the field's completions).
Shown show(const plat::FileDialogRequest& request, const std::vector<Step>& steps) {
    Shown shown;
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        shown.boxes.push_back(box->text().toStdString());
        if (!box->buttons().isEmpty()) box->buttons().front()->click();
        else box->reject();
    });
    boxes.start();
    plat::testing::whenADialogIsUp([&] {
        QFileDialog* d = fileDialogUp();
        if (!d) {
            shown.steps = false;
            plat::testing::cancelTheDialog();
            return;
        }
        shown.steps = plat::testing::runEventLoopUntil(plat::testing::aDialogHasTheKeyboard, 20000);
        plat::testing::runEventLoopFor(300);
        for (const Step& s : steps) {
            if (!shown.steps || !fileDialogUp()) break;
            std::string args = s.what;
            if (s.kind == Step::DoubleClickOn) {
                int x = 0, y = 0;
                if (!rowOnScreen(*d, s.what, x, y)) {
                    shown.steps = false;
                    break;
                }
                args = "mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 click --repeat 2 --delay 80 1";
            } else if (s.kind == Step::ClickCancel) {
                auto* buttons = d->findChild<QDialogButtonBox*>();
                QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
                if (!cancel) {
                    shown.steps = false;
                    break;
                }
                const QPoint c = cancel->mapToGlobal(cancel->rect().center());
                args = "mousemove " + std::to_string(c.x()) + " " + std::to_string(c.y()) + " sleep 0.2 click 1";
            }
            if (args == "key Return") {
                // Return with the list of the field's completions up only
                // closes the list: a person closes it first (Escape), once
                // it has come up for the name typed.
                auto* field = d->findChild<QLineEdit*>("fileNameEdit");
                QCompleter* completions = field ? field->completer() : nullptr;
                auto listUp = [&] { return completions && completions->popup() && completions->popup()->isVisible(); };
                if (plat::testing::runEventLoopUntil(listUp, 700))
                    shown.steps = xdotool("key Escape") && plat::testing::handledWhatTheServerSent();
            }
            shown.steps = shown.steps && xdotool(args) && plat::testing::handledWhatTheServerSent();
            // A Return pressed while the dialog still follows a path typed
            // (it shows the path's folder) may be lost: a person presses
            // it again.
            if (s.again && shown.steps && !plat::testing::runEventLoopUntil([] { return !fileDialogUp(); }, 700)) {
                ++shown.again;
                shown.steps = xdotool(args) && plat::testing::handledWhatTheServerSent();
            }
            plat::testing::runEventLoopFor(150);
        }
        if (QFileDialog* still = fileDialogUp())
            if (auto* field = still->findChild<QLineEdit*>("fileNameEdit")) shown.field = field->text().toStdString();
        for (int escapes = 0; escapes < 2 && fileDialogUp(); ++escapes) {
            xdotool("key Escape");
            plat::testing::handledWhatTheServerSent();
            plat::testing::runEventLoopFor(150);
        }
        plat::testing::cancelTheDialog();
    });
    shown.answer = plat::ShowFileDialog(request);
    return shown;
}

struct Case {
    const char* what;
    bool save;
    const char* filter;  // the filter's only extension
    std::vector<Step> steps;
    std::string answer;  // under the scratch folder unless whole; "" for nothing
    std::vector<std::string> boxes = {};
};

TEST(RealFileDialogs, ChildHandBackWhatIsTypedOrClicked) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheyHandBackWhatIsTypedOrClicked";
    plat::setFileDialogHandler({});
    plat::setMessageBoxHandler({});
    plat::testing::ScratchAppFolder scratch;
    const fs::path folder = scratch.path() / "stories";
    fs::create_directories(folder / "g");
    for (const char* name : {"exists.jux", "conte.jux", "Le conte de Zoé ça.jux", "notes.txt", "g/inside.jux"})
        scratch.touch("stories/" + std::string(name));
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0666), 0);
    const std::string whole = (folder / "g" / "whole.jux").string(), missing = (folder / "nope" / "x.jux").string();
    const std::string notFound = "\nFile not found.\nPlease verify the correct file name was given.";
    const std::string longName(300, 'a');
    // The server's keyboard gets keys of its own for é and ç, as a French
    // keyboard has (its map has none: xdotool would map one for each letter
    // a moment, and a program still reading the former map loses it).
    ASSERT_EQ(std::system("xmodmap -e 'keycode 93 = eacute' -e 'keycode 97 = ccedilla'"), 0);
    ASSERT_TRUE(plat::testing::handledWhatTheServerSent());
    plat::testing::runEventLoopFor(300);

    const Case cases[] = {
        {"save: a name without the extension", true, "jux", {keys("ctrl+a"), typed("conte"), keys("Return")}, "conte"},
        {"save: typed over the proposed name", true, "jux", {typed("conte"), keys("Return")}, "conte"},
        {"save: the proposed name", true, "jux", {keys("Return")}, "Untitled.jux"},
        {"save: with the extension", true, "jux", {keys("ctrl+a"), typed("conte.jux"), keys("Return")}, "conte.jux"},
        {"save: another filter, no extension", true, "txt", {keys("ctrl+a"), typed("conte"), keys("Return")}, "conte"},
        {"save: another filter, a story's extension", true, "txt", {keys("ctrl+a"), typed("conte.jux"), keys("Return")},
         "conte.jux"},
        {"save: spaces and accents", true, "jux", {keys("ctrl+a"), typed("Le conte de Zoé ça"), keys("Return")},
         "Le conte de Zoé ça"},
        {"save: a file that exists", true, "jux", {keys("ctrl+a"), typed("exists.jux"), keys("Return")}, "exists.jux"},
        {"save: a file that exists, without the extension", true, "jux", {keys("ctrl+a"), typed("exists"), keys("Return")},
         "exists"},
        {"save: a whole path", true, "jux", {keys("ctrl+a"), typed(whole), returnAfterAPath()}, whole},
        {"save: a folder that does not exist", true, "jux", {keys("ctrl+a"), typed(missing), returnAfterAPath()}, missing},
        {"save: a pipe", true, "jux", {keys("ctrl+a"), typed("pipe"), keys("Return")}, "pipe"},
        {"save: a device", true, "jux", {keys("ctrl+a"), typed("/dev/null"), returnAfterAPath()}, "/dev/null"},
        {"save: a folder, then a name in it", true, "jux",
         {keys("ctrl+a"), typed("g"), keys("Return"), keys("ctrl+a"), typed("named"), keys("Return")}, "g/named"},
        {"save: a name too long", true, "jux", {keys("ctrl+a"), typed(longName), keys("Return")}, ""},
        {"save: an empty name", true, "jux", {keys("ctrl+a"), keys("BackSpace"), keys("Return")}, ""},
        {"save: Escape", true, "jux", {keys("Escape")}, ""},
        {"save: Cancel", true, "jux", {clickCancel()}, ""},
        {"open: a double click", false, "jux", {doubleClickOn("Le conte de Zoé ça.jux")}, "Le conte de Zoé ça.jux"},
        {"open: a name typed", false, "jux", {typed("conte.jux"), keys("Return")}, "conte.jux"},
        {"open: a story's name without the extension", false, "jux", {typed("conte"), keys("Return")}, "",
         {"conte" + notFound}},
        {"open: a missing file", false, "jux", {typed("missing.jux"), keys("Return")}, "", {"missing.jux" + notFound}},
        {"open: another type typed", false, "jux", {typed("notes.txt"), keys("Return")}, "notes.txt"},
        {"open: a folder, then a file in it", false, "jux",
         {typed("g"), keys("Return"), typed("inside.jux"), keys("Return")}, "g/inside.jux"},
        {"open: Escape", false, "jux", {keys("Escape")}, ""},
        {"open: Cancel", false, "jux", {clickCancel()}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::FileDialogRequest request;
        request.save = c.save;
        request.initialFolder = folder.string();
        if (c.save) request.defaultName = "Untitled.jux";
        request.filters = {{c.filter == std::string("jux") ? "Story" : "Text", {c.filter}}};
        const Shown shown = show(request, c.steps);
        EXPECT_TRUE(shown.steps) << "a step could not be made";
        const std::string answer = shown.answer ? shown.answer->NativePath() : "";
        std::printf("measured: %s -> [%s], %zu boxes%s%s\n", c.what, answer.c_str(), shown.boxes.size(),
                    shown.field.empty() ? "" : (", left up with [" + shown.field + "]").c_str(),
                    shown.again ? ", Return pressed twice" : "");
        const std::string expected = c.answer.empty() || c.answer[0] == '/' ? c.answer : (folder / c.answer).string();
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(shown.boxes, c.boxes);
        if (::testing::Test::HasFailure()) break;
    }
    plat::testing::endChildRun();
}

TEST(RealFileDialogs, TheyHandBackWhatIsTypedOrClicked) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    // The dialogs keep what they saw in the configuration's folder: a
    // scratch one.
    plat::testing::ScratchAppFolder config;
    plat::testing::runOnOwnDisplays("RealFileDialogs.ChildHandBackWhatIsTypedOrClicked", 300,
                                    {"XDG_CONFIG_HOME=" + config.path().string()});
}

}  // namespace
