#pragma once
// Making a story's random-idea dialog from its banks and headings
// (story/ideaBanks.h): its bank buttons in list order (a row break leaves a
// blank row), each of the display kind its bank asks for and drawing from
// one of the application's twelve decks, then the section headings. The
// story counts the progress of its making.
#include <vector>

#include "ideas/hazDialog.h"
#include "story/ideaBanks.h"

namespace hazDialogBuild {

// The dialog for the master; a deck index outside the twelve gives a bank
// without a deck, which the list leaves out.
hazDialogRef make(hazardable* master, const std::vector<ideaBankEntry>& banks,
                  const std::vector<ideaSectionEntry>& sections);

}  // namespace hazDialogBuild
