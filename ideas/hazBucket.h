#pragma once
// A bank button of the random-idea dialog: the bank's title in the list;
// a click draws a card from its deck, makes it the dialog's chosen bank and
// has its card sprites built. It keeps what the story needs to apply the
// card: the view number, the field tag, the drawn card and the deck (whose
// labels card goes along). The display kinds build and draw the cards.
//
// Also the section heading drawn left of a group's first bank.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiButton.h"
#include "foundation/bPoint.h"
#include "ideas/hazDeck.h"
#include "ideas/hazShowcard.h"

class hazDialog;

class hazBucket;
using hazBucketRef = std::shared_ptr<hazBucket>;

class hazBucket : public uiButton {
public:
    std::string name;    // the title, already translated
    int32_t viewNo = 0;  // 1 project sheet, 5 manuscript, 31 to 33 the record sheets
    // The bank's reference point: the left end of its title line in the
    // list, the centre of its cards once chosen. (uiButton's own loc is not used.)
    bPointRef refPoint;
    hazDialog* boss = nullptr;  // the dialog that lists the bank and owns it
    hazDeckRef deck;
    int32_t marge = 40;
    std::string fieldTag;
    hazCardRef picked;  // the card of the last draw; null before one and after a failed one

    hazBucket(int32_t viewNo, const std::string& fieldTag, const std::string& title, const hazDeckRef& deck);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The click: draws a card.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    // One countdown digit, 9 - frame, centred on the reference point; true
    // while it is above 0. Nothing calls it.
    virtual bool drawAnimation(const uiEventRef& ev, int32_t frame, const bGraphicsRef& view);
    virtual void drawCardPicked(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) {}
    virtual void bringToFront(const uiEventRef&, const hazShowcardRef&) {}
    virtual void buildShowcards(const uiEventRef&) {}
    // The labels card of the deck, or null.
    hazCardRef fields() const { return deck ? deck->fields : nullptr; }
};

class hazBucketSection;
using hazBucketSectionRef = std::shared_ptr<hazBucketSection>;

class hazBucketSection : public uiSprite {
public:
    std::string name;
    hazBucketRef bucket;  // the group's first bank: the heading stands beside it
    int32_t cy = 0;       // kept, not used by the drawing

    hazBucketSection(const std::string& name, const hazBucketRef& bucket, int32_t cy);
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
};
