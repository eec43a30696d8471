#include "docframe/appLibrary.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/base/Strings.h"
#include "store/textHook.h"

namespace kiv {

kivFileRef appLibrary;
ddRefRef appBMPLib;

namespace {

// Case-folded picture name -> picture, built once at load.
std::unordered_map<std::string, pBitmapRef>& pictures() {
    static std::unordered_map<std::string, pBitmapRef> byName;
    return byName;
}

// The drawings of the library's pictures, beside the application: a
// picture drawn on a dense screen is rendered from its drawing.
plat::FolderItem drawingsFolder() { return plat::FolderItem::applicationFolder().Child(kAppDrawingsFolder); }

// Indexes the records of the store, or only those of the set when one is
// given, in the store's order: the first record of a name wins. A picture
// newly indexed takes its drawing from the folder when one is there.
void indexPictures(const ddDepotRef& store, const ddIDRef& bmp, const ddRefRef& only = nullptr) {
    const plat::FolderItem drawings = drawingsFolder();
    const bool withDrawings = drawings.isFolder();
    auto& byName = pictures();
    std::vector<int32_t> records;
    if (only) {
        for (int32_t k = 0; k < only->count(); ++k) records.push_back(only->subsetAt(k));
        std::sort(records.begin(), records.end());
    } else {
        for (int32_t i = 1; i <= store->lastIndex(); ++i) records.push_back(i);
    }
    for (int32_t i : records) {
        if (store->isDead(i)) continue;
        const ddIDRef& object = store->getO(i);
        const ddIDRef& property = store->getP(i);
        if (!object || !object->sameAs(bmp.get()) || !property || !property->isSystem()) continue;
        auto picture = store->getV(i).objectAs<pBitmap>();
        if (!picture) continue;
        const bool added = byName.emplace(plat::CaseFold(property->name()), picture).second;  // the first one stays
        if (!added || !withDrawings || !picture->pic || picture->pic->hasVectorSource()) continue;
        const plat::FolderItem drawing = drawings.Child(property->name() + ".svg");
        if (drawing.isRegularFile()) plat::attachPictureDrawing(picture->pic, drawing);
    }
}

}  // namespace

bool initAppLibrary() {
    pictures().clear();
    appBMPLib = nullptr;
    appLibrary = kivFile::make();
    bool present = appLibrary->openPref(kAppLibraryName, nullptr) && appLibrary->exists();
    if (!present) {
        std::string text = fileUtils::MU("libError");
        plat::MsgBox("[" + std::string(kAppLibraryName) + ".vPref]" + text, text, plat::MessageBoxIcon::Stop);
        return false;
    }
    appLibrary->read();
    ddDepotRef store = appLibrary->depot();
    appBMPLib = ddRef::make();
    ddIDRef bmp = store->asIDsystem("BMP");
    store->search(nullptr, appBMPLib, plat::Variant(bmp), 0, plat::Variant(), 0, plat::Variant());
    indexPictures(store, bmp);
    return true;
}

void releaseAppLibrary() {
    pictures().clear();
    appBMPLib = nullptr;
    appLibrary = nullptr;
}

pBitmapRef getAppBmp(const std::string& name) {
    if (!appLibrary || !appLibrary->ddf) return nullptr;
    auto& byName = pictures();
    auto it = byName.find(plat::CaseFold(name));
    return it == byName.end() ? nullptr : it->second;
}

void appLibraryRecordsChanged() {
    ddDepotRef store = appLibrary ? appLibrary->depot() : nullptr;
    if (!store || !appBMPLib) return;
    pictures().clear();
    indexPictures(store, store->asIDsystem("BMP"), appBMPLib);
}

plat::PictureRef getAppBmpPicture(const std::string& name) {
    pBitmapRef b = getAppBmp(name);
    return b ? b->pic : nullptr;
}

}  // namespace kiv
