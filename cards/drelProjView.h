#pragma once
// The narrative project sheet: the story's four cards (the story, its author,
// the goals, the assessment), each behind its own page tab, built for a new
// story from the run's four template cards. It has no index page and offers
// no new card; its buttons are the random-idea button and the new-field
// button, always active. Its first card holds the focus point ("tplMire"),
// which the story shows in a banner while it holds text.
#include <memory>
#include <string>

#include "cards/drelLiDBView.h"
#include "story/storyHooks.h"

class drelProjView;
using drelProjViewRef = std::shared_ptr<drelProjView>;

class drelProjView : public drelLiDBView, public projectSheetABLE {
public:
    void viewEntering(const uiEventRef& ev) override;
    // Nothing: the sheet stays on the card it shows.
    void showIndex() override;
    void initTemplate() override;
    // A template copy of each of the four cards.
    void loadDefaultContent() override;
    void ConstructorInitButtons() override;
    void ConstructorInitDecorators() override;
    void ConstructorInitNavigators() override;
    void ConstructorShowFirst() override;
    // The story document of the event's window gets the focus-point field.
    virtual void findSourceOfTarget(const uiEventRef& ev);

    // ---- projectSheetABLE.
    std::string findFieldValue(const std::string& key) override;
    plat::PictureRef findFieldPicture(const std::string& key) override;
    uiSpriteRef findSheetField(const std::string& name) override;
    std::string fieldValue(const uiSpriteRef& field) override;
    void showCard(const uiEventRef& ev, int32_t index) override;
};
