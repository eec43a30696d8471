/*
 * Asks about a document through one common box and turns the button's index into a fixed answer.
 * The named questions compose their texts and hand them to queryDialog, which leaves out an
 * alternate or cancel button whose text is empty. Since an index depends on which buttons are
 * there, callers get the answer and not the index.
 */
#include "fileboxes/questionBoxes.h"

#include "platform/gui/MessageBox.h"
#include "store/textHook.h"

namespace fileUtils {

int32_t queryDialog(const std::string& message, const std::string& explanation, const std::string& action,
                    const std::string& cancel, const std::string& alternate) {
    plat::MessageBoxRequest r;
    r.icon = plat::MessageBoxIcon::Caution;
    r.text = message;
    r.explanation = explanation;
    r.buttons.push_back(action.empty() ? " OK " : action);
    int alternateAt = -1, cancelAt = -1;
    if (!alternate.empty()) {
        alternateAt = int(r.buttons.size());
        r.buttons.push_back(alternate);
    }
    if (!cancel.empty()) {
        cancelAt = int(r.buttons.size());
        r.buttons.push_back(cancel);
    }
    r.defaultButton = 0;
    r.cancelButton = cancelAt;
    int chosen = plat::ShowMessageBox(r);
    if (chosen == 0) return 1;
    // Index 1 is the alternate in a box of three but Cancel in a box of two, where alternateAt
    // stays -1; the first test keeps a negative index from matching it.
    if (chosen >= 0 && chosen == alternateAt) return 2;
    return 0;
}

int32_t queryDlogNotFound(const plat::FolderItem& file, int32_t kind) {
    std::string message = quotedName(file.Name()) + MU(kind == 1 ? "dlogNotFound" : "dlogNotJUXDoc");
    if (kind != 1) message += ".";
    return queryDialog(message, file.NativePath(), " OK ", "", "");
}

int32_t queryDlogSave(const std::string& documentName) {
    return queryDialog(quotedName(documentName) + MU("MESSshouldSave"), MU("closeDocNoSave"), MU("bSave"),
                       MU("bCancel"), MU("bClose"));
}

int32_t queryDlogRevert(const std::string& documentName) {
    return queryDialog(quotedName(documentName) + MU("revert1"), "", MU("bRevert"), MU("bCancel"), "");
}

}  // namespace fileUtils
