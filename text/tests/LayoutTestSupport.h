#pragma once
// Test helpers of the text layout: laid-out texts built from paragraphs of
// runs, the lines of a paragraph as texts, and a surface that records shapes.
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "platform/base/Strings.h"
#include "text/layout/textPresenter.h"

namespace texttest {

// Records fills and cropped strings; everything is in view.
class RecordingSurface : public FakeSurface {
public:
    struct Fill {
        double x, y, w, h;
        bool oval;
        plat::Color colour;
    };
    std::vector<Fill> fills;
    bool inView(double, double, double, double) const override { return true; }
    void fillRect(double x, double y, double w, double h, bool oval) override {
        fills.push_back({x, y, w, h, oval, colour});
    }
    void drawStringCropped(const std::string& text, double x, double y, double w, double) override {
        drawn.push_back("crop:" + text + "@" + plat::Str(x) + "," + plat::Str(y) + "/" + plat::Str(w));
    }
};

// A laid-out text of the given paragraphs at a width, wrapped when width > 0.
inline textPresenterRef layText(const std::vector<ParagDesc>& paras, double width, bool wrap = true) {
    textPresenterRef t = textPresenter::make();
    for (const ParagDesc& ps : paras) {
        int i = t->addPrep(ps.style);
        for (const RunDesc& r : ps.runs) t->addQuickStr(i, r.text, r.style);
    }
    t->setWrapAndWidth(width, wrap);
    t->recalcAfter(false);
    return t;
}

// Plain paragraphs, one run each, no styles.
inline textPresenterRef layPlain(const std::vector<std::string>& paras, double width, bool wrap = true) {
    std::vector<ParagDesc> entries;
    for (const std::string& p : paras) entries.push_back({{{p, nullptr}}, nullptr});
    return layText(entries, width, wrap);
}

inline paragPresenterRef layoutOf(const textPresenterRef& t, size_t i) {
    return textPresenter::presenterOf(*t->chops[i]);
}

// The texts of the lines of paragraph i, segments of a line joined by "+".
inline std::vector<std::string> lineTexts(const textPresenterRef& t, size_t i) {
    paragPresenterRef pp = layoutOf(t, i);
    std::vector<std::string> out;
    int32_t prev = -1;
    for (int32_t last : pp->lnWRAP) {
        std::string line;
        for (int32_t k = prev + 1; k <= last; ++k) {
            if (k > prev + 1) line += "+";
            const textStringRef& r = t->chops[i]->tString[size_t(pp->segTS[size_t(k)])];
            line += plat::Mid(r->tData, pp->segAT[size_t(k)], pp->segLON[size_t(k)]);
        }
        out.push_back(line);
        prev = last;
    }
    return out;
}

}  // namespace texttest
