// The book layout view's keys: one key per setting of the control strip,
// keys to move between pages, to restyle or delete the selected pages and
// to reach the page number field. Every key that reaches the view stops
// here; only "p" acts before the first page setup.
#include "booklayout/drelLayoutView.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"

bool drelLayoutView::keyDown(const uiEventRef& ev, const std::string& key) {
    if (phase != 1) return true;  // nothing reaches the book while it is laid out
    if (s1_noPage && s1_noPage->inEdition) {
        trace::put("oups: noPage editor inEdition... skip keyCode()");
        return true;
    }
    if (!key.empty()) keyCode(ev, int32_t(plat::Asc(key)));
    return true;
}

void drelLayoutView::keyCode(const uiEventRef& ev, int32_t code) {
    if (!printerSettings && code != 'p') {
        ui::beepError();
        return;
    }
    switch (code) {
        case 'p':
            changePhase(ev, 3, 0);
            break;
        case '.': setPagesBySheets(ev, 1); break;
        case ':': setPagesBySheets(ev, 2); break;
        case 'R':
        case 'r': setRectoVerso(ev, false); break;
        case 'V':
        case 'v': setRectoVerso(ev, true); break;
        case '1':
        case '2':
        case '3': showScreen(ev, code - '1'); break;
        case 8:
        case 127: deletePage(ev); break;
        case 9:
            if (ev && ev->stage && s1_noPage) {
                ev->stage->activateEditor(ev, s1_noPage->asFocusABLE());
                s1_noPage->selectAll(ev);
            }
            break;
        case 27:
            if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
            break;
        case 1:
        case 30: selectPage(ev, 0); break;
        case 4:
        case 31: selectPage(ev, pagesCount()); break;
        case 11:
        case 28: selectPage(ev, workPage() - 1); break;
        case 12:
        case 29: selectPage(ev, workPage() + 1); break;
        case 32: break;
        default:
            if (code >= 'a' && code <= 'e') {
                setPageStyle(ev, code - 'a');
            } else if (code >= 'A' && code <= 'E') {
                setPageStyle(ev, code - 'A');
            } else {
                return;  // not a command: not even a redraw
            }
            break;
    }
    if (ev && ev->stage) mustRedraw(ev, 0);
}
