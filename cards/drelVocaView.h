#pragma once
// The vocabulary and strategies sheets: text-only cards, a new story's
// default cards built from the text table (eighteen word families, three
// strategies), one paper rectangle shared for the run, no page tabs. The
// vocabulary template's first two fields are tagged with visible texts (the
// run's "WORD" and "Variations"); they stand for their keys wherever a tag
// is read as a key (kivField::tagKey).
#include <memory>
#include <string>

#include "cards/drelLiDBView.h"

class drelVocaView : public drelLiDBView {
public:
    void beforeFirstDraw(const uiEventRef& ev) override;
    // Vocabulary and strategies: one family of fields.
    std::vector<templateArrayRef> familyTemplates() override;
    void initTemplate() override;
    void loadDefaultContent() override;
    void ConstructorInitPaper() override;
    void ConstructorInitNavigators() override {}
    // A template copy with its word and variants, added to the stack.
    virtual void loadDefaultRecord(const std::string& word, const std::string& variants);

protected:
    // The copy of template card 0 bound and appended to the stack.
    kivRecordRef newDefaultCard();
};

class drelHintView : public drelVocaView {
public:
    std::string colTertiaire;  // "Explanation"
    std::string colQuatro;     // "Example"

    void initTemplate() override;
    void loadDefaultContent() override;
    void ConstructorInitPaper() override;
    using drelVocaView::loadDefaultRecord;
    virtual void loadDefaultRecord(const std::string& topic, const std::string& explanation,
                                   const std::string& example, const std::string& comment);
};
