#include "panels/btnRewo.h"

#include "manuscript/drelEditView.h"
#include "product/globDrelTexts.h"

btnRewo::btnRewo(const std::shared_ptr<drelEditView>& v, const rollOverDisplayRef& display)
    : btnTool(nullptr, "tool", globDrel::MU("WORELA"), false, false, nullptr, display, globDrel::MU("ro morel")),
      view(v) {}

void btnRewo::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    auto keep = shared_from_this();
    std::shared_ptr<drelEditView> v = view.lock();
    if (!v) return;
    // Down while the palette is up; a view without a palette leaves it up.
    state = v->rewoMenu ? 1 : 0;
    v->marqRelaShow(ev);
    mustRedraw(ev, 0);
}
