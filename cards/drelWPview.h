#pragma once
// The writing schedule: one page, the task table, in six stage bands (the
// schedule layout puts each task in the band its hidden stage field names).
// Every task is a copy of one template of four fields: the stage, the task,
// the date and the done box. A story whose schedule is empty when loaded gets
// the nineteen default tasks. Its one button opens a menu that adds a task to
// a chosen stage; Tab walks the visible fields of every task in stack order;
// the export lists the tasks stage by stage.
#include <memory>
#include <string>

#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuInterfaces.h"
#include "cards/drelLiDBView.h"

class drelWPview;
using drelWPviewRef = std::shared_ptr<drelWPview>;

class drelWPview : public drelLiDBView, public menuPopupTriggable {
public:
    menuAnchorRef menuTask;         // the add-task menu; the view receives the choice
    std::string STEPTAG = "z6 phase";
    btnToolRef btnMenu;             // the add-task button
    std::string TASKTAG = "z6 tache";

    drelWPviewRef selfSchedule() { return std::static_pointer_cast<drelWPview>(shared_from_this()); }

    // ---- Hooks and pages of the card sheet.
    kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& current) override;
    std::string exportAsTXT(const uiEventRef& ev) override;
    // The table only: the layout draws the tasks, so the content and tab slots stay empty.
    void showIndex() override;
    void showRecord(const kivRecordRef&) override { showIndex(); }
    void showRecord(int32_t) override { showIndex(); }
    void initTemplate() override;
    void addNewField(const uiEventRef&) override {}
    void loadDefaultContent() override;
    void ConstructorInitButtons() override;
    void ConstructorInitPaper() override;
    void ConstructorInitDecorators() override;
    void ConstructorInitNavigators() override { navigators = nullptr; }
    // The title band across the paper's top.
    void drawHeader(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    // The help reads a task's stage from this field.
    std::string helpStageTag() override { return STEPTAG; }

    // ---- The add-task menu.
    // A chosen item adds a task to its stage and opens the task's editor;
    // chosen or not, the tool and the button come back.
    void popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) override;
    bool popupShow(const uiEventRef& ev, double x, double y) override;
    // A template copy in that stage with that task, added to the stack.
    virtual void loadDefaultRecord(int32_t stage, const std::string& text);
};
