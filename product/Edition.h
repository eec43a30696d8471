#pragma once
// The edition of this build, chosen when it is configured (-DJUX_EDITION=fr|en).
#include <cstdint>

namespace globDrel {

// The edition flag that start-up passes: 1 for the French edition, 0 for the
// English one; it becomes the language of the run.
int32_t editionLanguage();

}  // namespace globDrel
