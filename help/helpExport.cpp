#include "help/helpExport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/trace.h"
#include "help/globBulle.h"
#include "help/helpDirectory.h"
#include "platform/FileDialogs.h"
#include "platform/Strings.h"
#include "platform/TempFiles.h"
#include "store/fileMessages.h"

namespace globBulle {

std::string indexButtonParagraph(const std::string& parentCode) {
    return std::string("<p class='bulleIndexBtn'>") + "<a href='javascript:history.back()'>PRÉCÉDENTE</a>" +
           "<a href='" + helpLinkPrefix + parentCode + "'>INDEX</a>" + "</p>";
}

namespace {

// The text into a new file beside the target, then renamed over it. The
// reason of a failure, empty on success.
std::string writeWhole(plat::FolderItem& target, const std::string& text) {
    plat::FolderItem temp = plat::uniqueSiblingFile(target);
    std::FILE* f = std::fopen(temp.path().c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    std::string reason;
    if (!written || !closed) reason = std::strerror(written ? errno : writeErrno);
    else if (!plat::replaceFile(temp, target)) reason = std::strerror(target.LastErrorCode());
    if (!reason.empty()) temp.Delete();
    return reason;
}

}  // namespace

bool exportHelpInto(const plat::FolderItem& folder) {
    const std::vector<std::string>& codes = exportOrder();
    trace::put("ABOUT TO OUTPUT all help bulles; QTY=" + plat::Str(int64_t(codes.size())));
    for (const std::string& code : codes) {
        hyperPresenterRef page = bullePages ? bullePages->pageGet(code) : nullptr;
        if (!page) {
            trace::put("   no help page for " + code + ", not written");
            continue;
        }
        std::string html = page->exportAsHTML(helpLinkPrefix);
        if (!page->indexCode.empty()) html += indexButtonParagraph(page->indexCode);
        plat::FolderItem target = folder.Child(code + ".php");
        const std::string reason = writeWhole(target, html);
        if (!reason.empty()) {
            trace::put("   help page " + code + " could not be written: " + reason);
            fileMessages::writeError(target, reason);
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
