#include "store/fileMessages.h"

#include "foundation/trace.h"

namespace fileMessages {

std::function<int32_t()> language;

namespace {
int32_t current() { return language ? language() : 0; }
}  // namespace

void readError(const plat::FolderItem& file, const std::string& reason) {
    trace::msgReadError(file, current(), reason);
}

void writeError(const plat::FolderItem& file, const std::string& reason) {
    trace::msgWriteError(file, current(), reason);
}

}  // namespace fileMessages
