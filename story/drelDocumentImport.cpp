// Cards taken from another story file: the other story is read into a store
// of its own that lives only for the import; the cards of its sheets are
// copied, with new identifiers, to the ends of this story's matching sheets,
// and their labels put into the application's language.

#include "docframe/kivFile.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "store/ddDepot.h"
#include "store/propertyView.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "story/drelDocument.h"
#include "story/recordSheetABLE.h"
#include "story/zoneViews.h"

namespace {

const std::string kPlus = "+++++++++++++++++++++++";
// The root object of every story's store, as a stored system name.
const std::string kStoryRoot = "\xE2\x80\xA2"
                               "DREL_DOCUMENT";

// The view identifier key of a zone, "" for a key of no zone.
std::string viewKeyOf(const std::string& zoneKey) {
    for (const auto& z : zoneViews::table())
        if (plat::EqualsText(z.zoneKey, zoneKey)) return z.viewKey;
    return {};
}

int32_t cardsIn(const kivViewRef& view) {
    auto sheet = std::dynamic_pointer_cast<recordSheetABLE>(view);
    return sheet ? sheet->cardCount() : 0;
}

// The read-error box for a file the import cannot take; shown is the reason
// in the box (fileMessages), why the trace's.
void refuse(const plat::FolderItem& file, const std::string& why, const std::string& shown) {
    trace::put("<error> import: the file is refused (" + why + "): " + file.NativePath());
    fileMessages::readError(file, shown);
}

}  // namespace

kivViewRef drelDocument::importTarget(const std::string& zoneKey) const {
    struct receiver {
        const char* zone;
        kivViewRef view;
    };
    const receiver table[] = {{"zon3a", charDBView[0]}, {"zon3c", charDBView[1]}, {"zon3b", charDBView[2]},
                              {"zon4a", vocaDBView[0]}, {"zon4b", vocaDBView[1]}};
    for (const auto& r : table)
        if (plat::EqualsText(r.zone, zoneKey)) return r.view;
    return nullptr;
}

void drelDocument::importStuff(const std::string& zoneKey, const ddStuffRef& otherRoot, int32_t otherLanguage) {
    kivViewRef sheet = importTarget(zoneKey);
    const std::string viewKey = viewKeyOf(zoneKey);
    if (!sheet || viewKey.empty() || !otherRoot) return;
    ddIDRef id = otherRoot->asIDat(viewKey);
    if (!id) return;
    auto otherView = ddStuff::make();
    otherView->setGather(id);
    const int32_t before = cardsIn(sheet);
    sheet->importStuff(otherView);
    // The sheet's own cards are in the application's language already: only
    // new cards call for relabelling.
    if (cardsIn(sheet) > before && otherLanguage != globDrel::theApplicationLanguage) {
        trace::put("++++view: " + sheet->codeOfView);
        sheet->translateContent(translationSource(otherLanguage), globDrel::theApplicationLanguage);
    }
}

bool drelDocument::importRecords(const uiEventRef& ev, const plat::FolderItem& file, int32_t kind) {
    std::vector<std::string> zones;
    if (kind == 3)
        zones = {"zon3a", "zon3b", "zon3c"};
    else if (kind == 4)
        zones = {"zon4a", "zon4b"};
    else
        return false;
    // The story is held for the length of the import: reading and copying yield.
    auto keep = shared_from_this();

    auto other = kivFile::make();
    if (!other->open(file, nullptr) || !other->exists()) {
        refuse(file, "the file cannot be found", fileMessages::unopenableReason(file));
        return false;
    }
    other->read();
    if (other->readFailed()) {
        // The store file has told a file it could not open or found damaged
        // itself; one that is no store file is told here.
        const std::string why = other->ddf->readFailure();
        if (other->readNotAStoreFile())
            refuse(file, why, fileMessages::reason("fileWhyNotStory"));
        else
            trace::put("<error> import: the file is refused (" + why + "): " + file.NativePath());
        return false;
    }
    ddDepotRef store = other->depot();
    if (!store || !store->isValidName(kStoryRoot)) {
        refuse(file, "not a story", fileMessages::reason("fileWhyNotStory"));
        return false;
    }
    auto root = ddStuff::make();
    root->setGather(store->asIDsystem(plat::Variant(std::string("DREL_DOCUMENT"))));
    const int32_t otherLanguage = getDocumentLanguage(linkStuffPermData(root));
    trace::put(kPlus);
    trace::put("TRANSLATION OF CONTENT");
    trace::put("    docLang = " + plat::Str(int64_t(otherLanguage)));
    trace::put("    appLang = " + plat::Str(int64_t(globDrel::theApplicationLanguage)));
    if (otherLanguage == globDrel::theApplicationLanguage) trace::put("no need!");

    int32_t before = 0;
    for (const auto& z : zones) before += cardsIn(importTarget(z));
    for (const auto& z : zones) importStuff(z, root, otherLanguage);
    int32_t after = 0;
    for (const auto& z : zones) after += cardsIn(importTarget(z));
    trace::put(kPlus);
    trace::put("importing records DONE.");
    trace::put("");

    const int32_t index = viewID2index(viewByName(zones.front()));
    if (index > 0) viewOnlyActivate(ev, index, bVContext::kKeepPage);
    if (ev && ev->stage) ev->stage->pleaseRedraw(0);
    return after > before;
}
