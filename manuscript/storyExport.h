#pragma once
// The story's two exports, built as one text each: an XHTML page with its
// fixed style sheet, well-formed (quoted attributes, closed empty elements,
// the story's language, every text escaped), and the plain text, in UTF-8
// with a line feed ending every line and paragraph. While the developer console is
// on, the XHTML export also leaves the story's section for a web site,
// "<name>.php", beside the page.
#include <string>

#include "platform/io/FolderItem.h"
#include "text/layout/textPresenter.h"

namespace storyExport {

// The style sheet: 47 lines, each ended by the platform's end of line.
std::string defaultCSS();
// The header block: the title and the author, escaped, in their own div.
std::string headerBlock(const std::string& title, const std::string& author);
// The whole page around the body (the story's paragraphs as HTML);
// language is "en" or "fr".
std::string xhtmlPage(const std::string& title, const std::string& author, const std::string& language,
                      const std::string& body);
// The page's body: the story's paragraphs, one per line.
std::string bodyOf(const textPresenterRef& story);
// The file of the web section beside the destination: its name without
// extension, then ".php".
plat::FolderItem webSectionFile(const plat::FolderItem& destination);
// Writes the section through a temporary file renamed over the target. An
// existing file is replaced only when the writer says so in a question box.
// False when nothing was written (refused, or a write failure, traced).
bool writeWebSection(const plat::FolderItem& destination, const std::string& section);
// The plain text: the header, the story's paragraphs, two ends of line; as
// other programs read text (globDrel::convertEncondingAuto: UTF-8, every
// paragraph ended by a line feed, a page break's form feed kept).
std::string plainText(const std::string& header, const textObjRef& story);

}  // namespace storyExport
