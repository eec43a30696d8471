#pragma once
// One idea bank: cards read from one, two or five UTF-8 files of the idea
// folder, and a shuffled "hat" of card indexes per card list, so that every
// card comes out once before any comes out again. A draw hands out one card
// in one of three modes: 1 one card, 3 several draws from the first list
// merged into one card, 5 one draw from each of the five lists merged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "story/hazCard.h"

class hazDeck;
using hazDeckRef = std::shared_ptr<hazDeck>;

class hazDeck {
public:
    using cardList = std::vector<hazCardRef>;
    using hat = std::vector<int32_t>;

    int32_t loaded = 0;  // index of the last card that can be drawn; -1: none
    int32_t mode = 0;    // 1, 3 or 5 once read; 0 until then or when reading failed
    cardList d1, d2, d3, d4, d5;
    std::optional<plat::FolderItem> imaFolder;  // picture folder of the file being read
    std::optional<plat::FolderItem> hazFolder;  // the idea folder, copied at construction
    hazCardRef fields;                          // the labels card, or null
    hat hat1, hat2, hat3, hat4, hat5;
    int32_t quantityToPick = 0;
    bool badlyDamaged = false;  // the last file tried was not found

    // Mode 1: the cards of one card file.
    explicit hazDeck(const std::string& base);
    // Mode 1: a labels file, then the records file whose records have as
    // many lines as there are labels.
    hazDeck(const std::string& labelsBase, const std::string& recordsBase);
    // Mode 3 over three lists (one draw merges a card of each of the first
    // quantityToPick draws of d1; kept for the form's sake).
    hazDeck(const std::string& a, const std::string& b, const std::string& c);
    // Mode 5: one card of each of five files per draw.
    hazDeck(const std::string& a, const std::string& b, const std::string& c,
            const std::string& d, const std::string& e);
    // Mode 3: count draws from one card file merged into one card.
    hazDeck(const std::string& base, int32_t count);
    virtual ~hazDeck() = default;

    virtual int32_t uBound() const { return loaded; }
    // The draw; null when nothing can be drawn or the mode is unknown.
    virtual hazCardRef pickOne();

    // A picture file of the current picture folder; null without one, and
    // null (with a trace) for a name that is not a plain file name.
    picFileRef PF(const std::string& fileName);
    void ConstructorBefore();
    void ConstructorAfter();
    void file2deck(const std::string& base, cardList& list);
    void file2fields(const std::string& base, hazCard& card);
    void file2deckRecord(const std::string& base, cardList& list, int32_t lastLabel);
    void hatFill(const cardList& list, hat& h);
    int32_t hatPick(const cardList& list, hat& h);
    hazCardRef pickSome(int32_t count);

    // The lines of a text, cut at CR and at nothing else: a final CR gives a
    // last, empty line; an empty text has no line.
    static std::vector<std::string> cutAtCR(const std::string& text);

private:
    // The opening steps of every file read; the file's lines, or nothing
    // when the file was not found.
    std::optional<std::vector<std::string>> openBank(const std::string& base);
};
