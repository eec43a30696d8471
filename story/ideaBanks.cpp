/*
 * Builds the bank and heading tables of the random-idea dialog. The text maker fills the common
 * fields, record and pics start from its result and change what differs, and storyBanks lists the
 * entries in order. Nothing is cached, so each call looks the texts up again.
 */
#include "story/ideaBanks.h"

#include "product/globDrelTexts.h"

namespace ideaBankTable {

namespace {

ideaBankEntry text(int32_t view, const std::string& tag, const char* name, int32_t deck, bool paragraphLayout) {
    ideaBankEntry b;
    b.kind = ideaBankEntry::TextOnly;
    b.viewNumber = view;
    b.fieldTag = tag;
    b.name = globDrel::MU(name);
    b.deck = deck;
    b.cardBack = "card4one";
    b.paragraphLayout = paragraphLayout;
    return b;
}

ideaBankEntry record(int32_t view, const std::string& tag, const char* name, int32_t deck) {
    ideaBankEntry b = text(view, tag, name, deck, true);
    b.kind = ideaBankEntry::Record;
    return b;
}

ideaBankEntry pics(int32_t view, const std::string& tag, const char* name, int32_t deck, const char* back, int32_t qty,
                   int32_t style, bool scale) {
    ideaBankEntry b = text(view, tag, name, deck, false);
    b.kind = ideaBankEntry::TextAndPicture;
    b.cardBack = back;
    b.qty = qty;
    b.styleMode = style;
    b.scaleImage = scale;
    return b;
}

// Kind and deck keep their defaults here, which look like a text bank on deck 0, so a reader must
// test rowBreak first.
ideaBankEntry rowBreak() {
    ideaBankEntry b;
    b.rowBreak = true;
    return b;
}

}  // namespace

std::vector<ideaBankEntry> storyBanks() {
    using globDrel::MU;
    // The makers translate the name but not the tag. Tags naming a project field are therefore
    // passed through MU here, while tags such as "A" or "P" stay literal.
    return {text(1, MU("tplTit"), "Haz1-1", 0, false),
            text(1, MU("tplSuj"), "Haz1-2", 1, false),
            text(5, "A", "Haz1-3", 2, true),
            pics(1, MU("tplAbs"), "Haz1-4", 3, "card4five", 5, 2, false),
            pics(1, MU("tplIMA1"), "Haz1-5", 4, "card4cover", 1, 4, true),
            rowBreak(),
            record(31, "P", "Haz2-1", 5),
            record(32, "O", "Haz2-2", 6),
            record(33, "L", "Haz2-3", 7),
            rowBreak(),
            pics(5, "A", "Haz3-1", 8, "card4three", 1, 3, false),
            pics(5, "3", "Haz3-2", 9, "card4five", 3, 2, false),
            pics(5, "3", "Haz3-3", 10, "card4five", 3, 2, false),
            pics(5, "3", "Haz3-4", 11, "card4five", 3, 2, false)};
}

std::vector<ideaSectionEntry> storySections() {
    using globDrel::MU;
    // The indexes skip row breaks: bank 5 (Haz2-1) is in slot 6 of the storyBanks list and bank 8
    // (Haz3-1) in slot 10.
    return {{MU("HazSECT1"), 0, 0}, {MU("HazSECT2"), 5, 0}, {MU("HazSECT3"), 8, 0}};
}

}  // namespace ideaBankTable
