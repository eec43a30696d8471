/*
 * Saves through the overload that reports a reason, and shows the write-error box when a failure
 * gives one.
 */
#include "fileboxes/pngSave.h"

#include <string>

#include "fileboxes/fileBoxes.h"
#include "store/pngCodec.h"

namespace fileUtils {

bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma) {
    std::string failure;
    if (saveAsPNG(file, picture, gamma, failure)) return true;
    if (!failure.empty()) fileMessages::writeError(file, failure);
    return false;
}

}  // namespace fileUtils
