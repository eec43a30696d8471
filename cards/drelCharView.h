#pragma once
// The characters, places and objects sheets: one zone of three sibling
// sheets that differ only in their card template. They share one paper
// rectangle for the run (the module's), head their index with the name and
// the role in the story, and offer the random-idea button before the new
// card and new field buttons; their only tabs are the three sibling tabs.
#include <initializer_list>
#include <memory>

#include "cards/drelLiDBView.h"

class drelCharView : public drelLiDBView {
public:
    void beforeFirstDraw(const uiEventRef& ev) override;
    // Characters, places and objects: one family of fields.
    std::vector<templateArrayRef> familyTemplates() override;
    void initTemplate() override;
    void ConstructorInitButtons() override;
    void ConstructorInitPaper() override;
    void ConstructorInitNavigators() override {}

protected:
    // One field of a template row.
    struct templateRow {
        const char* tag;
        bool picture;
        bool initialName;  // the value "Unnamed " of the run's language
        int32_t minHeight;
        bool locked;
    };
    // The sheet's template array, built from the rows on first use.
    void buildTemplate(const templateArrayRef& array, std::initializer_list<templateRow> rows);
};
using drelCharViewRef = std::shared_ptr<drelCharView>;

class drelPlaceView : public drelCharView {
public:
    void initTemplate() override;
};

class drelPropView : public drelCharView {
public:
    void initTemplate() override;
};
