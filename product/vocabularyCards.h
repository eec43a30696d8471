#pragma once
// The default cards of the vocabulary and strategies sheets, built from rows
// of the text table: a list of heads says which families or strategies there
// are and how many lines each part has.
#include <array>
#include <cstdint>
#include <string>

namespace globDrel {

// The vocabulary families in card order, FAMILY.lines, the same in both
// languages. Each family's heading is the row "ex" + FAMILY, its lines the
// rows "ex" + FAMILY + 1 .. lines (even lines are empty).
inline constexpr const char* theLexiqueHeads =
    "DIRE.5,FAIRE.1,AVOIR.5,VUE.5,OUIE.7,GOUT.9,TOUCHER.3,ODORAT.7,EMOTION.9,PHYSIQUE.3,BEAU.3,PETIT.3,GENTIL.3,"
    "INTELL.1,COURAG.1,CALME.3,FARCEUR.3,AUTRES.7";
// The strategies' heads are the row of this key (NAME.c1.c2.c3, counts of
// the explanation, example and comment lines), which differ by language.
inline constexpr const char* kStrategieHeadsKey = "theStrategieHeads";

struct vocabularyCardText {
    std::string name;  // MU("ex" + FAMILY)
    std::string text;  // the lines joined by CR
};

struct strategyCardText {
    std::string name;                  // MU("ex" + NAME)
    std::array<std::string, 3> parts;  // explanation, example, comment: lines joined by CR
};

// Number of vocabulary cards and strategy cards (in the current language).
int32_t vocabularyCardCount();
int32_t strategyCardCount();
// Card i (0-based) in the current language; an index out of range gives an
// empty card.
vocabularyCardText vocabularyCard(int32_t i);
strategyCardText strategyCard(int32_t i);

}  // namespace globDrel
