#pragma once
// The one find-and-replace state of the application and its operations. The
// search itself is the front document's (findTextBegin fixes where a pass
// starts, findTextSearch goes to the next occurrence and says when the pass
// is over); a replacement replaces the focused text editor's selection as one
// paste. Every change of the find or replacement text, a search in another
// window, the end of a pass, a replacement and a change of view start a new pass.
#include <memory>
#include <string>

#include "docframe/SearchLocator.h"

class kivDocumentWindow;

namespace kiv {

extern std::string theSearchString;
extern std::string theReplaceString;
extern SearchLocatorRef theSearchStartedAt;  // the running position; nil before the first reset
extern SearchLocatorRef theSearchIsThere;    // the mark where the pass began
extern bool theSearchHasReset;
extern std::weak_ptr<kivDocumentWindow> theSearchDoc;  // the window searched last

void findTextSetSearchString(const std::string& text);
void findTextSetReplaceString(const std::string& text);
void findTextReset();
// With no document window shown, both only beep.
void findTextSearch();
void findTextReplace();

// Back to the state of the start of the run (tests).
void findTextForget();

}  // namespace kiv
