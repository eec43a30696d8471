#pragma once
// Making a story's random-idea dialog: its bank buttons in list order (a row
// break leaves a blank row), each of the display kind its bank asks for and
// drawing from one of the application's twelve decks, then the section
// headings, with one progress dot before the first bank, one after each
// group and one after the headings.
#include <cstdint>
#include <string>
#include <vector>

#include "ideas/hazDialog.h"

struct hazBankEntry {
    enum Kind { TextOnly, TextAndPicture, Record };
    bool rowBreak = false;
    Kind kind = TextOnly;
    int32_t viewNumber = 0;  // 1 project field, 5 a new note, 31..33 a new card
    std::string fieldTag;    // translated where it names a field
    std::string name;        // translated
    int32_t deck = 0;        // index in globDrel::hazMachine
    std::string cardBack;    // picture name in the bitmap library
    bool longText = false;   // text cards: the smaller, left-aligned text
    int32_t qty = 0;         // fans: 1, 3 or 5 cards
    int32_t styleMode = 0;
    bool scaleImage = false;
};

struct hazSectionEntry {
    std::string heading;    // translated
    int32_t firstBank = 0;  // index among the banks, row breaks not counted
    int32_t offset = 0;
};

namespace hazDialogBuild {

// The twelve banks and three headings of a story, in order, texts looked up.
std::vector<hazBankEntry> storyBanks();
std::vector<hazSectionEntry> storySections();

// The dialog for the master; a deck index outside the twelve gives a bank
// without a deck, which the list leaves out.
hazDialogRef make(hazardable* master, const std::vector<hazBankEntry>& banks,
                  const std::vector<hazSectionEntry>& sections);

}  // namespace hazDialogBuild
