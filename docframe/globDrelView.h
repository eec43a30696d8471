#pragma once
// The product's measures that every document view reads: the heights of
// the top tool panel and the bottom zone bar over the canvas, and the margin
// of the drag-out rectangle. The product and story layers set them at
// start-up, before any view is built.
#include <cstdint>

namespace globDrel {
extern int32_t topPanelHeight;  // 0 until set
extern int32_t botPanelHeight;  // 0 until set
extern int32_t margeDragOut;    // 24
}  // namespace globDrel
