#pragma once
// The manuscript's linking-words button: shows the view's palette and stays
// down until the palette closes. Its icon is named by the edition's text
// table.
#include <memory>

#include "buttons/btnTool.h"

class drelEditView;
class btnRewo;
using btnRewoRef = std::shared_ptr<btnRewo>;

class btnRewo : public btnTool {
public:
    btnRewo(const std::shared_ptr<drelEditView>& view, const rollOverDisplayRef& display);
    static btnRewoRef make(const std::shared_ptr<drelEditView>& view, const rollOverDisplayRef& display) {
        return std::make_shared<btnRewo>(view, display);
    }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // Weak: the manuscript view owns its buttons.
    std::weak_ptr<drelEditView> view;
};
