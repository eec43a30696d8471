#pragma once
// The tool panels' buttons and the linking-words palette, handed to the
// story document, the manuscript view and the card sheets through the
// makers those layers declare.
namespace juxStartup {
// Sets the makers of storyHooks, manuscriptHooks and sheetButtons that the
// panels and the idea cards build.
void wirePanelButtons();
}  // namespace juxStartup
