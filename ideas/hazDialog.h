#pragma once
// The random-idea dialog of a story: a modal pop-up over the whole canvas.
// At its first frame a backdrop takes the place of the document's view; it
// lists the idea banks under a title and three section headings; a click on
// a bank shows the card drawn; Insert (or Return) closes and hands the card
// to the story, Index goes back to the list, Cancel (or Esc) closes without
// a card. The canvas is put back as it was before the story is called.
//
// The window's menus must be disabled while the canvas shows a dialog: the
// dialog takes every key but no menu command.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "ideas/hazBucket.h"
#include "platform/core/Color.h"
#include "story/hazardable.h"

class btnText;
class hazDialog;
using hazDialogRef = std::shared_ptr<hazDialog>;

// The backdrop: the canvas's document layer while the dialog is open.
class hazBackground : public uiLayer {
public:
    hazDialog* boss = nullptr;  // the dialog that owns the layer
    explicit hazBackground(hazDialog* dialog) : boss(dialog) {}
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
};

class hazDialog : public uiSprite, public focusABLE {
public:
    std::vector<hazBucketRef> choices;  // display order; null: a blank row
    int32_t rendu = 0;
    int32_t phase = 0;  // 0 waiting, 1 banks, 2 chosen, 3 cards appearing, 4 steady
    int32_t width = 0, height = 0;
    uiLayerRef backupDocument;
    focusABLERef backupEditor;
    int32_t frame = 0;
    std::shared_ptr<hazBackground> voileNoir;
    plat::Color backCol;
    hazBucketRef chosen;
    std::vector<int32_t> order;
    // The story that receives the card. Not owned: the story owns its dialog.
    hazardable* myMaster = nullptr;
    std::vector<hazBucketSectionRef> decor;
    uiLayerRef backupInterface;
    plat::PictureRef chapeau;
    plat::PictureRef fond;
    std::array<std::shared_ptr<btnText>, 3> btn{};  // Cancel, Index, Insert

    explicit hazDialog(hazardable* master);
    static hazDialogRef make(hazardable* master);

    void addBlindly(const hazBucketRef& bank);
    void screenGrabControl(const uiEventRef& ev);
    void screenRelease(const uiEventRef& ev);
    void freezeStageSprites(const uiEventRef& ev);
    void firstFrame(const uiEventRef& ev);
    void drawBack(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    void bucketIsChosen(const uiEventRef& ev, const hazBucketRef& bank);
    void bucketHasFinished(const uiEventRef& ev);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextFrame(const uiEventRef& ev) override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) override {
        return uiSprite::mouseWheel(ev, deltaX, deltaY);
    }
    bool focusGetting(const uiEventRef&) override { return false; }
    void focusLoosing(const uiEventRef&) override {}
    void nextBlinking(const uiEventRef&, bool) override {}

    // Where the three buttons stand, for the canvas's size: the centre x of
    // all three and the centre y of each (Cancel, Index, Insert).
    struct ButtonPlaces {
        int32_t x;
        std::array<int32_t, 3> y;
    };
    ButtonPlaces buttonPlaces() const;
    // The bank list's first row and row height.
    struct ListPlaces {
        int32_t top, step, bankX;
    };
    ListPlaces listPlaces() const;

private:
    void sizeFromCanvas(const uiEventRef& ev);
    // The title, the banks and the section headings of the list.
    void drawList(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    bool swapped_ = false;  // the first frame swapped the canvas's layers
};
