/*
 * Fills, measures, searches and exports one help page by handing nearly all the work to the text
 * presenter it owns. The building calls append paragraphs and runs or store settings.
 * recalcWrapOrWidth then lays the result out, so it must follow them. Loc2Url and exportAsHTML
 * walk the same paragraphs and runs, the first relying on the rectangles that links record when
 * drawn.
 */
#include "help/hyperPresenter.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "text/model/textUtils.h"

hyperPresenter::hyperPresenter() : txtPres(textPresenter::make()) {}

paragObj& hyperPresenter::paragraphAt(int32_t index) const {
    plat::require(txtPres);
    // The sign is tested before the cast, because -1, which addPrep gives without a page text,
    // would turn into a huge size_t. With three paragraphs, 0 to 2 pass and 3 throws.
    if (index < 0 || size_t(index) >= txtPres->chops.size())
        throw plat::OutOfBoundsException("help page paragraph " + plat::Str(int64_t(index)));
    return *plat::require(txtPres->chops[size_t(index)]);
}

void hyperPresenter::defaultStyle(const paragStyleRef& style, const textStyleRef& charStyle) {
    if (txtPres) txtPres->defaultStyle(style, charStyle, nullptr);
}

void hyperPresenter::setWrap(bool flag) {
    if (txtPres) txtPres->wrap = flag;
}

void hyperPresenter::setWidth(int32_t pixels) {
    if (txtPres) txtPres->width = double(pixels);
}

void hyperPresenter::addQuick(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle) {
    if (txtPres) txtPres->addQuick(text, style, charStyle);
}

int32_t hyperPresenter::addPrep(const paragStyleRef& style) {
    if (!txtPres) return -1;
    return txtPres->addPrep(style);
}

void hyperPresenter::addQuickStr(int32_t index, const std::string& text, const textStyleRef& charStyle) {
    // Called for its check alone: a bad index throws here, before the presenter is touched.
    paragraphAt(index);
    txtPres->addQuickStr(index, text, charStyle);
}

void hyperPresenter::addQuickTxt(int32_t index, const textStringRef& run) {
    plat::require(run);
    paragraphAt(index);
    txtPres->addQuickTxt(index, run);
}

void hyperPresenter::recalcWrapOrWidth() {
    if (txtPres) txtPres->recalcWrapOrWidth();
}

hyperStringRef hyperPresenter::Loc2Url(int32_t x, int32_t y) const {
    if (!txtPres) return nullptr;
    for (const paragObjRef& paragraph : txtPres->chops) {
        if (!paragraph) continue;
        for (const textStringRef& run : paragraph->tString) {
            // Plain runs give a null cast and are passed over.
            auto link = std::dynamic_pointer_cast<hyperString>(run);
            if (link && link->overMe(x, y)) return link;
        }
    }
    return nullptr;
}

std::string hyperPresenter::exportAsHTML(const std::string& linkPrefix) const {
    const size_t count = txtPres ? txtPres->chops.size() : 0;
    trace::put("----[" + pageCode + "].exportAsHTML()  qty parags=" + plat::Str(int64_t(count)));
    if (count == 0) return std::string(" <p class='bulle0000'></p>") + plat::EndOfLine;
    std::string out;
    for (const paragObjRef& paragraph : txtPres->chops) {
        std::string cls = "bulle0000";
        if (paragraph->pStyle) {
            cls.clear();
            // A space would split the class attribute into several classes, so a style named
            // "Titre 1" gives "Titre1".
            for (char c : paragraph->pStyle->name)
                if (c != ' ') cls += c;
            cls = textUtils::escapeHtml(cls);
        }
        out += "<p class='" + cls + "'>";
        for (const textStringRef& run : paragraph->tString) out += plat::require(run)->toHtml(linkPrefix);
        out += "</p>";
        out += plat::EndOfLine;
    }
    return out;
}
