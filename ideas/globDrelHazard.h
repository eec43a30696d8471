#pragma once
// The random-idea share of the module globDrel: the idea folder, the twelve
// idea banks read once at start-up and shared by every story, and the two
// random-idea colours.
#include <optional>
#include <vector>

#include "ideas/hazDeck.h"
#include "platform/core/Color.h"
#include "platform/io/FolderItem.h"

namespace globDrel {

extern plat::Color theHazardColor;    // HSB(222, 62, 82): a bank button's countdown digit
extern plat::Color theHazardColorDK;  // HSB(222, 80, 20): the dialog's backdrop colour
// The folder "haz" beside the application; none when it is missing.
extern std::optional<plat::FolderItem> hazardFolder;
// The twelve banks in bank order (titles, topics, starts, tale, covers,
// characters, objects, places, sudden events, three word trios).
extern std::vector<hazDeckRef> hazMachine;

// Sets the colours, finds the idea folder and reads the twelve banks, with
// one progress dot per bank. Runs once per run of the application: the
// bank list is only ever appended to.
void initHasardSystem();

}  // namespace globDrel
