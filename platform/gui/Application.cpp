#include "platform/gui/Application.h"
#include "platform/gui/Application_p.h"
#include "platform/loop/EventLoop_p.h"
#include "platform/gui/Keyboard_p.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QStringList>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/loop/EventLoop.h"
#include "platform/io/FolderItem.h"

#ifndef JUX_VERSION_MAJOR
#error "JUX_VERSION_MAJOR, JUX_VERSION_MINOR and JUX_VERSION_BUG come from the project version"
#endif

namespace plat {

namespace {

struct Launch {
    std::vector<std::string> files;
    bool delivered = false;
    std::function<void(const FolderItem&)> openDocument;
    std::function<void()> newDocument;
    std::function<void()> quitRoutine;
};
Launch& launch() {
    static Launch l;
    return l;
}

// One file is one absolute path, its links and "." / ".." resolved, its
// letter case kept.
FolderItem launchFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (ec) p = path;
    std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
    return FolderItem(ec ? p.lexically_normal() : c);
}

QScreen* mainScreen() { return QGuiApplication::primaryScreen(); }

}  // namespace

namespace detail {

namespace {

// The edition's locale asked for before the application object, and the
// session's LC_ALL it stood in for while the object was made.
struct EditionLocale {
    std::string name;
    std::optional<std::string> sessionAll;
};

EditionLocale& editionLocale() {
    static EditionLocale e;
    return e;
}

// Qt reads the system's locale from the environment once, the first time it
// is asked: the edition's stands in LC_ALL until then, and the session's
// comes back for the C library and the programs started later.
void takeUpEditionLocale() {
    EditionLocale& e = editionLocale();
    if (e.name.empty()) return;
    (void)QLocale::system().name();
    QLocale::setDefault(QLocale(QString::fromStdString(e.name)));
    if (e.sessionAll) setenv("LC_ALL", e.sessionAll->c_str(), 1);
    else unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "");
    e.name.clear();
}

}  // namespace

PlatformApplication::PlatformApplication(int& argc, char** argv) : QApplication(argc, argv) {
    takeUpEditionLocale();
    // Every window of the program shows the program's icon.
    setWindowIcon(programIcon());
}

bool PlatformApplication::notify(QObject* receiver, QEvent* event) {
    if (!event) return QApplication::notify(receiver, event);
    InputEventScope input(*event);
    return QApplication::notify(receiver, event);
}

QIcon programIcon() {
    const QString name = QStringLiteral("org.example.juxzerore");
    QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return icon;
    // No icon theme knows it (a desktop without one, a program run from its
    // build folder): the pictures beside the program, in the build's folder
    // or in the installed tree (the program in lib/juxzerore).
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* size : {"48x48", "128x128", "256x256"}) {
        for (const QString& candidate : {here.filePath(QStringLiteral("../icons/%1/%2.png").arg(size, name)),
                                         here.filePath(QStringLiteral("../../share/icons/hicolor/%1/apps/%2.png")
                                                           .arg(size, name))}) {
            if (QFileInfo::exists(candidate)) {
                icon.addFile(candidate);
                break;
            }
        }
    }
    return icon;
}

}  // namespace detail

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    detail::PlatformApplication app;
};

Application::Application(int& argc, char** argv) : d_(std::make_unique<Impl>(argc, argv)) {
    QCoreApplication::setApplicationName("juxzerore");
    // The installed desktop entry's id, the edition's own: the desktop
    // matches the program's windows to its entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(JUX_DESKTOP_ENTRY_ID));
    // The program runs on without windows (it shows its splash) until it is
    // asked to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<std::string> files;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) files.push_back(args[i].toStdString());
    setLaunchFiles(std::move(files));
}

Application::~Application() {
    // Deferred calls may hold documents and windows, which need the
    // application object: they finish before it goes.
    detail::finishDeferredCalls();
}

void Application::whenStarted(std::function<void()> fn) {
    QTimer::singleShot(0, [fn = std::move(fn)] {
        fn();
        // An Open event that did not ask for the launch's documents gets
        // them once it is over.
        deliverLaunchRequests();
    });
}

int Application::exec() { return QApplication::exec(); }

void Application::quit() { QCoreApplication::quit(); }

bool Application::exists() { return QCoreApplication::instance() != nullptr; }

void Application::setQuitRoutine(std::function<void()> routine) { launch().quitRoutine = std::move(routine); }

void Application::requestQuit() {
    if (launch().quitRoutine) {
        auto routine = launch().quitRoutine;
        routine();
    } else {
        quit();
    }
}

void Application::onOpenDocument(std::function<void(const FolderItem&)> fn) { launch().openDocument = std::move(fn); }
void Application::onNewDocument(std::function<void()> fn) { launch().newDocument = std::move(fn); }
void Application::setLaunchFiles(std::vector<std::string> paths) { launch().files = std::move(paths); }
bool Application::launchRequestsDelivered() { return launch().delivered; }
void Application::resetLaunchRequests() { launch().delivered = false; }

void Application::deliverLaunchRequests() {
    Launch& l = launch();
    if (l.delivered) return;
    l.delivered = true;
    if (l.files.empty()) {
        if (l.newDocument) runHandler(l.newDocument);
        return;
    }
    for (const std::string& f : std::vector<std::string>(l.files)) {
        FolderItem file = launchFile(f);
        if (l.openDocument) runHandler([&] { l.openDocument(file); });
    }
}

void setEditionLocale(const std::string& name) {
    detail::EditionLocale& e = detail::editionLocale();
    // The C library takes the session's settings now: the application
    // object's own call finds the edition's locale perhaps not installed,
    // and then leaves these.
    std::setlocale(LC_ALL, "");
    if (!e.name.empty()) {
        e.name = name;
        return;
    }
    const char* all = std::getenv("LC_ALL");
    e.sessionAll = all ? std::optional<std::string>(all) : std::nullopt;
    e.name = name;
    setenv("LC_ALL", (name + ".UTF-8").c_str(), 1);
}

namespace {

// The French of the file dialog's words that Qt's own French translations
// lack (the type of a folder and of a drive).
class FileTypeWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Dossier");
        if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Lecteur");
        if (qstrcmp(source, "File") == 0) return QStringLiteral("Fichier");
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool loadSystemTranslations(const std::string& language) {
    static QTranslator* installed = nullptr;
    static QTranslator* fileTypes = nullptr;
    for (QTranslator** t : {&installed, &fileTypes})
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    if (!QCoreApplication::instance() || language.empty() || language == "en") return false;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language), folder)) return false;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    if (language == "fr") {
        fileTypes = new FileTypeWords;
        QCoreApplication::installTranslator(fileTypes);
    }
    return true;
}

int Application::MajorVersion() { return JUX_VERSION_MAJOR; }
int Application::MinorVersion() { return JUX_VERSION_MINOR; }
int Application::BugVersion() { return JUX_VERSION_BUG; }

int mainScreenWidth() { return mainScreen() ? mainScreen()->geometry().width() : 0; }
int mainScreenHeight() { return mainScreen() ? mainScreen()->geometry().height() : 0; }
int mainScreenAvailableWidth() { return mainScreen() ? mainScreen()->availableGeometry().width() : 0; }
int mainScreenAvailableHeight() { return mainScreen() ? mainScreen()->availableGeometry().height() : 0; }

}  // namespace plat
