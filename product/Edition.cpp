/*
 * Hands the configured edition flag to callers as an integer.
 */
#include "product/Edition.h"

#ifndef JUX_EDITION_FLAG
#error "JUX_EDITION_FLAG is set by product/CMakeLists.txt"
#endif

namespace globDrel {

int32_t editionLanguage() { return JUX_EDITION_FLAG; }

}  // namespace globDrel
