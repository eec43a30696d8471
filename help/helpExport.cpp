/*
 * Writes the help as one HTML fragment per code. exportAllAsHTML gets the folder, then
 * exportHelpInto takes each page from the catalogue, which builds those not opened yet. A code
 * without a page is only traced, whereas a failed write ends the run.
 */
#include "help/helpExport.h"

#include "foundation/trace.h"
#include "help/globBulle.h"
#include "help/helpDirectory.h"
#include "platform/gui/FileDialogs.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"

namespace globBulle {

std::string indexButtonParagraph(const std::string& parentCode) {
    return std::string("<p class='bulleIndexBtn'>") + "<a href='javascript:history.back()'>PRÉCÉDENTE</a>" +
           "<a href='" + helpLinkPrefix + parentCode + "'>INDEX</a>" + "</p>";
}

namespace {

}  // namespace

bool exportHelpInto(const plat::FolderItem& folder) {
    const std::vector<std::string>& codes = exportOrder();
    trace::put("ABOUT TO OUTPUT all help bulles; QTY=" + plat::Str(int64_t(codes.size())));
    for (const std::string& code : codes) {
        // Without a catalogue each code counts as having no page: nothing is written and the
        // result is still true.
        hyperPresenterRef page = bullePages ? bullePages->pageGet(code) : nullptr;
        if (!page) {
            trace::put("   no help page for " + code + ", not written");
            continue;
        }
        std::string html = page->exportAsHTML(helpLinkPrefix);
        // The top pages "I00" and "PI-0" have no parent and so get no buttons.
        if (!page->indexCode.empty()) html += indexButtonParagraph(page->indexCode);
        plat::FolderItem target = folder.Child(code + ".php");
        // An empty reason means the file was written.
        const std::string reason = plat::writeWholeFile(target, html);
        if (!reason.empty()) {
            trace::put("   help page " + code + " could not be written: " + reason);
            fileMessages::writeError(target);
            return false;
        }
    }
    trace::put("done.");
    return true;
}

bool exportAllAsHTML() {
    // The chooser shows the platform's own title: the text table holds no
    // row for this tool, which no menu offers.
    const std::optional<plat::FolderItem> folder = plat::ShowFolderDialog(plat::FolderDialogRequest{});
    if (!folder) return false;
    return exportHelpInto(*folder);
}

}  // namespace globBulle
