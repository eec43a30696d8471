#pragma once
// The help as HTML for a web site: every help page written as a fragment
// file "<code>.php" into a folder the user chooses. No menu runs it; the
// help bubble offers it.
#include <string>

#include "platform/io/FolderItem.h"

namespace globBulle {

// Page links lead to the including web page with the target's code as "H".
inline constexpr const char* helpLinkPrefix = "apprentis.php?D=conseils&H=";

// The paragraph that stands for the bubble's back and index buttons on a
// page whose parent is that code; no line end after it.
std::string indexButtonParagraph(const std::string& parentCode);

// Asks for a folder, then writes every page there. False when the user
// cancelled (nothing written) or a file could not be written.
bool exportAllAsHTML();

// Writes the pages of the export list, in its order, into the folder, each
// into a file written beside its target and renamed over it (an existing
// file is replaced whole). A code without a page is passed over. A file that
// cannot be written shows the write-error box with its name and ends the
// export; the files written before it stay. False on such a failure.
bool exportHelpInto(const plat::FolderItem& folder);

}  // namespace globBulle
