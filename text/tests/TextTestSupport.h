#pragma once
// Test helpers of the text model: a drawing surface with fixed-width
// characters, a capture of the trace log, and compact descriptions of texts.
#include <map>
#include <string>
#include <vector>

#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/model/textObj.h"
#include "text/model/textUtils.h"

namespace texttest {

// Every character is 10 wide unless listed in `widths`; a leading form feed
// is not measured. Height 12 and ascent 9 at any size. Records what it is told.
class FakeSurface : public bGraphics {
public:
    std::map<uint32_t, double> widths;
    std::string font;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    plat::Color colour;
    std::vector<std::string> drawn;
    int measures = 0;

    void setTextFont(const std::string& name) override { font = name; }
    void setTextSize(double s) override { size = s; }
    void setBold(bool v) override { bold = v; }
    void setItalic(bool v) override { italic = v; }
    void setUnderline(bool v) override { underline = v; }
    void setForeColor(plat::Color c) override { colour = c; }
    double stringWidth(const std::string& text, bool = false) override {
        ++measures;
        std::string t = (!text.empty() && text[0] == '\f') ? text.substr(1) : text;
        double w = 0;
        for (uint32_t cp : plat::ToCodepoints(t)) {
            auto it = widths.find(cp);
            w += it == widths.end() ? 10.0 : it->second;
        }
        return w;
    }
    double textHeight() const override { return 12; }
    double textAscent() const override { return 9; }
    void drawString(const std::string& text, double x, double y, double) override {
        drawn.push_back(text + "@" + plat::Str(x) + "," + plat::Str(y));
    }
};

// Collects the trace lines written while it lives.
class TraceCapture : public trace::ListSink {
public:
    std::vector<std::string> rows;
    TraceCapture() {
        previous_ = trace::putplace;
        trace::putplace = this;
        trace::PUTTRACEOFF = false;
    }
    ~TraceCapture() override { trace::putplace = previous_; }
    void AddRow(const std::string& text) override { rows.push_back(text); }
    int ListCount() const override { return int(rows.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 0; }

private:
    trace::ListSink* previous_;
};

// "ab|cd": the paragraphs' texts joined by "|".
inline std::string shape(const textObjRef& t) { return t->xtractData("|"); }

// "[ab][c]|[d]": each paragraph's runs in brackets.
inline std::string runs(const textObjRef& t) {
    std::string s;
    for (size_t i = 0; i < t->chops.size(); ++i) {
        if (i) s += "|";
        for (const textStringRef& r : t->chops[i]->tString) s += "[" + r->tData + "]";
    }
    return s;
}

inline std::string runs(const paragObjRef& p) {
    std::string s;
    for (const textStringRef& r : p->tString) s += "[" + r->tData + "]";
    return s;
}

// A text from paragraphs of runs: {{"ab", A}, {"c", B}} per paragraph, each
// paragraph with its style.
struct RunDesc {
    std::string text;
    textStyleRef style;
};
struct ParagDesc {
    std::vector<RunDesc> runs;
    paragStyleRef style;
};
inline textObjRef build(const std::vector<ParagDesc>& paras) {
    textObjRef t = textObj::make();
    for (const ParagDesc& ps : paras) {
        int i = t->addPrep(ps.style);
        for (const RunDesc& r : ps.runs) t->addQuickStr(i, r.text, r.style);
    }
    return t;
}

inline textStyleRef charStyle(const std::string& font, int size = 14, bool bold = false) {
    textStyleRef s = textStyle::make();
    s->tFont = font;
    s->tSize = size;
    s->tBold = bold;
    return s;
}

inline paragStyleRef parStyle(const std::string& name) {
    paragStyleRef s = paragStyle::make();
    s->name = name;
    return s;
}

// Installs a fake measuring surface for the test's lifetime.
class FakeMeasuring {
public:
    std::shared_ptr<FakeSurface> surface = std::make_shared<FakeSurface>();
    FakeMeasuring() : previous_(textUtils::PRIVbGraphics) { textUtils::PRIVbGraphics = surface; }
    ~FakeMeasuring() { textUtils::PRIVbGraphics = previous_; }

private:
    bGraphicsRef previous_;
};

}  // namespace texttest
