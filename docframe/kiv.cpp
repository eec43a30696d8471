/*
 * Keeps the run's document settings; the getters test for empty on each call, so a later
 * assignment takes effect at once.
 */
#include "docframe/kiv.h"

namespace kiv {

std::string documentFileExtension;
std::string documentFileType;
bool duringApplicationQuitting = false;

std::string docFileExtension() { return documentFileExtension.empty() ? std::string(".dd") : documentFileExtension; }
std::string docFileType() { return documentFileType.empty() ? std::string("application/ddFile") : documentFileType; }

}  // namespace kiv
