/*
 * Turns a text into HTML, one p element per paragraph, each followed by a line end. The paragraph
 * style's name picks the class, with StoryText for a missing or other name, and the runs supply
 * text that is already escaped. An empty text still gives one empty paragraph.
 */
#include <string>

#include "canvas/ui.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

const char* openingTag(const paragObj& p) {
    const std::string name = p.pStyle ? p.pStyle->name : std::string("texte");
    if (name == "chapitre") return "<p class='StoryChap'>";
    if (name == "extrait") return "<p class='StoryExtra'>";
    return "<p class='StoryText'>";
}

}  // namespace

std::string textPresenter::exportAsHTML() {
    const int32_t last = int32_t(chops.size()) - 1;
    // One progress step every 1, 10, 100... paragraphs, a tenth of the text's order.
    int32_t k = last / 10, step = 1;
    // With last = 250, k goes 25, 2, 0 and step ends at 100; with last = 150, k goes 15, 1 and
    // step ends at 10.
    while (k > 1) {
        k /= 10;
        step *= 10;
    }
    trace::put("----TEXTPRESENTER.exportAsHTML()  qty parags=" + plat::Str(last));
    trace::put("    Put A Progress Bullet Each " + plat::Str(step));
    if (last < 0) {
        ui::progressRun(-1);
        return std::string(" <p class='StoryText'></p>") + plat::EndOfLine;
    }
    std::string out;
    int32_t count = 0;
    for (const paragObjRef& p : chops) {
        const paragObj& paragraph = *plat::require(p);
        out += openingTag(paragraph);
        // The empty link prefix keeps underline tags and lets empty runs vanish instead of
        // becoming a non-breaking space.
        out += paragraph.xtractHtml("");
        out += "</p>";
        out += plat::EndOfLine;
        if (++count >= step) {
            ui::progressRun(-1);
            count = 0;
        }
        textUtils::yield();
    }
    return out;
}
