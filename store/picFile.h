#pragma once
// A picture file of a folder, loaded on first use and kept. A file that is
// missing or cannot be loaded is tried once: later calls give none at once.
#include <memory>
#include <optional>
#include <string>

#include "platform/io/FolderItem.h"
#include "platform/gfx/GraphicsFwd.h"
#include "store/fileBox.h"

class picFile;
using picFileRef = std::shared_ptr<picFile>;

class picFile {
public:
    bool tryAndFailed = false;  // missing when bound, or loading failed
    plat::PictureRef pic;       // none until loaded
    std::optional<plat::FolderItem> fItem;

    // The child of that name in the folder; a missing file fails at once.
    picFile(const plat::FolderItem& folder, const std::string& fileName);
    static picFileRef make(const plat::FolderItem& folder, const std::string& fileName) {
        return std::make_shared<picFile>(folder, fileName);
    }

    // The picture, loaded at the first call: a ".png" file with the PNG
    // reader (opaque, its transparency dropped), another with the platform's
    // picture reader. None when it cannot be had. A PNG file that exists but
    // cannot be opened leaves its read-error box in failure, once, for the
    // caller to show; a missing file or one that does not decode gives none
    // without a box.
    plat::PictureRef picture();
    // The box the last load left to show, taken: empty once taken.
    FileBox takeFailure();
    // Forgets the picture and the failure, so that the next call loads again.
    void tryAgain();

private:
    FileBox failure_;
};
