#pragma once
// The three exports of a story window's current view to a file the writer
// chooses: a web page (the manuscript), plain text and a PNG picture. Each
// runs in the progress window (its small title names the export, its message
// says "Writing", then the completion), proposes a file name, asks the view
// for its content, writes the file and then opens the folder that holds it.
//
// Nothing is claimed that did not happen: a text or page is written into a
// temporary file beside the target and put over it only when all of it was
// written (a failure beeps and leaves an older file whole); a picture that
// could not be written shows the write-error box and no completion, and no
// folder is opened. However an export ends, even by an exception, the
// progress message and title are emptied, the progress display is cleared
// and the progress window hidden.
#include <string>

class DocumentWindow;

namespace viewExport {

enum class Kind { Html, Text, Picture };

// The first 25 characters of the base, with "/", "\" and every character
// below 32 made "_" and a base of dots only made "_", then the extension
// (".html"): a title or a view's name never turns the proposal into a path.
std::string proposedName(const std::string& base, const std::string& extension);

// Runs the export on the window's current view; always handled (true).
bool run(DocumentWindow& window, Kind kind);

// The wait between the completion and opening the folder (milliseconds).
constexpr double kPauseBeforeFolderMs = 100;

}  // namespace viewExport
