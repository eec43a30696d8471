#pragma once
// Registers the factories of the stored value classes of this folder with
// the value factory: 2 point, 4 view transform, 5 class code, 6 text,
// 10 curve, 11 picture, 14 colour, 103 caret position. Called once at
// start-up (and by tests); calling it again changes nothing. The styled
// text (13), the styles (15, 16) and the layout information (102) are
// registered by their own folders.
namespace storeValues {

void registerAll();

}  // namespace storeValues
