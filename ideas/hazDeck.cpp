/*
 * Turns idea-bank files into lists of cards and deals those cards in random order. A constructor
 * copies the idea folder, reads its files through openBank, sets the mode and then fills the hats,
 * in that order, because ConstructorAfter picks the lists to count and shuffle from the mode. A
 * draw goes from pickOne to hatPick, which takes an index from a hat and leaves the card in its
 * list. The hats hold positions in d1 to d5, so a list must not shrink or be reordered once its
 * hat is filled.
 */
#include "ideas/hazDeck.h"

#include <algorithm>
#include <random>

#include "foundation/trace.h"
#include "ideas/globDrelHazard.h"
#include "fileboxes/fileBoxes.h"
#include "store/utf8textfile.h"

namespace {

// Seeded once, at the first call, then shared by the decks, so decks filled one after the other go
// on along the same random sequence.
std::mt19937& shuffler() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

// An empty line gives no column, while a tab at the end gives a last, empty one: "a", tab gives
// "a" and "". file2deck relies on both.
std::vector<std::string> cutAtTab(const std::string& line) {
    std::vector<std::string> cols;
    if (line.empty()) return cols;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            cols.push_back(line.substr(start));
            return cols;
        }
        cols.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A bank file is outside input: a picture name must stay inside its folder.
bool plainFileName(const std::string& name) {
    return name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::vector<std::string> hazDeck::cutAtCR(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = text.find('\r', start);
        if (cr == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }
}

hazDeck::hazDeck(const std::string& base) {
    ConstructorBefore();
    file2deck(base, d1);
    mode = 1;
    ConstructorAfter();
}

// The labels are read first because their last index fixes the length of a record. When it is
// negative the constructor stops with mode still 0, and pickOne then returns null.
hazDeck::hazDeck(const std::string& labelsBase, const std::string& recordsBase) {
    ConstructorBefore();
    fields = hazCard::make();
    file2fields(labelsBase, *fields);
    if (fields->uBoundText() < 0) {
        trace::put("ERROR!! file " + labelsBase + " is absent or damaged");
        return;
    }
    file2deckRecord(recordsBase, d1, fields->uBoundText());
    mode = 1;
    ConstructorAfter();
}

hazDeck::hazDeck(const std::string& a, const std::string& b, const std::string& c) {
    ConstructorBefore();
    file2deck(a, d1);
    file2deck(b, d2);
    file2deck(c, d3);
    mode = 3;
    ConstructorAfter();
}

hazDeck::hazDeck(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d, const std::string& e) {
    ConstructorBefore();
    file2deck(a, d1);
    file2deck(b, d2);
    file2deck(c, d3);
    file2deck(d, d4);
    file2deck(e, d5);
    mode = 5;
    ConstructorAfter();
}

hazDeck::hazDeck(const std::string& base, int32_t count) {
    ConstructorBefore();
    file2deck(base, d1);
    mode = 3;
    quantityToPick = count;
    ConstructorAfter();
}

// The folder is copied from globDrel here, so it must be set there before a deck is built;
// otherwise openBank finds no folder and the lists stay empty.
void hazDeck::ConstructorBefore() {
    hazFolder = globDrel::hazardFolder;
    imaFolder.reset();
}

void hazDeck::ConstructorAfter() {
    if (mode == 1 || mode == 3) {
        loaded = static_cast<int32_t>(d1.size()) - 1;
        hatFill(d1, hat1);
    } else if (mode == 5) {
        // The shortest list sets the limit: sizes 10, 8, 12, 9 and 7 give loaded 6, and one empty
        // list gives -1, which stops pickOne. The longer lists still go whole into their hats.
        const size_t least = std::min({d1.size(), d2.size(), d3.size(), d4.size(), d5.size()});
        loaded = static_cast<int32_t>(least) - 1;
        hatFill(d1, hat1);
        hatFill(d2, hat2);
        hatFill(d3, hat3);
        hatFill(d4, hat4);
        hatFill(d5, hat5);
    }
}

// Uses the folder left by the latest openBank, so a line's picture must be fetched before the next
// file is opened.
picFileRef hazDeck::PF(const std::string& fileName) {
    if (!imaFolder) return nullptr;
    if (!plainFileName(fileName)) {
        trace::put("hazDeck: picture name is not a file name .... " + fileName);
        return nullptr;
    }
    return picFile::make(*imaFolder, fileName);
}

std::optional<std::vector<std::string>> hazDeck::openBank(const std::string& base) {
    const std::string name = base + ".u8";
    // Set before the checks, so that both early returns leave it true; it is cleared once the file
    // is found.
    badlyDamaged = true;
    if (!hazFolder) {
        trace::put("hazFolder=nil .... " + name);
        return std::nullopt;
    }
    const plat::FolderItem file = hazFolder->Child(name);
    if (!file.Exists() || file.isFolder()) {
        trace::put("fi=nil or NOT fi.exists .... " + name);
        return std::nullopt;
    }
    badlyDamaged = false;
    // The pictures of "x.u8" are looked for in a folder "x" beside it. Without one, imaFolder is
    // emptied so that the pictures of the bank read before are not used.
    const plat::FolderItem pictures = hazFolder->Child(base);
    if (pictures.Exists() && pictures.isFolder())
        imaFolder = pictures;
    else
        imaFolder.reset();
    utf8textfile text(file);
    text.readData(false);
    fileMessages::show(text.failure);
    return cutAtCR(text.data);
}

void hazDeck::file2deck(const std::string& base, cardList& list) {
    const auto lines = openBank(base);
    if (!lines) return;
    for (const auto& line : *lines) {
        const auto cols = cutAtTab(line);
        // Text alone, or text and a final tab, makes a card without a picture; text, tab, name
        // makes one with a picture. Empty lines and lines of three or more columns make no card.
        if (cols.size() == 1 || (cols.size() == 2 && cols[1].empty())) {
            list.push_back(std::make_shared<hazCard>(cols[0]));
        } else if (cols.size() == 2) {
            list.push_back(std::make_shared<hazCard>(cols[0], PF(cols[1])));
        }
    }
}

void hazDeck::file2fields(const std::string& base, hazCard& card) {
    const auto lines = openBank(base);
    if (!lines) return;
    // Blank lines are handed over too; the card's uBoundText afterwards sets how many lines a
    // record takes.
    for (const auto& line : *lines) card.add(line);
}

// With lastLabel 1, the lines a, b, blank, c, d give the records (a, b) and (c, d). Blank lines
// are skipped after a record but count as fields inside it, and the last record may be short.
// lastLabel must not be negative: no line would be taken and the outer loop would not end.
void hazDeck::file2deckRecord(const std::string& base, cardList& list, int32_t lastLabel) {
    const auto lines = openBank(base);
    if (!lines) return;
    const size_t n = lines->size();
    size_t i = 0;
    while (i < n) {
        auto card = hazCard::make();
        for (int32_t j = 0; j <= lastLabel && i < n; ++j) card->add((*lines)[i++]);
        while (i < n && (*lines)[i].empty()) ++i;
        list.push_back(card);
    }
}

void hazDeck::hatFill(const cardList& list, hat& h) {
    h.resize(list.size());
    for (size_t i = 0; i < h.size(); ++i) h[i] = static_cast<int32_t>(i);
    std::shuffle(h.begin(), h.end(), shuffler());
}

// Refills the hat when it has run out, so -1 means that the list itself is empty. The last card of
// one round can also be the first of the next.
int32_t hazDeck::hatPick(const cardList& list, hat& h) {
    if (h.empty()) hatFill(list, h);
    if (h.empty()) return -1;
    const int32_t index = h.back();
    h.pop_back();
    return index;
}

hazCardRef hazDeck::pickSome(int32_t count) {
    auto card = hazCard::make();
    // A hat may run out midway: with 5 cards and a count of 3, the second draw takes the 2 left
    // and one of a new round, which may repeat one of those 2.
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = hatPick(d1, hat1);
        if (i >= 0) card->add(*d1[static_cast<size_t>(i)]);
    }
    return card;
}

hazCardRef hazDeck::pickOne() {
    if (loaded < 0) return nullptr;
    hazCardRef card;
    if (mode == 1) {
        const int32_t i = hatPick(d1, hat1);
        // This is the deck's own card, not a copy, so a change made to it stays in the bank. The
        // other modes build a new card.
        if (i >= 0) card = d1[static_cast<size_t>(i)];
    } else if (mode == 3) {
        card = pickSome(quantityToPick);
    } else if (mode == 5) {
        card = hazCard::make();
        cardList* lists[] = {&d1, &d2, &d3, &d4, &d5};
        hat* hats[] = {&hat1, &hat2, &hat3, &hat4, &hat5};
        for (int k = 0; k < 5; ++k) {
            const int32_t i = hatPick(*lists[k], *hats[k]);
            if (i >= 0) card->add(*(*lists[k])[static_cast<size_t>(i)]);
        }
    }
    const size_t n = d1.size();
    const size_t r = hat1.size();
    // Counts the cards of the first list drawn in the current round, in mode 5 too.
    trace::put("----HAZARD PICKONE----" + std::to_string(n - r) + " / " + std::to_string(n));
    return card;
}
