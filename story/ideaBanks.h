#pragma once
// The banks of a story's random-idea dialog and their section headings, in
// the dialog's order: the one table the story, the dialog's tests and its
// demo read. Texts are looked up in the run's language when asked for.
#include <cstdint>
#include <string>
#include <vector>

// One bank of the random-idea dialog. A row break is an entry with
// rowBreak set (the dialog leaves an empty row there).
struct ideaBankEntry {
    enum Kind { TextOnly, TextAndPicture, Record };
    bool rowBreak = false;
    Kind kind = TextOnly;
    int32_t viewNumber = 0;  // 1 project field, 31..33 a new card, 5 a new note
    std::string fieldTag;    // translated where it names a field
    std::string name;        // translated
    int32_t deck = 0;        // index in the twelve idea decks
    std::string cardBack;    // picture name in the bitmap library
    bool paragraphLayout = false;  // text cards: a left-aligned, indented text
    int32_t qty = 0;         // fans: 1, 3 or 5 cards
    int32_t styleMode = 0;
    bool scaleImage = false;
};
struct ideaSectionEntry {
    std::string heading;     // translated
    int32_t firstBank = 0;   // index among the banks, row breaks not counted
    int32_t offset = 0;
};

namespace ideaBankTable {

// The twelve banks with a row break after the fifth and the eighth.
std::vector<ideaBankEntry> storyBanks();
// The three headings: over banks 0, 5 and 8.
std::vector<ideaSectionEntry> storySections();

}  // namespace ideaBankTable
