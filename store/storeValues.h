#pragma once
// Registers the factories of the stored value classes of this folder with
// the value factory: 2 point, 4 view transform, 5 class code, 6 text,
// 10 curve, 11 picture, 14 colour. Called once at start-up (and by tests);
// calling it again changes nothing. The styles (15, 16) are registered by
// registerStyles, which textValues::registerAll (storedtext/) calls with the
// laid-out text (13) and the caret position (103); the layout information
// (102) by its own folder.
namespace storeValues {

void registerAll();
// 15 character style, 16 paragraph style.
void registerStyles();

}  // namespace storeValues
