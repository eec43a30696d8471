#pragma once
// The framework's application object: owns the event loop, hands the
// program the documents it was started with, and quits through the
// program's one quit routine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class FolderItem;

class Application {
public:
    // Takes the files named on the command line (after Qt's own options)
    // as the launch's documents. Closing the last window never quits.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs fn once the event loop has started (the framework's Open event).
    static void whenStarted(std::function<void()> fn);
    static int exec();
    // Ends the event loop at once (no question asked).
    static void quit();
    // True while a QApplication-like object exists (tests create one too).
    static bool exists();

    // The quit that Quit items and their shortcut ask for: runs the quit
    // routine (which may close the windows, be refused by one, and end the
    // loop with quit()); without one it is quit().
    static void setQuitRoutine(std::function<void()> routine);
    static void requestQuit();

    // The launch's documents: each file named on the command line reaches
    // the OpenDocument handler, in order; a launch that names none raises
    // NewDocument once. They are delivered by deliverLaunchRequests, which
    // the Open event calls while it runs; if it did not, they come right
    // after the Open event. Delivered once a run.
    static void onOpenDocument(std::function<void(const FolderItem&)> fn);
    static void onNewDocument(std::function<void()> fn);
    static void setLaunchFiles(std::vector<std::string> paths);
    static void deliverLaunchRequests();
    static bool launchRequestsDelivered();
    // For tests: the launch is to be delivered again.
    static void resetLaunchRequests();

    // The build's version (the project version CMake gives).
    static int MajorVersion();
    static int MinorVersion();
    static int BugVersion();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The edition's own locale ("fr_FR", "en_GB") for the system's dialogs and
// for dates and numbers, whatever the session's (a fresh install or a shared
// school account may have none, LANG=C.UTF-8): the file dialog's sizes,
// dates and file types, the page setup's measures. Called before the
// application object is made, which takes it up; the C library and the
// programs the program starts keep the session's own settings.
void setEditionLocale(const std::string& name);

// The system's own dialogs (files, page setup, printing) and their standard
// buttons speak the edition's language: "fr" loads Qt's French translations
// (Debian's qt6-translations-l10n); "en" or "" takes any loaded ones away.
// False when none are in use afterwards (English, or the files are missing).
bool loadSystemTranslations(const std::string& language);

// The main screen: its whole width and height, and the part left to windows
// (without panels and docks). 0 when there is no screen.
int mainScreenWidth();
int mainScreenHeight();
int mainScreenAvailableWidth();
int mainScreenAvailableHeight();

}  // namespace plat
