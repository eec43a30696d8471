/*
 * Builds the export texts in memory and writes the web section. For a page, bodyOf turns the story
 * into HTML and xhtmlPage sets it below the header block, inside the container that the style
 * sheet lays out. Plain text takes its own path and is converted as a whole at the end. Only
 * writeWebSection touches the disk, and it traces each of its outcomes.
 */
#include "manuscript/storyExport.h"

#include "foundation/trace.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/SafeSave.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"
#include "product/globDrelWait.h"
#include "store/fileNames.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "text/model/textUtils.h"

namespace storyExport {

namespace {

// One entry per line of the sheet. The first entry is two adjacent literals, which the language
// joins into one; a comma lost between other entries would merge two lines the same way.
const char* const kCSS[] = {
    " #container { width: 612px; margin: auto; background: #FFF; position: relative; border: solid 1px #000; "
    "margin-top: 12px; margin-bottom: 12px; text-align: left; padding: 36px; }",
    " #StoryHeader {",
    "   border: solid 1px #555;",
    "   }",
    ".StoryTitle {",
    "   font-size: 2.3em;",
    "   line-height: 2.7em;",
    "   text-align: center;",
    "   background: #fff;",
    "   margin-top: 0px;",
    "   margin-bottom: 0px;",
    "   padding: 1px 3px 3px 3px;",
    "   }",
    ".StoryAuthor {",
    "   border-top: solid 1px #555;",
    "   background: #F0EDD8;",
    "   font-size: 1.2em;",
    "   line-height: 1.3em;",
    "   text-align: center;",
    "   letter-spacing: 0.3em;",
    "   text-transform: uppercase;",
    "   margin-top: 0px;",
    "   margin-bottom: 0px;",
    "   padding: 3px 3px 3px 3px;",
    "   }",
    ".StoryText {",
    "   background: none;",
    "   text-indent: 3em;",
    "   margin-top: 16px;",
    "   margin-bottom: 16px;",
    "   }",
    ".StoryChap {",
    "   background: none;",
    "   font-size: 1.3em;",
    "   font-weight: bold;",
    "   margin-top: 16px;",
    "   text-indent: 0;",
    "   text-align: center;",
    "   }",
    ".StoryExtra {",
    "   line-height: 1.75em;",
    "   padding: 0 7.2em;",
    "   background: none;",
    "   text-indent: 0;",
    "   margin-top: 16px;",
    "   margin-bottom: 16px;",
    "}",
};

std::string line(const std::string& text) { return text + plat::EndOfLine; }

}  // namespace

std::string defaultCSS() {
    std::string out;
    for (const char* l : kCSS) out += line(l);
    return out;
}

// Title and author are escaped before the tags go round them, so a title such as "A < B" stays
// text.
std::string headerBlock(const std::string& title, const std::string& author) {
    return line("<div id='StoryHeader'>") + line("    <p class='StoryTitle'>" + textUtils::escapeHtml(title) + "</p>") +
           line("    <p class='StoryAuthor'>" + textUtils::escapeHtml(author) + "</p>") + line("</div>");
}

std::string xhtmlPage(const std::string& title, const std::string& author, const std::string& language,
                      const std::string& body) {
    // Anything but exactly "fr" becomes "en", an empty string or "FR" included, so the attribute
    // below needs no escaping.
    const std::string lang = language == "fr" ? "fr" : "en";
    std::string out;
    // The extra 4096 bytes are room for the fixed parts; a longer result still fits, at the price
    // of a reallocation.
    out.reserve(body.size() + 4096);
    out += line("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
                "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'>");
    out += line("<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='" + lang + "' >");
    out += line("<head>");
    out += line("<meta http-equiv='content-type' content='text/html; charset=utf-8' />");
    out += line("<title>" + textUtils::escapeHtml(title) + "</title>");
    out += line("<script type='text/javascript'></script>");
    out += line("<style type='text/css'>");
    out += line(" body { font-family: serif; font-size: 12pt; line-height: 1.4em; background: #F0F0F0; "
                "text-align: center; }");
    // The class rules that follow outrank this element rule, so titles and chapters stay centred.
    out += line(" p { text-align: justify; }");
    out += defaultCSS();
    out += line("</style>");
    out += line("</head>");
    out += line("<body>");
    out += line("<div id='container'>");
    out += headerBlock(title, author);
    // Inserted as it stands: the body must already be HTML with its text escaped.
    out += body;
    out += line("</div>");
    out += line("</body>");
    out += line("</html>");
    return out;
}

// Without a story the page still gets one empty paragraph.
std::string bodyOf(const textPresenterRef& story) {
    if (!story) return std::string(" <p class='StoryText'></p>") + plat::EndOfLine;
    return story->exportAsHTML();
}

// For a destination "tale.html" this gives "tale.php" in the same folder.
plat::FolderItem webSectionFile(const plat::FolderItem& destination) {
    return destination.Parent().Child(fileUtils::withoutExtension(destination.Name()) + ".php");
}

bool writeWebSection(const plat::FolderItem& destination, const std::string& section) {
    plat::FolderItem target = webSectionFile(destination);
    if (target.Exists()) {
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = globDrel::MU("phpExists1") + target.Name() + globDrel::MU("phpExists2");
        ask.buttons = {globDrel::MU("bReplace"), globDrel::MU("bCancel")};
        // Button indexes count from 0, so 1 is Cancel, both as the default and as the cancel
        // button. Only an answer of 0, Replace, goes on to the write.
        ask.defaultButton = 1;
        ask.cancelButton = 1;
        if (plat::ShowMessageBox(ask) != 0) {
            trace::put("Exporter sous HTML : section " + target.Name() + " kept, not replaced");
            return false;
        }
    }
    // An empty reason means success; otherwise it holds the failure's text, which goes to the
    // trace while the user gets the write error message.
    const std::string reason = plat::writeWholeFile(target, section);
    if (!reason.empty()) {
        trace::put("Exporter sous HTML : section " + target.Name() + " could not be written: " + reason);
        fileMessages::writeError(target);
        return false;
    }
    trace::put("Exporter sous HTML : section " + target.Name() + " DONE!");
    return true;
}

// A nil story leaves the header and the two line ends.
std::string plainText(const std::string& header, const textObjRef& story) {
    std::string text = header;
    if (story) text += story->xtractData("");
    text += plat::EndOfLine;
    text += plat::EndOfLine;
    // Converted last, so the header and the added line ends go through the same conversion as the
    // story.
    return globDrel::convertEncondingAuto(text);
}

}  // namespace storyExport
