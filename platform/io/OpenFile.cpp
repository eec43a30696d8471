#include "platform/io/OpenFile.h"

#include "platform/loop/EventLoop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <QUrl>

extern char** environ;

namespace plat {

namespace {
OpenFileHandler& openFileHandler() {
    static OpenFileHandler h;
    return h;
}
OpenFolderHandler& openFolderHandler() {
    static OpenFolderHandler h;
    return h;
}

// How often a running opener is asked whether it has finished.
constexpr int kOpenerPollMs = 200;

// Waits, on the event loop, for the opener to end; a failure (an exit code
// other than 0, or a signal) is told once it is known. The opener is never
// waited on in a blocking way: in a desktop without its own opener it runs
// the viewer itself and ends only when the viewer closes.
void watchOpener(pid_t pid, std::function<void()> failedLater) {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, failedLater = std::move(failedLater)] {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == 0) return;
        timer->stop();
        timer->deleteLater();
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        // Program code (a trace, a box) runs as every event's does: once no
        // handler runs (never inside a long loop's yield or a box), and an
        // error it raises goes to the unhandled-exception handler.
        if (failed && failedLater) whenHandlersDone(failedLater);
    });
    timer->start(kOpenerPollMs);
}
// How long the desktop may take to name the application of a type.
constexpr int kMimeQueryMs = 5000;

// Whether the desktop names no application for the file's type: its MIME
// type (the shared MIME database, by name and content) has no default
// application. False when that cannot be known (no query tool, no answer in
// time, a failing query): the opener then decides.
bool noApplicationFor(const FolderItem& file) {
    const QString query = QStandardPaths::findExecutable(QString::fromLatin1(kDesktopMimeQuery));
    if (query.isEmpty()) return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.NativePath()));
    if (!type.isValid() || type.isDefault()) return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    if (!process.waitForFinished(kMimeQueryMs)) {
        process.kill();
        process.waitForFinished(kMimeQueryMs);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return false;
    return process.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

bool openWithDefaultApplication(const FolderItem& file, std::function<void()> failedLater) {
    if (openFileHandler()) return openFileHandler()(file);
    const QString opener = QStandardPaths::findExecutable(QString::fromLatin1(kDesktopOpener));
    if (opener.isEmpty() || noApplicationFor(file)) return false;
    const std::string program = opener.toStdString(), path = file.NativePath();
    // The path is one argument of its own: no shell reads it.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    if (QCoreApplication::instance())
        watchOpener(pid, std::move(failedLater));
    return true;
}

void setOpenFileHandler(OpenFileHandler h) { openFileHandler() = std::move(h); }

bool openFolderInFileBrowser(const FolderItem& folder) {
    if (openFolderHandler()) return openFolderHandler()(folder);
    if (!folder.isFolder()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.NativePath())));
}

void setOpenFolderHandler(OpenFolderHandler h) { openFolderHandler() = std::move(h); }

}  // namespace plat
