#pragma once
// The tool buttons that open a popup menu of their view right under them, in
// one press: the press opens the menu (its anchor 4 pixels left of and 10
// below the button's centre) and goes on into it, so a drag to an item and a
// release there choose it. The view keeps the menus: it opens the right one
// in its popupShow (telling the buttons apart by the press's sprite) and
// puts the button back untoggled in its popupSelect. While the menu is open
// the null tool is current and the button shows toggled.
//
// btnMenuTask: the writing schedule's add-task menu (no greyed picture).
// btnMenuElastickers: the manuscript's elasticker menu; it stands for the
//   elasticker tool, so it shows toggled while that tool is current.
// btnMenuStyles: the manuscript's paragraph style menu; greyed, refusing
//   presses, unless the manuscript page's text editor has the focus.
#include <memory>

#include "buttons/btnTool.h"
#include "canvas/menus/menuInterfaces.h"

class drelEditView;

class btnViewMenu : public btnTool {
public:
    btnViewMenu(const std::string& iconName, bool noGreyed, const std::string& tipKey,
                const rollOverDisplayRef& display);
    bool mouseDown(const uiEventRef& ev) override;
    // The menu does the work.
    void action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) override {}

protected:
    // The view whose menu opens; null once it is gone.
    virtual menuPopupTriggableRef menuOwner() const = 0;
};

class btnMenuTask : public btnViewMenu {
public:
    btnMenuTask(const menuPopupTriggableRef& view, const rollOverDisplayRef& display);
    static std::shared_ptr<btnMenuTask> make(const menuPopupTriggableRef& view, const rollOverDisplayRef& display) {
        return std::make_shared<btnMenuTask>(view, display);
    }
    // Weak: the schedule view owns its buttons.
    std::weak_ptr<menuPopupTriggable> view;

protected:
    menuPopupTriggableRef menuOwner() const override { return view.lock(); }
};

class btnMenuElastickers : public btnViewMenu {
public:
    btnMenuElastickers(const std::shared_ptr<drelEditView>& view, const rollOverDisplayRef& display);
    static std::shared_ptr<btnMenuElastickers> make(const std::shared_ptr<drelEditView>& view,
                                                    const rollOverDisplayRef& display) {
        return std::make_shared<btnMenuElastickers>(view, display);
    }
    std::weak_ptr<drelEditView> view;

protected:
    menuPopupTriggableRef menuOwner() const override;
};

class btnMenuStyles : public btnViewMenu {
public:
    btnMenuStyles(const std::shared_ptr<drelEditView>& view, const rollOverDisplayRef& display);
    static std::shared_ptr<btnMenuStyles> make(const std::shared_ptr<drelEditView>& view,
                                               const rollOverDisplayRef& display) {
        return std::make_shared<btnMenuStyles>(view, display);
    }
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    std::weak_ptr<drelEditView> view;

protected:
    menuPopupTriggableRef menuOwner() const override;
};
