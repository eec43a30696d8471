#pragma once
// The manuscript view's tool buttons, until the tool panels, the idea cards
// and the notes bring their own: each a tool-panel button with its icon,
// greyed twin and tip. The linking-words button opens the view's palette
// (when one is made); the others show their place and tip and act once
// their folders give them their menus and dialogs.
namespace juxStartup {
// Sets the button makers of manuscriptHooks that nothing above has set.
void wireManuscriptButtons();
}  // namespace juxStartup
