#pragma once
// The application's events: the documents asked for at launch (remembered
// while the start-up runs, served at once afterwards), the one quit (every
// story window asked in turn; one that refuses stops it), and what happens
// to an exception that escapes an event (the trace gets the detail, the
// user a box, every story stays open).
#include <exception>
#include <functional>
#include <optional>

#include "platform/io/FolderItem.h"

namespace globApp {

// True from the first step of the start-up to its last.
extern bool duringInitialisation;
// A document was asked for while the start-up ran (never reset).
extern bool wantsANewDocument;

// The application's NewDocument and OpenDocument events.
void NewDocument();
void OpenDocument(const plat::FolderItem& file);

// The quit routine: asks every story window to close, frontmost first; a
// window that refuses (its story's save was cancelled) stops the quit, and
// the windows not asked yet stay open. When all have closed, the find window
// closes and the event loop ends (the recent files are written after it).
void quitApplication();
// The loop's end that quitApplication calls: plat::Application::quit;
// tests put their own.
extern std::function<void()> endEventLoop;

// The start-up's last request served: a new story, the remembered file, or
// nothing (a trace line) when none was asked for.
void serveRememberedRequest();

// What the application does with an exception that escaped an event.
void unhandledException(std::exception_ptr e);

// Installs the events above with the platform (start-up, before the loop).
void installApplicationEvents();

}  // namespace globApp
