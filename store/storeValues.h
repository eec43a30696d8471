#pragma once
// Registers the factories of the stored value classes of this folder with
// the value factory: 2 point, 4 view transform, 5 class code, 6 text,
// 10 curve, 11 picture, 14 colour, 103 caret position. Called once at
// start-up (and by tests); calling it again changes nothing. The styled
// text (13) and the styles (15, 16) are registered by
// textValues::registerAll, the layout information (102) by its own folder.
namespace storeValues {

void registerAll();

}  // namespace storeValues
