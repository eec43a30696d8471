#include "testkit/TestSupport.h"

#include <QMouseEvent>

#include <deque>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/io/FolderItem.h"

namespace plat::testing {
namespace {
std::deque<int>& answers() {
    static std::deque<int> a;
    return a;
}
}  // namespace

std::deque<std::optional<FolderItem>>& fileAnswers() {
    static std::deque<std::optional<FolderItem>> a;
    return a;
}

std::vector<FileDialogRequest>& shownFileDialogs() {
    static std::vector<FileDialogRequest> v;
    return v;
}

void answerNextFileDialogs(std::vector<std::optional<FolderItem>> a) { fileAnswers().assign(a.begin(), a.end()); }

std::optional<FolderItem> answerFileDialog(const FileDialogRequest& r) {
    shownFileDialogs().push_back(r);
    if (fileAnswers().empty()) return std::nullopt;
    auto a = fileAnswers().front();
    fileAnswers().pop_front();
    return a;
}

std::deque<std::optional<FolderItem>>& folderAnswers() {
    static std::deque<std::optional<FolderItem>> a;
    return a;
}

std::vector<FolderDialogRequest>& shownFolderDialogs() {
    static std::vector<FolderDialogRequest> v;
    return v;
}

void answerNextFolderDialogs(std::vector<std::optional<FolderItem>> a) {
    folderAnswers().assign(a.begin(), a.end());
}

std::optional<FolderItem> answerFolderDialog(const FolderDialogRequest& r) {
    shownFolderDialogs().push_back(r);
    if (folderAnswers().empty()) return std::nullopt;
    auto a = folderAnswers().front();
    folderAnswers().pop_front();
    return a;
}

std::vector<MessageBoxRequest>& shownMessageBoxes() {
    static std::vector<MessageBoxRequest> v;
    return v;
}

void clearMessageBoxes() {
    shownMessageBoxes().clear();
    answers().clear();
    shownFileDialogs().clear();
    fileAnswers().clear();
    shownURLs().clear();
    openedFolders().clear();
    shownFolderDialogs().clear();
    folderAnswers().clear();
}

void answerNextMessageBoxes(std::vector<int> a) { answers().assign(a.begin(), a.end()); }

int answerBox(const MessageBoxRequest& r) {
    shownMessageBoxes().push_back(r);
    if (!answers().empty()) {
        int a = answers().front();
        answers().pop_front();
        return a;
    }
    return r.defaultButton;
}

ScratchAppFolder::ScratchAppFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("jux-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    FolderItem::overrideApplicationFolder(path_);
}

ScratchAppFolder::~ScratchAppFolder() {
    FolderItem::overrideApplicationFolder({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string>& shownURLs() {
    static std::vector<std::string> v;
    return v;
}

bool answerShowURL(const std::string& address) {
    shownURLs().push_back(address);
    return true;
}

std::vector<OpenedFolder>& openedFolders() {
    static std::vector<OpenedFolder> v;
    return v;
}

bool answerOpenFolder(const FolderItem& folder) {
    openedFolders().push_back({folder, Microseconds()});
    return true;
}

ScratchUserFolders::ScratchUserFolders() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("jux-user-" + std::to_string(rd()) + std::to_string(rd()));
    preferences_ = root_ / "config";
    desktop_ = root_ / "Desktop";
    std::filesystem::create_directories(preferences_);
    std::filesystem::create_directories(desktop_);
    FolderItem::overridePreferencesFolder(preferences_);
    FolderItem::overrideDesktopFolder(desktop_);
}

ScratchUserFolders::~ScratchUserFolders() {
    FolderItem::overridePreferencesFolder({});
    FolderItem::overrideDesktopFolder({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void ScratchAppFolder::touch(const std::string& name) const { std::ofstream(path_ / name) << ""; }

std::string ScratchAppFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace plat::testing

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <cctype>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

namespace plat::testing {
void commitInputMethodText(Canvas& canvas, const std::string& text) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    QInputMethodEvent e;
    e.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(w, &e);
}

void typeKeyOnCanvas(Canvas& canvas, char key, HeldModifiers held) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    Qt::KeyboardModifiers m;
    if (held.command) m |= Qt::ControlModifier;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.option) m |= Qt::AltModifier;
    const char lower = char(std::tolower(static_cast<unsigned char>(key)));
    const int code = lower >= 'a' && lower <= 'z' ? Qt::Key_A + (lower - 'a') : int(static_cast<unsigned char>(key));
    // As X11 gives it: with Ctrl a letter's text is its control character.
    QString text = held.command && lower >= 'a' && lower <= 'z' ? QString(QChar(char16_t(lower - 'a' + 1)))
                                                                 : QString(QChar(char16_t(static_cast<unsigned char>(key))));
    QKeyEvent press(QEvent::KeyPress, code, m, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m, text);
    QCoreApplication::sendEvent(w, &release);
}

void pressKeyOnCanvas(Canvas& canvas, const std::string& keyName, HeldModifiers held) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    const QKeySequence named = QKeySequence::fromString(QString::fromStdString(keyName), QKeySequence::PortableText);
    if (!w || named.isEmpty()) return;
    Qt::KeyboardModifiers m;
    if (held.command) m |= Qt::ControlModifier;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.option) m |= Qt::AltModifier;
    const int code = named[0].key();
    QKeyEvent press(QEvent::KeyPress, code, m);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m);
    QCoreApplication::sendEvent(w, &release);
}

void clickCanvas(Canvas& canvas, int x, int y) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

void postCancelKey() {
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMilliseconds) runEventLoopFor(2);
    return done();
}
}  // namespace plat::testing

#include "platform/loop/EventLoop.h"
#include "platform/gui/Window.h"

namespace plat::testing {

namespace {
Window* frontOr(Window* window) {
    if (window) return window;
    auto all = Window::frontToBack();
    return all.empty() ? nullptr : all.front();
}
}  // namespace

bool pickMenuItem(const std::string& name, int index, Window* window) {
    window = frontOr(window);
    MenuItemRef bar = menuBarOf(window);
    if (!bar) return false;
    bool handled = false;
    runHandler([&] {
        prepareMenus(window);
        MenuItemRef item = bar->find(name, index);
        if (!item || !item->enabled()) return;
        // A disabled menu or submenu keeps its items from being picked.
        for (auto p = item->parent(); p; p = p->parent())
            if (!p->enabled()) return;
        handled = chooseMenuItem(window, item);
    });
    return handled;
}

bool typeShortcut(const std::string& shortcut, Window* window) {
    window = frontOr(window);
    bool handled = false;
    runHandler([&] { handled = typeMenuShortcut(window, shortcut); });
    return handled;
}

bool menuItemEnabled(const std::string& name, int index, Window* window) {
    window = frontOr(window);
    MenuItemRef bar = menuBarOf(window);
    if (!bar) return false;
    runHandler([&] { prepareMenus(window); });
    MenuItemRef item = bar->find(name, index);
    return item && item->enabled();
}

}  // namespace plat::testing
