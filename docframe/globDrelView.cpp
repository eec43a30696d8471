/*
 * Defines the measures shared by document views, as plain mutable globals.
 */
#include "docframe/globDrelView.h"

namespace globDrel {
int32_t topPanelHeight = 0;
int32_t botPanelHeight = 0;
int32_t margeDragOut = 24;
}  // namespace globDrel
