#pragma once
// The linking-words palette of the manuscript: a band across the canvas
// under the top tool panel, shown as the canvas's dialog (it takes every
// click and key while it is up). Its index is a picture of the twelve
// sections, with the description of the section under the mouse; a
// release on a section opens it: its picture, its words in three columns of
// four and the example sentence of a word. Copy puts the chosen word, in
// lower case, on the clipboard; Insert puts it into the text being written
// (one undo step). A release outside the band, or Esc, closes it.
#include <array>
#include <cstdint>
#include <memory>

#include "buttons/btnText.h"
#include "buttons/uiBitmap.h"
#include "foundation/bRect.h"
#include "manuscript/manuscriptHooks.h"
#include "product/rewoSection.h"

class drelEditView;
class rewoDialog;
using rewoDialogRef = std::shared_ptr<rewoDialog>;

class rewoDialog : public uiSprite, public manuscriptDialogABLE {
public:
    explicit rewoDialog(const std::shared_ptr<drelEditView>& view);
    // Made with its buttons, which answer to it.
    static rewoDialogRef make(const std::shared_ptr<drelEditView>& view);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef&) override { return true; }
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // The zone (index) or word (open section) under mxy; -1 for none.
    virtual int32_t locate();
    // Every showing starts on the index.
    void open(const uiEventRef& ev) override;
    virtual void close(const uiEventRef& ev);
    // The twelve section zones for the canvas's width and the top panel.
    virtual void adjustRects(const uiEventRef& ev);
    // Copies (insert false) or inserts the selected word, then closes;
    // nothing without a selected word.
    virtual void selectAndClose(const uiEventRef& ev, bool insert);
    virtual void goIndex(const uiEventRef& ev);

    // Weak: the manuscript view owns its palette.
    std::weak_ptr<drelEditView> myView;
    uiBitmapRef fond;
    uiBitmapRef index;
    std::array<bRectRef, 12> rewoRect{};
    bRectRef bounds;
    bPointRef mxy;
    int32_t isOverZone = -1;
    rewoSectionRef selectedZone;
    int32_t zonX = 0, zonY = 0, zonW = 0, zonH = 0;
    int32_t selectedChoice = -1;
    std::array<btnTextRef, 3> btn{};  // Copy, Insert, Index
    std::array<int32_t, 4> CORR{};    // [0]: the bottom strip's vertical offset

    // The index picture's width, on which the zones are measured.
    static constexpr int32_t kIndexWidth = 767;
    // The top panel height the zones' y values are measured for.
    static constexpr int32_t kZonesPanelHeight = 54;
};
