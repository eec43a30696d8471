#include "product/linkingWords.h"

#include "platform/loop/EventLoop.h"

namespace globDrel {

std::array<rewoSectionRef, kRewoSectionCount> rewoPage;
std::function<bBitmapRef(const std::string& name)> linkingWordsPicture;
void (*linkingWordsYield)() = &plat::yieldToEventLoop;

namespace {

void buildSections(std::span<const rewoSectionRow, kRewoSectionCount> table) {
    // Make every section first: the yields fall here, while every slot
    // holds either its old section or a new, empty one.
    for (rewoSectionRef& slot : rewoPage) {
        slot = rewoSection::make();
        if (linkingWordsYield) linkingWordsYield();
    }
    // Then fill them, in order, without yielding. Each section is held for
    // the length of its filling.
    for (std::size_t i = 0; i < kRewoSectionCount; ++i) {
        const rewoSectionRef section = rewoPage[i];
        const rewoSectionRow& row = table[i];
        section->name = row.name;
        section->nameExamp = row.description;
        section->image = linkingWordsPicture ? linkingWordsPicture(std::string(row.picture)) : nullptr;
        section->choices.reserve(row.words.size());
        section->choicesExamp.reserve(row.words.size());
        for (const rewoWordRow& w : row.words) {
            section->choices.emplace_back(w.word);
            section->choicesExamp.emplace_back(w.example);
        }
    }
}

}  // namespace

void initRelationWords(int32_t language) {
    if (language == 1)
        initRelationWordsFR();
    else
        initRelationWordsEN();
}

void initRelationWordsEN() { buildSections(rewoTableEN()); }
void initRelationWordsFR() { buildSections(rewoTableFR()); }

}  // namespace globDrel
