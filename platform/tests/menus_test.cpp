// The menu model: items by name, captions and shortcuts, the dispatch of a
// chosen item (window first, then application), the preparation (the
// enabling events, then the automatic enabling), and the bar a window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QMenuBar>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/Menus.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowControls.h"
#include "platform/gui/WindowFrames.h"
#include "testkit/TestSupport.h"

namespace {

using plat::MenuItem;
using plat::MenuItemRef;

// A small bar: File (New, Save, -, Quit), Format (Plain, Bold) and View (two
// items sharing a name), with a submenu under File.
struct Menus : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so a test may add, remove or disable items
    // without changing the bar the next one starts from.
    plat::MenuBarRef bar = std::make_shared<plat::MenuBar>();
    MenuItemRef file, format, view, fileNew, fileSave, quit, plain, bold, recent;
    // Filled by the handler that SetUp installs, so that a test can count the exceptions caught on
    // the way instead of being ended by them.
    std::vector<std::exception_ptr> reported;

    // Builds the bar, then resets what belongs to the whole application rather than to the
    // fixture: the shown bar, the handlers, the enabling event and the exception handler. These
    // outlive a test, so each one starts by clearing them.
    void SetUp() override {
        file = MenuItem::make("FileMenu", "&Fichier");
        format = MenuItem::make("FormatMenu", "Format");
        format->setAutoEnable(true);
        view = MenuItem::make("viewMenu", "Environnement");
        bar->append(file);
        bar->append(format);
        bar->append(view);
        fileNew = MenuItem::make("FileNew", "&Nouveau", "Cmd+N");
        fileNew->setAutoEnable(true);
        // Unlike New, Save is not made automatic: the enabling tests rely on it keeping the state
        // it was last given, whether or not a handler exists.
        fileSave = MenuItem::make("FileSave", "Enregi&strer", "Cmd+S");
        recent = MenuItem::make("FileOpenRecent", "Ouvrir récent");
        quit = std::make_shared<plat::QuitMenuItem>("FileQuit", "&Quitter", "Cmd+Q");
        // The order counts, because tests reach these items by position: New is 0, the recent
        // files 1, Save 2, the separator 3 and Quit 4. An item added in between would shift them;
        // one added at the end does not.
        file->append(fileNew);
        file->append(recent);
        file->append(fileSave);
        // The separator has a name so that a handler can be registered under it, to show that the
        // handler does not run.
        file->append(MenuItem::make("fx1", "-"));
        file->append(quit);
        recent->append(MenuItem::make("RecentMenuList", "(aucun)"));
        plain = MenuItem::make("StylePlaintext", "&Normal", "Cmd+T");
        bold = MenuItem::make("StyleBold", "&Gras", "Cmd+B");
        plain->setAutoEnable(true);
        bold->setAutoEnable(true);
        format->append(plain);
        format->append(bold);
        // Both items are called ZoneGo and differ by their index, 0 and 1, which is also what
        // their shared handler receives to tell them apart.
        for (int i = 0; i < 2; ++i) {
            auto z = MenuItem::make("ZoneGo", i == 0 ? "Agend&a de travail" : "Projet de &récit");
            z->setIndex(i);
            z->setAutoEnable(true);
            view->append(z);
        }
        plat::setApplicationMenuBar(bar);
        plat::applicationMenuHandlers().clear();
        plat::setApplicationEnableMenuItems(nullptr);
        // The lambda holds this, so it must be taken out again before the fixture is destroyed;
        // TearDown does that.
        plat::setUnhandledExceptionHandler([this](std::exception_ptr e) { reported.push_back(e); });
    }
    // Takes out whatever could still point into the finished test: the exception handler holds the
    // fixture, and the handlers, the enabling event and the quit routine that tests install
    // capture their local variables.
    void TearDown() override {
        plat::setApplicationMenuBar(nullptr);
        plat::applicationMenuHandlers().clear();
        plat::setApplicationEnableMenuItems(nullptr);
        plat::setUnhandledExceptionHandler(nullptr);
        plat::Application::setQuitRoutine(nullptr);
    }
};

TEST_F(Menus, ItemsAreFoundByNameWithoutRegardToCaseAndByIndex) {
    EXPECT_EQ(bar->find("filesave"), fileSave);
    EXPECT_EQ(bar->find("FILEMENU"), file);
    EXPECT_EQ(bar->find("recentmenulist"), recent->item(0));  // in a submenu
    // The index picks among items of one name. Without an index the search returns the first of
    // them, index 0, and an index that no item carries, such as 7, gives null.
    EXPECT_EQ(bar->find("ZoneGo", 1)->text(), "Projet de &récit");
    EXPECT_EQ(bar->find("ZoneGo")->index(), 0);
    EXPECT_EQ(bar->find("ZoneGo", 7), nullptr);
    EXPECT_EQ(bar->find("Nothing"), nullptr);
    EXPECT_EQ(bar->child("formatmenu"), format);
    EXPECT_EQ(file->item(4), quit);
    EXPECT_EQ(file->item(5), nullptr);
    EXPECT_EQ(file->item(-1), nullptr);
    EXPECT_TRUE(file->item(3)->isSeparator());
}

// A single mark disappears from the shown text and the character after it becomes the access key,
// in the case it was written in: "Enregi&strer" gives "s". The key is a whole character and not a
// byte, since É takes two bytes in UTF-8. A doubled mark stands for one literal & and gives no
// key, and a mark at the very end is dropped.
TEST_F(Menus, CaptionsShowTheirTextWithoutAccessKeyMarks) {
    struct Case {
        const char* text;
        const char* shown;
        const char* key;
    } cases[] = {
        {"&Fichier", "Fichier", "F"},
        {"Enregi&strer", "Enregistrer", "s"},
        {"&Édition", "Édition", "É"},
        {"Projet de &récit", "Projet de récit", "r"},
        {"Format", "Format", ""},
        {"Texte && image", "Texte & image", ""},
        {"fin&", "fin", ""},
    };
    for (const auto& c : cases) {
        auto item = MenuItem::make("x", c.text);
        EXPECT_EQ(item->visibleText(), c.shown) << c.text;
        EXPECT_EQ(item->accessKey(), c.key) << c.text;
    }
}

// Modifiers come out in a fixed order and letter case whatever the order typed, so two spellings
// of one shortcut compare equal as strings. Ctrl is read as Cmd, while Control stays a modifier of
// its own. In "Cmd++" the last plus is the key itself; "Cmd+" has no key, so its canonical form is
// empty.
TEST_F(Menus, ShortcutsHaveOneCanonicalForm) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Cmd+N", "Cmd+N"},          {"cmd+shift+z", "Cmd+Shift+Z"}, {"Shift+Cmd+Z", "Cmd+Shift+Z"},
        {"Ctrl+S", "Cmd+S"},         {"Cmd+/", "Cmd+/"},             {"Cmd++", "Cmd++"},
        {"Option+Cmd+X", "Cmd+Option+X"}, {"Cmd+Control+F", "Cmd+Control+F"}, {"", ""},
        {"Cmd+", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::canonicalShortcut(c.in), c.out) << c.in;
}

TEST_F(Menus, ItemsAreAddedAndRemovedAtRunTime) {
    auto extra = MenuItem::make("Extra", "En plus");
    file->insert(1, extra);
    EXPECT_EQ(file->item(1), extra);
    EXPECT_EQ(extra->parent(), file);
    EXPECT_EQ(bar->find("extra"), extra);
    format->append(extra);  // an item has one parent: it moves
    EXPECT_EQ(file->positionOf(extra), -1);
    EXPECT_EQ(format->item(2), extra);
    // A position past the end means the end: the menu holds Normal, Gras and the moved item, so 99
    // lands at position 3. Removing the moved item afterwards leaves the count of 3 expected
    // below.
    format->insert(99, MenuItem::make("Last", "Dernier"));
    EXPECT_EQ(format->item(3)->name(), "Last");
    format->remove(extra);
    EXPECT_EQ(extra->parent(), nullptr);
    EXPECT_EQ(bar->find("Extra"), nullptr);
    format->remove(42);  // outside: nothing happens
    EXPECT_EQ(format->count(), 3);
    recent->removeAll();
    EXPECT_EQ(recent->count(), 0);
    EXPECT_EQ(bar->find("RecentMenuList"), nullptr);
}

// A handler's return value says whether it handled the command: true ends the dispatch, false
// passes it on to the application's handler of the same name. Handler names are matched without
// regard to case, which is why StylePlainText and stylebold serve the items StylePlaintext and
// StyleBold.
TEST_F(Menus, TheWindowsHandlerComesFirstThenTheApplications) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    std::vector<std::string> calls;
    plat::applicationMenuHandlers().add("FileNew", [&](int) { calls.push_back("app new"); return true; });
    plat::applicationMenuHandlers().add("StyleBold", [&](int) { calls.push_back("app bold"); return true; });
    w.addMenuHandler("StylePlainText", [&](int) { calls.push_back("win plain"); return true; });
    w.addMenuHandler("stylebold", [&](int) { calls.push_back("win bold"); return true; });
    // A window handler that does not handle the command hands it on.
    w.addMenuHandler("FileNew", [&](int) { calls.push_back("win new"); return false; });
    w.addMenuHandler("ZoneGo", [&](int i) { calls.push_back("zone " + std::to_string(i)); return true; });

    EXPECT_TRUE(plat::testing::pickMenuItem("StylePlaintext", -1, &w));
    EXPECT_TRUE(plat::testing::pickMenuItem("StyleBold", -1, &w));
    EXPECT_TRUE(plat::testing::pickMenuItem("FileNew", -1, &w));
    EXPECT_TRUE(plat::testing::pickMenuItem("ZoneGo", 1, &w));
    EXPECT_TRUE(plat::testing::pickMenuItem("ZoneGo", 0, &w));
    // Bold has a handler at both levels but only the window's ran, since it returned true. New
    // shows both, in order, since the window's returned false.
    EXPECT_EQ(calls, (std::vector<std::string>{"win plain", "win bold", "win new", "app new", "zone 1", "zone 0"}));

    // Without the window, the application's alone.
    calls.clear();
    EXPECT_TRUE(plat::chooseMenuItem(nullptr, bold));
    // Plain has a handler in the window alone, so with no window given nothing handles it and the
    // result is false.
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, plain));
    EXPECT_EQ(calls, std::vector<std::string>{"app bold"});
}

TEST_F(Menus, NothingRunsForSeparatorsMenusDisabledItemsOrUnknownNames) {
    int runs = 0;
    // The comma expression counts the run and then returns true. Handlers are registered for these
    // three names so that a refusal below comes from the kind or state of the item and not from a
    // missing handler.
    plat::applicationMenuHandlers().add("fx1", [&](int) { return ++runs, true; });
    plat::applicationMenuHandlers().add("FileMenu", [&](int) { return ++runs, true; });
    plat::applicationMenuHandlers().add("FileSave", [&](int) { return ++runs, true; });
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, file->item(3)));
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, file));
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, nullptr));
    fileSave->setEnabled(false);
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, fileSave));
    EXPECT_FALSE(plat::testing::pickMenuItem("NoSuchItem"));
    EXPECT_EQ(runs, 0);
}

// An exception leaving a handler goes to the unhandled exception handler, which stores it in
// reported, and the pick answers false as if nothing had handled the command. The second pick
// shows that the failure leaves the menus usable.
TEST_F(Menus, AHandlerThatThrowsIsReportedAndTheApplicationGoesOn) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    w.addMenuHandler("StyleBold", [](int) -> bool { throw std::runtime_error("bold failed"); });
    EXPECT_FALSE(plat::testing::pickMenuItem("StyleBold", -1, &w));
    ASSERT_EQ(reported.size(), 1u);
    w.addMenuHandler("StyleBold", [](int) { return true; });  // replaces it
    EXPECT_TRUE(plat::testing::pickMenuItem("StyleBold", -1, &w));
}

TEST_F(Menus, OwnActionsAndTheQuitItemActByThemselves) {
    // An item that carries its own command. Since hasOwnAction answers true, the dispatch calls
    // action() and leaves alone the handler registered under the item's name.
    struct SelfActing : MenuItem {
        using MenuItem::MenuItem;
        // Must be set before the item can be chosen, because action() dereferences it without a
        // check. It points at a local of the test, which outlives the choice.
        int* count = nullptr;
        bool hasOwnAction() const override { return true; }
        bool action() override { return ++*count, true; }
    };
    int own = 0, handler = 0, quits = 0;
    auto item = std::make_shared<SelfActing>("RecentMenuList", "conte.jux");
    item->count = &own;
    // The placeholder from SetUp has the same name and would be found in place of the new item, so
    // it goes first.
    recent->removeAll();
    recent->append(item);
    item->setAutoEnable(true);
    plat::applicationMenuHandlers().add("RecentMenuList", [&](int) { return ++handler, true; });
    plat::Application::setQuitRoutine([&] { ++quits; });
    EXPECT_TRUE(plat::testing::pickMenuItem("RecentMenuList"));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(handler, 0);
    // The Quit item and its shortcut go through the one quit routine.
    EXPECT_TRUE(plat::testing::pickMenuItem("FileQuit"));
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+Q"));
    // One quit comes from picking the item and one from the shortcut.
    EXPECT_EQ(quits, 2);
}

// Each of the three items tests one rule. Save is set by the application alone, so that setting
// holds. Bold is set on and then off, so the last call decides. Plain is automatic and has a
// handler, which would enable it, but a setting made by an event takes precedence over the
// automatic step.
TEST_F(Menus, TheApplicationsEnablingRunsBeforeTheWindowsAndTheirSettingsWin) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    std::vector<std::string> order;
    plat::setApplicationEnableMenuItems([&] {
        order.push_back("app");
        fileSave->setEnabled(true);
        bold->setEnabled(true);
    });
    w.onEnableMenuItems([&] {
        order.push_back("window");
        bold->setEnabled(false);  // the later event wins for an item both set
        plain->setEnabled(false);  // an automatic item set off stays off though handled
    });
    w.addMenuHandler("StylePlainText", [](int) { return true; });
    plat::prepareMenus(&w);
    EXPECT_EQ(order, (std::vector<std::string>{"app", "window"}));
    EXPECT_TRUE(fileSave->enabled());
    EXPECT_FALSE(bold->enabled());
    EXPECT_FALSE(plain->enabled());
    EXPECT_FALSE(plat::testing::pickMenuItem("StylePlaintext", -1, &w));
}

// A setEnabled call made before prepareMenus does not count as a setting by an enabling event.
// That is why the two menus switched off here come back on, while Save, which is not automatic,
// stays off.
TEST_F(Menus, AnItemNoEventSetFollowsItsHandlersWhenAutomatic) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    fileSave->setEnabled(false);  // not automatic: keeps what it was given
    format->setEnabled(false);    // a menu no event sets is enabled again
    recent->setEnabled(false);
    plat::applicationMenuHandlers().add("FileNew", [](int) { return true; });
    w.addMenuHandler("ZoneGo", [](int) { return true; });
    plat::prepareMenus(&w);
    struct Case {
        MenuItemRef item;
        bool enabled;
    } cases[] = {
        {fileNew, true},         // the application's handler
        {bar->find("ZoneGo", 1), true},  // the window's handler, any index
        {bold, false},           // automatic, no handler
        {fileSave, false},       // not automatic
        {format, true},          {recent, true},
        {quit, true},            // acts by itself
    };
    for (const auto& c : cases) EXPECT_EQ(c.item->enabled(), c.enabled) << c.item->name();
    // Without the window its handlers do not count.
    plat::prepareMenus(nullptr);
    // The same item was enabled a moment ago through the window's handler: each preparation works
    // the automatic state out afresh and does not keep the earlier result.
    EXPECT_FALSE(bar->find("ZoneGo", 1)->enabled());
    EXPECT_TRUE(fileNew->enabled());
}

TEST_F(Menus, AnEnablingEventThatThrowsIsReportedAndThePreparationGoesOn) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    plat::setApplicationEnableMenuItems([] { throw std::runtime_error("app enabling"); });
    bool windowRan = false;
    w.onEnableMenuItems([&] { windowRan = true; });
    plat::applicationMenuHandlers().add("StyleBold", [](int) { return true; });
    // Bold starts disabled, so finding it enabled at the end proves that the automatic step still
    // ran after the application's event had thrown.
    bold->setEnabled(false);
    plat::prepareMenus(&w);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(windowRan);
    EXPECT_TRUE(bold->enabled());
}

// Typing a shortcut prepares the menus first, so the match sees the current state. The test relies
// on this: it changes the captured flag without preparing anything itself, and the same shortcut
// goes from refused to accepted.
TEST_F(Menus, AShortcutIsMatchedAfterThePreparation) {
    plat::Window w("w", 200, 100);
    w.setMenuBar(bar);
    std::vector<std::string> calls;
    w.addMenuHandler("FileSave", [&](int) { calls.push_back("save"); return true; });
    w.addMenuHandler("StyleBold", [&](int) { calls.push_back("bold"); return true; });
    bool changed = false;
    plat::setApplicationEnableMenuItems([&] { fileSave->setEnabled(changed); });
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+S", &w));  // Save is off
    changed = true;
    EXPECT_TRUE(plat::testing::typeShortcut("ctrl+s", &w));
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+B", &w));
    // A disabled menu keeps its items' shortcuts from acting.
    w.onEnableMenuItems([&] { format->setEnabled(false); });
    // Bold still has its handler and would be enabled by itself; it is the menu around it that is
    // off now.
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+B", &w));
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+Shift+B", &w));
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+K", &w));
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "bold"}));
}

TEST_F(Menus, APunctuationShortcutAlsoMatchesWithShift) {
    auto pageBreak = MenuItem::make("EditInsertPageBreak", "Insérer un saut de &page", "Cmd+/");
    pageBreak->setAutoEnable(true);
    format->append(pageBreak);
    int breaks = 0;
    plat::applicationMenuHandlers().add("EditInsertPageBreak", [&](int) { return ++breaks, true; });
    // Gives Bold a handler so that it is enabled. The refusal of Cmd+Shift+B then comes from the
    // extra Shift and not from a disabled item.
    plat::applicationMenuHandlers().add("StyleBold", [&](int) { return true; });
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+/", nullptr));
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+Shift+/", nullptr));  // "/" typed with Shift
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+Shift+B", nullptr));  // a letter keeps its Shift
    EXPECT_EQ(breaks, 2);
}

// The bar as the window shows it.
QMenuBar* shownBar(plat::Window& w) {
    // The cast relies on the native handle of a window being its QWidget. findChild searches the
    // whole tree below it and gives null when there is no bar, which callers check before going
    // through the pointer's actions where that is in doubt.
    auto* widget = static_cast<QWidget*>(w.nativeHandle());
    return widget->findChild<QMenuBar*>();
}

TEST_F(Menus, EveryWindowShowsTheOneModelAboveItsContent) {
    plat::Window a("a", 400, 300), b("b", 400, 300);
    a.setMenuBar(bar);
    b.setMenuBar(bar);
    a.show();
    b.show();
    plat::testing::runEventLoopFor(30);
    for (plat::Window* w : {&a, &b}) {
        QMenuBar* qbar = shownBar(*w);
        ASSERT_NE(qbar, nullptr);
        ASSERT_EQ(qbar->actions().size(), 3);
        EXPECT_EQ(qbar->actions()[0]->text().toStdString(), "&Fichier");
        // The content area is below the bar and keeps the size asked for.
        EXPECT_EQ(w->width(), 400);
        EXPECT_EQ(w->height(), 300);
        EXPECT_GT(qbar->height(), 0);
        // The native window is taller than the content by the height of the bar: with a bar of 25
        // pixels, 300 asked for makes 325.
        EXPECT_EQ(static_cast<QWidget*>(w->nativeHandle())->height(), 300 + qbar->height());
    }
    // A change of the model reaches every window.
    format->setText("Mise en forme");
    bar->append(MenuItem::make("HelpMenu", "Aide"));
    plat::testing::runEventLoopFor(30);
    for (plat::Window* w : {&a, &b}) {
        QMenuBar* qbar = shownBar(*w);
        ASSERT_EQ(qbar->actions().size(), 4);
        EXPECT_EQ(qbar->actions()[1]->text().toStdString(), "Mise en forme");
    }
    // Opening a menu prepares the menus and fills it from the model.
    plat::applicationMenuHandlers().add("StyleBold", [](int) { return true; });
    QMenu* formatMenu = shownBar(a)->actions()[1]->menu();
    ASSERT_NE(formatMenu, nullptr);
    // Emitting the signal by hand runs the preparation and the filling without opening a popup on
    // the screen.
    emit formatMenu->aboutToShow();
    ASSERT_EQ(formatMenu->actions().size(), 2);
    // Qt shows what follows the tab in an action's text as its shortcut column. The model's Cmd
    // appears there as Ctrl.
    EXPECT_EQ(formatMenu->actions()[1]->text().toStdString(), "&Gras\tCtrl+B");
    EXPECT_TRUE(formatMenu->actions()[1]->isEnabled());
    EXPECT_FALSE(formatMenu->actions()[0]->isEnabled());  // automatic, no handler
}

// A caption shortened in the middle: on the screen it takes at most a third
// of the screen's free width, with its beginning and its end, and its tip
// holds what the caption cut; a short caption stays whole.
TEST_F(Menus, ALongCaptionShortenedInTheMiddleLeavesTheMenuItHangsFromInSight) {
    plat::Window w("w", 400, 300);
    w.setMenuBar(bar);
    w.show();
    const std::string path = "/home/classe/" + std::string(240, 'x') + "-la fin.jux";
    recent->removeAll();
    // The caption has 6 + 240 + 11 = 257 characters, long enough to need cutting. It begins
    // differently from the path, so the check of the tip below cannot pass with the caption's text
    // in its place.
    auto longItem = MenuItem::make("RecentMenuList", "debut-" + std::string(240, 'x') + "-la fin.jux");
    longItem->setShortenedInTheMiddle(true);
    longItem->setTip(path);
    auto shortItem = MenuItem::make("RecentMenuList", "conte.jux");
    shortItem->setShortenedInTheMiddle(true);
    recent->append(longItem);
    recent->append(shortItem);
    plat::testing::runEventLoopFor(30);
    QMenu* fileMenu = shownBar(w)->actions()[0]->menu();
    ASSERT_NE(fileMenu, nullptr);
    emit fileMenu->aboutToShow();
    QMenu* recentMenu = fileMenu->actions()[1]->menu();
    ASSERT_NE(recentMenu, nullptr);
    // The submenu is reached through an action of the File menu, so the File menu has to be filled
    // first, and the submenu is then filled by its own signal.
    emit recentMenu->aboutToShow();
    ASSERT_EQ(recentMenu->actions().size(), 2);
    const QString shown = recentMenu->actions()[0]->text();
    const int widest = QGuiApplication::primaryScreen()->availableGeometry().width() / 3;
    // Measured in the menu's own font, since the limit is in pixels and not in characters: on a
    // screen with 1920 free pixels the caption may take 640.
    EXPECT_LE(QFontMetrics(recentMenu->font()).horizontalAdvance(shown), widest) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("debut-")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("-la fin.jux")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(recentMenu->actions()[0]->toolTip().toStdString(), path);
    // QMenu does not show the tips of its actions unless this property is switched on, so the
    // right text in toolTip() would not be enough.
    EXPECT_TRUE(recentMenu->toolTipsVisible());
    EXPECT_EQ(recentMenu->actions()[1]->text().toStdString(), "conte.jux");
    // The extra 200 pixels leave room for what the menu draws around the caption, such as margins
    // and the columns beside it.
    EXPECT_LE(recentMenu->sizeHint().width(), widest + 200);
}

// A canvas that records the keys it is given.
struct KeyCanvas : plat::Canvas {
    using plat::Canvas::Canvas;
    std::vector<std::string> keys;
    // push_back returns nothing, so the comma expression supplies the bool.
    bool KeyDown(const std::string& key) override { return keys.push_back(key), true; }
};

TEST_F(Menus, ATypedShortcutReachesTheHandlerAndThenNotTheCanvas) {
    plat::Window w("w", 300, 200);
    w.setMenuBar(bar);
    KeyCanvas canvas(&w);
    int saves = 0;
    w.addMenuHandler("FileSave", [&](int) { return ++saves, true; });
    w.show();
    plat::testing::runEventLoopFor(30);
    auto* target = static_cast<QWidget*>(canvas.nativeHandle());
    // The text is the control character a keyboard sends with Ctrl+S: S is the nineteenth letter,
    // and 19 is 0x13.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QApplication::sendEvent(target, &press);
    plat::testing::runEventLoopFor(20);  // the item runs once the key is over
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(canvas.keys.empty());
    // The same key without Ctrl does arrive at the canvas. This shows that the empty list above is
    // due to the shortcut being taken and not to a canvas that receives no keys.
    QKeyEvent plainKey(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(target, &plainKey);
    EXPECT_EQ(canvas.keys, std::vector<std::string>{"s"});
    EXPECT_EQ(saves, 1);
}

// The menus of a small window (the find window) run the commands of the
// story window behind it, and follow its enabling; a one-line field of the
// small window keeps its own editing keys: Ctrl+A selects its text and no
// menu item.
TEST_F(Menus, ASmallWindowsMenusActOnTheStoryBehindAndItsFieldKeepsCtrlA) {
    auto selectAll = MenuItem::make("EditSelectAll", "&Tout sélectionner", "Cmd+A");
    file->append(selectAll);
    plat::Window story("story", 400, 300);
    story.setMenuBar(bar);
    KeyCanvas canvas(&story);
    int saves = 0, selections = 0;
    story.addMenuHandler("FileSave", [&](int) { return ++saves, true; });
    story.addMenuHandler("EditSelectAll", [&](int) { return ++selections, true; });
    bool storyChanged = true;
    // Reads storyChanged by reference, so the test can switch Save off later by changing the
    // variable; the next preparation picks it up.
    story.onEnableMenuItems([&] {
        fileSave->setEnabled(storyChanged);
        selectAll->setEnabled(true);
    });
    story.show();
    plat::Window find("find", 200, 100);
    plat::setClosableFixedFrame(find);
    // The small window shares the bar but registers no handler and no enabling event, so whatever
    // runs or is enabled through it has to come from the story window.
    find.setMenuBar(bar);
    plat::TextField field(find, 8, 8, 180, 22);
    field.setText("chat");
    find.show();
    plat::testing::runEventLoopFor(30);
    EXPECT_TRUE(plat::testing::menuItemEnabled("FileSave", -1, &find));
    EXPECT_TRUE(plat::testing::pickMenuItem("FileSave", -1, &find));
    EXPECT_EQ(saves, 1);
    storyChanged = false;
    EXPECT_FALSE(plat::testing::menuItemEnabled("FileSave", -1, &find));

    auto* input = static_cast<QWidget*>(field.nativeHandle());
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(input, &ctrlA);
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(field.selectedText(), "chat");
    // Elsewhere than in a field, Ctrl+A is the menu's.
    QKeyEvent onCanvas(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    // The same key sent to the canvas does run the item. So the item was enabled, and it was the
    // field that kept the key from it before.
    QApplication::sendEvent(static_cast<QWidget*>(canvas.nativeHandle()), &onCanvas);
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(selections, 1);
}

// A menu closed with Escape leaves the bar holding the keyboard; the typing
// that follows goes to the canvas again.
TEST_F(Menus, TypingAfterAMenuClosedWithEscapeReachesTheCanvas) {
    plat::Window w("w", 300, 200);
    w.setMenuBar(bar);
    KeyCanvas canvas(&w);
    w.show();
    w.activate();
    canvas.SetFocus();
    plat::testing::runEventLoopFor(30);
    auto* target = static_cast<QWidget*>(canvas.nativeHandle());
    // The rest of the test is about focus coming back, which means nothing unless the canvas had
    // it to begin with; hence an assertion and not an expectation.
    ASSERT_TRUE(target->hasFocus());
    QMenuBar* qbar = shownBar(w);
    qbar->setActiveAction(qbar->actions()[0]);  // as a click on the title
    plat::testing::runEventLoopFor(30);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(popup, &esc);
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(target->hasFocus());
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    // Sent to whichever widget has the focus and not straight to the canvas, as real typing would
    // be. If the bar had kept the keyboard, the key would not show up in the canvas's list.
    QApplication::sendEvent(QApplication::focusWidget(), &typed);
    EXPECT_EQ(canvas.keys, std::vector<std::string>{"l"});
}

TEST_F(Menus, AWindowClosedByItsOwnMenuCommandGoesSafely) {
    auto w = std::make_unique<plat::Window>("w", 300, 200);
    w->setMenuBar(bar);
    // The handler destroys the window it is registered with, in the middle of its own dispatch. It
    // captures the pointer by reference and uses nothing captured after the reset; the code that
    // called it must likewise not touch the window once it returns.
    w->addMenuHandler("FileSave", [&](int) { w.reset(); return true; });
    w->show();
    plat::testing::runEventLoopFor(20);
    QMenu* fileMenu = shownBar(*w)->actions()[0]->menu();
    emit fileMenu->aboutToShow();
    // Position 2 in the File menu, after New and the recent files; the text is checked before the
    // action is triggered.
    QAction* save = fileMenu->actions()[2];
    ASSERT_EQ(save->text().toStdString(), "Enregi&strer\tCtrl+S");
    save->trigger();
    // Runs the loop after the trigger so that work queued by the command or by the window's end is
    // carried out while the test is still going.
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(w, nullptr);
}

// The limits apply to the content without the bar, and to width and height separately: 100 by 100
// grows to 300 by 200, 800 by 900 shrinks to 600 by 500, and 450 by 350 lies within both and
// stays.
TEST_F(Menus, TheLeastAndLargestSizeBindTheContentArea) {
    plat::Window w("w", 500, 400);
    w.setMenuBar(bar);
    w.setMinimumSize(300, 200);
    w.setMaximumSize(600, 500);
    EXPECT_EQ(w.minimumWidth(), 300);
    EXPECT_EQ(w.maximumHeight(), 500);
    struct Case {
        int w, h, wantW, wantH;
    } cases[] = {{100, 100, 300, 200}, {800, 900, 600, 500}, {450, 350, 450, 350}};
    for (const auto& c : cases) {
        w.resize(c.w, c.h);
        EXPECT_EQ(w.width(), c.wantW) << c.w;
        EXPECT_EQ(w.height(), c.wantH) << c.h;
    }
    w.setMinimumSize(-1, -1);  // no limit any more
    // The largest size is still set but does not matter at 50 by 40. The width is also less than
    // the bar's titles need, so the bar must not impose a least width of its own.
    w.resize(50, 40);
    EXPECT_EQ(w.width(), 50);
    EXPECT_EQ(w.height(), 40);
}

}  // namespace
