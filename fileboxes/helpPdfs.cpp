#include "fileboxes/helpPdfs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/OpenFile.h"
#include "store/textHook.h"

namespace fileUtils {

bool checkFolderPDF() {
    plat::FolderItem pdf = plat::FolderItem::applicationFolder().Child("pdf");
    if (!pdf.Exists() || !pdf.isFolder()) return false;
    std::error_code ec;
    std::filesystem::directory_iterator it(pdf.path(), ec);
    return !ec && it != std::filesystem::directory_iterator();
}

namespace {

bool isPlainPdfName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return false;
    if (name.find('\0') != std::string::npos || name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = char(std::tolower((unsigned char)c));
    return ext == ".pdf";
}


// The regular file of that name in the folder: the exact name first, then
// one that differs only in letter case (the first in name order when there
// are several). Null when there is none.
std::optional<plat::FolderItem> pdfIn(const plat::FolderItem& folder, const std::string& fileName) {
    if (!folder.Exists() || !folder.isFolder()) return std::nullopt;
    plat::FolderItem exact = folder.Child(fileName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(exact.path(), ec)) return exact;
    const std::string wanted = plat::CaseFold(fileName);
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator it(folder.path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        const std::string name = it->path().filename().string();
        if (plat::CaseFold(name) == wanted) matches.push_back(name);
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return folder.Child(matches.front());
}

}  // namespace

void openAcrobatPDF(const std::string& fileName) {
    if (isPlainPdfName(fileName)) {
        plat::FolderItem app = plat::FolderItem::applicationFolder();
        std::optional<plat::FolderItem> found = pdfIn(app, fileName);
        if (!found) found = pdfIn(app.Child("pdf"), fileName);
        if (found) {
            trace::put(std::string("fileUtils.openAcrobatPDF: ") + plat::kDesktopOpener + " " + found->NativePath());
            // Said when the desktop has no opener, or its opener finds no
            // application for a PDF: the box names the file, which the user
            // may open by other means.
            const std::string path = found->NativePath();
            auto tell = [path] {
                trace::put("<error> fileUtils.openAcrobatPDF: the desktop could not open " + path);
                plat::MsgBox(MU("pdfCannotOpen") + "\n[" + path + "]");
            };
            if (!plat::openWithDefaultApplication(*found, tell)) tell();
            return;
        }
    } else {
        trace::put("fileUtils.openAcrobatPDF: refused the name [" + fileName + "]");
    }
    plat::MsgBox(MU("docNotFound") + "\n[" + fileName + "]");
}

}  // namespace fileUtils
