#include "store/fileMessages.h"

#include "foundation/trace.h"
#include "store/fileUtils.h"

namespace fileMessages {

void readError(const plat::FolderItem& file, const std::string& reason) {
    trace::msgReadError(file, fileUtils::applicationLanguage(), reason);
}

void writeError(const plat::FolderItem& file, const std::string& reason) {
    trace::msgWriteError(file, fileUtils::applicationLanguage(), reason);
}

}  // namespace fileMessages
