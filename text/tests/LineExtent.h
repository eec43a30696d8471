#pragma once
// How far the drawn lines of a laid-out text reach past its right edge: each
// line's pieces measured in their runs' styles through the text's transform,
// from the paragraph's left indent (and first-line indent), against the
// width less the right indent. A space that ends a line hangs past the end
// and is not counted. World units; 0 or less when every line ends inside.
#include <algorithm>
#include <limits>
#include <string>

#include "foundation/bGraphics.h"
#include "platform/base/Strings.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace texttest {

inline double lineOverflow(const textPresenterRef& t) {
    bGraphicsRef g = textUtils::bGraphicsHelper();
    g->useContext(t->ctx);
    double worst = -std::numeric_limits<double>::infinity();
    for (const paragObjRef& p : t->chops) {
        if (!p) continue;
        paragPresenterRef pp = textPresenter::presenterOf(*p);
        if (!pp) continue;
        paragStyleRef ps = p->pStyle ? p->pStyle : t->defaultParagStyle;
        const double left = ps ? ps->dxLeft : 0, right = t->width - (ps ? ps->dxRight : 0);
        int32_t prev = -1;
        for (size_t line = 0; line < pp->lnWRAP.size(); ++line) {
            const int32_t last = pp->lnWRAP[line];
            std::string drawn;
            double x = left + (line == 0 && ps ? ps->dxFirst : 0);
            for (int32_t k = prev + 1; k <= last; ++k) {
                const textStringRef& r = p->tString[size_t(pp->segTS[size_t(k)])];
                int32_t at = pp->segAT[size_t(k)], lon = pp->segLON[size_t(k)];
                if (at == 1 && r->isPageBreak() && lon > 0) {
                    ++at;
                    --lon;
                }
                std::string piece = plat::Mid(r->tData, at, lon);
                if (k == last)
                    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\r')) piece.pop_back();
                if (r->tStyle) r->tStyle->applyTo(g);
                else if (t->defaultTextStyle) t->defaultTextStyle->applyTo(g);
                x += g->stringWidth(piece, false);
            }
            worst = std::max(worst, x - right);
            prev = last;
        }
    }
    return worst;
}

}  // namespace texttest
