#pragma once
// The three card displays of a bank: a fan of one, three or five cards with
// a text and a picture each, revealed one more per drawing pass; a single
// text card; a record card (title, name, one labelled line per filled field).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/someParams.h"
#include "ideas/hazBucket.h"

class textPresenter;

class hazBucketShowTextAndPic : public hazBucket {
public:
    int32_t cardWidth = 320;  // the back's width, 320 without one
    int32_t qty = 1;
    plat::PictureRef backCard;
    std::array<double, 5> xs{};   // offsets from the reference point, in canvas widths
    std::array<int32_t, 5> ys{};  // offsets, in pixels
    std::array<hazShowcardRef, 5> showcard{};  // drawing order: the last lies on top
    std::string defaultHeader;
    bool scaleImage = false;
    int32_t styleMode = 0;
    int32_t rendu = 0;  // drawing passes since the last draw: how many cards show

    hazBucketShowTextAndPic(int32_t viewNo, const std::string& fieldTag, const std::string& title,
                            const hazDeckRef& deck, const plat::PictureRef& back, int32_t count, int32_t style,
                            bool scale);
    void buildShowcards(const uiEventRef& ev) override;
    void drawCardPicked(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void bringToFront(const uiEventRef& ev, const hazShowcardRef& card) override;

    // The header of a three-card fan: the title after its first " - ", else
    // the title up to its first blank, else the whole title.
    static std::string headerOfTrio(const std::string& title);
};

class hazBucketShowTextOnly : public hazBucket {
public:
    std::shared_ptr<textPresenter> tPres;
    int32_t cardWidth = 320;
    hazShowcardRef showCard;
    plat::PictureRef backCard;
    std::string header;
    someParamsRef sty;

    hazBucketShowTextOnly(int32_t viewNo, const std::string& fieldTag, const std::string& title,
                          const hazDeckRef& deck, const plat::PictureRef& back, bool longText);
    void buildShowcards(const uiEventRef& ev) override;
    void drawCardPicked(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
};

class hazBucketShowRecord : public hazBucketShowTextOnly {
public:
    using hazBucketShowTextOnly::hazBucketShowTextOnly;
    void buildShowcards(const uiEventRef& ev) override;
};
