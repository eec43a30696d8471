#pragma once
// Module kiv: the document framework's settings for the whole run. The
// document file's extension and type are empty until the product sets them
// at start-up; the getters then give the framework's own defaults.
#include <string>

namespace kiv {

extern std::string documentFileExtension;  // ".jux" once the product set it
extern std::string documentFileType;       // "document/jux" once the product set it

// documentFileExtension, or ".dd" while it is empty.
std::string docFileExtension();
// documentFileType, or "application/ddFile" while it is empty.
std::string docFileType();

// Set while the application quits (its cancel-close event and its
// unhandled-exception event); a Cancel in a document's close question clears
// it, which stops the quit.
extern bool duringApplicationQuitting;

}  // namespace kiv
