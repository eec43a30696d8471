#include "docframe/appLibrary.h"

#include <unordered_map>

#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "store/fileUtils.h"

namespace kiv {

kivFileRef appLibrary;
ddRefRef appBMPLib;

namespace {

// Case-folded picture name -> picture, built once at load.
std::unordered_map<std::string, pBitmapRef>& pictures() {
    static std::unordered_map<std::string, pBitmapRef> byName;
    return byName;
}

void indexPictures(const ddDepotRef& store, const ddIDRef& bmp) {
    auto& byName = pictures();
    for (int32_t i = 1; i <= store->lastIndex(); ++i) {
        if (store->isDead(i)) continue;
        const ddIDRef& object = store->getO(i);
        const ddIDRef& property = store->getP(i);
        if (!object || !object->sameAs(bmp.get()) || !property || !property->isSystem()) continue;
        auto picture = store->getV(i).objectAs<pBitmap>();
        if (!picture) continue;
        byName.emplace(plat::CaseFold(property->name()), picture);  // the first one stays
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

pBitmapRef getAppBmp(const std::string& name) {
    if (!appLibrary || !appLibrary->ddf) return nullptr;
    auto& byName = pictures();
    auto it = byName.find(plat::CaseFold(name));
    return it == byName.end() ? nullptr : it->second;
}

plat::PictureRef getAppBmpPicture(const std::string& name) {
    pBitmapRef b = getAppBmp(name);
    return b ? b->pic : nullptr;
}

}  // namespace kiv
