#pragma once
// The paragraph styles dialog of a manuscript page: a modal dialog over the
// whole canvas. A tiled backdrop takes the manuscript view's place, a
// preview column shows one sample paragraph per style (chapter, excerpt,
// body text) and the panel on its right edits the selected style: font,
// size, bold and italic, alignment, indents and spacings. Closing after a
// change hands three new style requests to the page, which restyles the
// story; Cancel and Escape hand nothing.
//
// Opening only resets counters; the styles are copied and the preview laid
// out on the first tick after the dialog was drawn once, and the installed
// fonts are listed one tick later, once for the life of the dialog.
//
// Style index k: 0 body text ("texte"), 1 excerpt ("extrait"), 2 chapter
// ("chapitre"); preview paragraph p shows style 2 - p.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "manuscript/manuscriptHooks.h"
#include "platform/gfx/GraphicsFwd.h"
#include "text/label/textMetrics.h"
#include "text/layout/textPresenter.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

class btnText;
class btnRadioCheck;
class drelPage;
class menuAnchor;
class uiField;
class uiFieldWithMenu;
class stylesDialog;
using stylesDialogRef = std::shared_ptr<stylesDialog>;

// The backdrop: the canvas's document layer while the dialog is up. It
// draws what its dialog draws behind the panel.
class stylesBackground : public uiLayer {
public:
    stylesDialog* boss = nullptr;  // the dialog that owns the layer
    explicit stylesBackground(stylesDialog* dialog) : boss(dialog) {}
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
};

class stylesDialog : public uiSprite, public focusABLE, public manuscriptDialogABLE {
public:
    int32_t phase = 0;  // 0 from open until the first frame step, 1 afterwards
    int32_t width = 0, height = 0;
    // The view and its editor while the dialog is up; weak: the view owns
    // the dialog, and the document owns the view.
    std::weak_ptr<uiLayer> backupDocument;
    std::weak_ptr<focusABLE> backupEditor;
    int32_t frame = 0;  // draws since open
    std::shared_ptr<stylesBackground> voileNoir;
    bool thereIsChanges = false;
    std::weak_ptr<drelPage> myMaster;  // the page owns the view that owns the dialog
    plat::PictureRef fond;
    std::array<std::shared_ptr<btnText>, 2> btn{};  // Cancel, OK
    textPresenterRef display;
    std::array<paragStyleRef, 3> pgStyle;
    std::array<textStyleRef, 3> txStyle;
    std::array<bRectRef, 3> zoneParag;
    bPointRef mxy;
    int32_t isOverZone = -1;
    int32_t selectedParag = 2;
    int32_t widthPanel = 0;
    int32_t widthTexte = 328;
    std::shared_ptr<uiFieldWithMenu> fieldFont, fieldSize;
    std::array<std::shared_ptr<uiFieldWithMenu>, 3> fieldDX, fieldDY;
    std::shared_ptr<menuAnchor> menuFont, menuSize;
    bool atLeastOnce = false;
    someParamsRef sty;
    std::array<std::shared_ptr<btnRadioCheck>, 5> checks{};  // left, centred, right; bold, italic
    std::shared_ptr<menuAnchor> menuSpace;
    bGraphicsRef BVG, BFG;
    bGContextRef panCTX;
    textMetricsRef labelAlign, labelSpace;
    int32_t widthButtons = 0;
    textMetricsRef labelLook, labelStyle;
    std::shared_ptr<menuAnchor> menuStyle;
    std::shared_ptr<uiFieldWithMenu> fieldStyle;
    std::vector<std::shared_ptr<uiField>> tabNavig;
    std::shared_ptr<menuAnchor> menuSpaceHoriz;

    stylesDialog() = default;
    // The dialog of that page, its panel made.
    static stylesDialogRef make(const std::shared_ptr<drelPage>& page);

    // ---- Life (stylesDialog.cpp).
    // Resets the phase, the draw count and the change flag and reads the
    // canvas's size; the canvas already shows the dialog.
    void open(const uiEventRef& ev) override;
    // Puts the canvas back (document layer, focused editor) and, after a
    // change, hands three new requests to the page.
    void close(const uiEventRef& ev);
    void freezeStageSprites(const uiEventRef& ev);
    void firstFrame(const uiEventRef& ev);
    void nextFrame(const uiEventRef& ev) override;
    // Every key is taken; none reaches an editor before the first frame step.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void drawBack(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    bool focusGetting(const uiEventRef&) override { return false; }
    void focusLoosing(const uiEventRef&) override {}
    void nextBlinking(const uiEventRef&, bool) override {}
    // The preview's and the panel's origins for the canvas's size.
    int32_t previewX() const;
    int32_t previewY() const;
    int32_t panelX() const;
    int32_t panelY() const;

    // ---- The panel (stylesDialogPanel.cpp).
    void ConstructPanel();
    void initMenuFont();
    void updatePanel(const uiEventRef& ev, bool withStyleField);
    void updateChecks();
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    int32_t locate() const;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }

    // The value the panel stores for a typed size (4..120, whole) and for a
    // typed indent or spacing (-60..72, whole, as the page applies it).
    static int32_t clampSize(const std::string& text);
    static int32_t clampSpacing(const std::string& text);

private:
    void makeParts(const std::shared_ptr<drelPage>& page);
    void layoutPanel();
    // A field's value changed the selected style: the preview is laid out
    // again and the field shows the value stored.
    void styleChanged(const uiEventRef& ev);
    bool swapped_ = false;  // the first frame step put the backdrop in place
};
