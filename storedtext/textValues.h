#pragma once
// Registers the factories of the stored values of styled text with the
// value factory: 13 laid-out text, 15 character style, 16 paragraph style,
// 103 caret position. Called once at start-up (and by tests); calling it
// again changes nothing.
namespace textValues {

void registerAll();

}  // namespace textValues
