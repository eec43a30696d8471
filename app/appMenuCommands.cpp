#include "app/appMenuCommands.h"

#include <functional>
#include <utility>

#include "app/documentRegistry.h"
#include "app/drelMenubar.h"
#include "app/shellHooks.h"
#include "app/updateCheck.h"
#include "docframe/kivDocuments.h"
#include "platform/gui/Menus.h"
#include "platform/base/Strings.h"
#include "platform/net/ShowURL.h"
#include "product/globDrelTexts.h"
#include "fileboxes/helpPdfs.h"

namespace globApp {

namespace {
void enable(const plat::MenuItemRef& item, bool on) {
    if (item) item->setEnabled(on);
}

// Every item a menu holds, its submenus and what they hold, switched off.
void disableAllIn(const plat::MenuItemRef& menu) {
    if (!menu) return;
    for (const plat::MenuItemRef& item : menu->items()) {
        if (item->isSeparator()) continue;
        item->setEnabled(false);
        disableAllIn(item);
    }
}
}  // namespace

bool _AppleAboutMe_Action() {
    if (shellHooks::showAbout) shellHooks::showAbout();
    return true;
}
bool _FileNew_Action() {
    documentNew();
    return true;
}
bool _FileOpen_Action() {
    documentOpen(std::nullopt);
    return true;
}
bool _HelpGoWeb_Action() {
    plat::ShowURL(globDrel::MU("makerURL"));
    return true;
}
bool _HelpOpenPDF_Action() {
    fileUtils::openAcrobatPDF(globDrel::MU("UserGuidePDF"));
    return true;
}
bool _HelpGoWebJux_Action() {
    plat::ShowURL(globDrel::MU("JuxURL"));
    return true;
}
bool _SearchText_Action() {
    if (shellHooks::searchText) shellHooks::searchText();
    return true;
}
bool _SearchTextNext_Action() {
    if (shellHooks::searchTextNext) shellHooks::searchTextNext();
    return true;
}

void _ApplicationAddMenuHandlers() {
    const std::pair<const char*, std::function<bool()>> table[] = {
        {"AppleAboutMe", _AppleAboutMe_Action},
        {"FileNew", _FileNew_Action},
        {"FileOpen", _FileOpen_Action},
        {"HelpAutoVerifyUpdate", HelpAutoVerifyUpdate_Action},
        {"HelpGoWeb", _HelpGoWeb_Action},
        {"HelpOpenPDF", _HelpOpenPDF_Action},
        {"HelpGoWebJux", _HelpGoWebJux_Action},
        {"HelpUpdateSoftware", HelpUpdateSoftware_Action},
        {"SearchText", _SearchText_Action},
        {"SearchTextNext", _SearchTextNext_Action},
    };
    for (const auto& [name, action] : table)
        plat::applicationMenuHandlers().add(name, [action = action](int) { return action(); });
    plat::setApplicationEnableMenuItems(EnableMenuItems);
}

void EnableMenuItems() {
    using namespace drelMenubar;
    if (auto about = AppleAboutMe()) about->setEnabled(!shellHooks::callSplashVisible());
    enable(HelpAutoVerifyUpdate(), machineAllowsAutoCheck());
    enable(HelpUpdateSoftware(), true);
    enable(FileOpenRecent(), shellHooks::callRecentCount() > 0);
    kivDocumentWindow* front = kiv::frontDocWindow();
    kivDocumentRef doc = front ? kiv::documentOfWindow(front) : nullptr;
    const bool hasFront = doc != nullptr;
    enable(FileSave(), hasFront && doc->changed());
    for (const auto& it : {FileImport(), FileClose(), FileSaveas(), FilePageSetup(), FilePrint(), SearchText(),
                           SearchTextNext()})
        enable(it, hasFront);
    // The exports act on the story in front; with none they are off (a
    // story in front sets each for its view after this).
    if (!hasFront) {
        for (const auto& it : {ExporterSousTXT(), ExporterSousPNG(), ExporterSousHTML()}) enable(it, false);
        if (plat::MenuBarRef bar = plat::applicationMenuBar()) enable(bar->find("FichierExporter"), false);
        // The Edit and Format commands all act on a story: with none, each is
        // off, and Undo and Redo read their plain word, never the step of a
        // story that has closed.
        disableAllIn(EditMenu());
        disableAllIn(FormatMenu());
        if (auto undo = EditUndo()) undo->setText(plat::Trim(globDrel::MU("Undo")));
        if (auto redo = EditRedo()) redo->setText(plat::Trim(globDrel::MU("Redo")));
    }
    shellHooks::callEnableWindowMenu();
}

}  // namespace globApp
