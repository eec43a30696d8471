#pragma once
// The newest version that the maker's update service announced, the
// comparison with the running version, and the dialogs that offer it.
//
// What the service says is outside input: its lines are kept only up to
// kMaxDescriptionLines of kMaxLineCharacters each, they are shown as plain
// text, and only the three numbers read from the version (digits only)
// reach the download address.
#include <cstdint>
#include <string>
#include <vector>

namespace globVersionUp {

inline constexpr int kMaxDescriptionLines = 40;
inline constexpr int kMaxLineCharacters = 200;

// The newest version as the service wrote it (the first line of the answer);
// empty until an answer is accepted.
extern std::string recentVersionNo;
// The lines describing that version, in the order of the answer.
extern std::vector<std::string> recentVersionDescr;
// Its three numbers, set by isVersionRecent for a non-empty version.
extern int32_t newMajorVersion;
extern int32_t newMinorVersion;
extern int32_t newBugVersion;

// Keeps an answer of the service: the body read as UTF-8 and cut into lines
// at every CR LF when it holds one, else at every LF, else at every CR (no
// line end: one line; empty: one empty line). The first line is the version,
// the others, empty ones included, its description. Yields after each line.
void takeAnswer(const std::string& content);

// Whether the help PDFs are present beside the program, given by start-up
// (fileUtils::checkFolderPDF): the new version's installer is offered then.
extern bool hasFolderPDF;

// True when the running version is at least version (an empty version, too).
bool isVersionRecent(const std::string& version);

// Compares the newest version known with the running one and shows what
// fits: the up-to-date dialog (only when asked by the user), the installer
// dialog (when the help PDFs are installed) or the offer, whose "Yes" opens
// the download page in the browser and quits the application.
void askForUpgrade(bool sorryWindowDisplay);

// The download page of the newest version: the "RecentAppURL" page,
// "?REQ=", the "PreAppName" text, the three numbers written one after
// another, "&P=" and the platform's name: the page of that version's
// package for this platform (a page, never a file to run).
std::string downloadAddress();

// Forgets the newest version (for tests; the application keeps it for the run).
void reset();

}  // namespace globVersionUp
