// The card sheet view: its name for exports, its plain-text export, the
// import of another story's cards and the relabelling of its fields in
// another language.
#include "canvas/ui.h"
#include "cards/drelLiDBView.h"
#include "cards/kivFldText.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocuments.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "platform/gui/Window.h"
#include "product/globDrelTexts.h"
#include "product/globDrelWait.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"
#include "text/model/textUtils.h"

// Fits a text of several lines into a tab-separated export: each break becomes an end of line plus
// a tab, which keeps the following lines out of the first column. "a\r\nb" gives "a", one end of
// line, a tab and "b".
std::string drelLiDBView::exportCell(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            // The second half of a \r\n pair is skipped; otherwise one break would count as two.
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += plat::EndOfLine;
            out += '\t';
        } else {
            out += c;
        }
    }
    return out;
}

std::string drelLiDBView::nameOfView() const {
    std::string name = nameOfViewPro;
    if (!currentRecord) return name;
    // On a card page the plural name loses its last letter and gains the card's number from 1:
    // "Cards" at index 2 gives "Card 3". Only one letter is removed, and a name with another
    // ending is kept whole.
    if (!name.empty() && (name.back() == 's' || name.back() == 'x')) name.pop_back();
    return name + " " + plat::Str(int64_t(currentRecIndex + 1));
}

std::string drelLiDBView::exportAsTXT(const uiEventRef& ev) {
    std::string text = makeExportTXTHeader(ev);
    ui::progressRun(-1);
    if (!currentRecord) {
        // The index is exported as a table with one column per entry of cols. heads may be
        // shorter; the surplus columns then get an empty heading and empty cells, so the rows stay
        // aligned.
        const size_t columns = cols->size();
        for (size_t i = 0; i < columns; ++i) {
            text += (i < heads->size() ? (*heads)[i] : std::string()) + "\t";
            ddUtils::yield();
        }
        text += plat::EndOfLine;
        for (int32_t k = 0; k <= stack->content->uBound(); ++k) {
            auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(k));
            if (!card) continue;
            // Cells are matched by heading text, not by position, so the order of the fields
            // within a card does not matter.
            for (size_t i = 0; i < columns; ++i) {
                // A card without a field for the column gives an empty cell.
                kivFieldRef f = i < heads->size() ? card->findField((*heads)[i]) : nullptr;
                if (f) text += exportCell(f->value());
                text += "\t";
                ddUtils::yield();
            }
            text += plat::EndOfLine;
            ddUtils::yield();
        }
    } else {
        // A single card is exported as one label and value pair per text field; fields of other
        // types are passed over.
        for (int32_t k = 0; k <= currentRecord->content->uBound(); ++k) {
            auto f = std::dynamic_pointer_cast<kivFldText>(currentRecord->content->getBlindly(k));
            if (f) text += f->label() + "\t" + exportCell(f->value()) + plat::EndOfLine;
            ddUtils::yield();
        }
    }
    ui::progressRun(-1);
    return globDrel::convertEncondingAuto(text);
}

// Marks as changed the document whose depot is the very store this sheet lives in. The search
// stops at the first such window; without a store or a match nothing is marked.
void drelLiDBView::storyChanged() {
    ddDepotRef store = privID ? privID->dd() : nullptr;
    if (!store) return;
    for (plat::Window* w : plat::Window::frontToBack()) {
        kivDocumentRef doc = kiv::documentOfWindow(w);
        if (doc && doc->depot == store) {
            doc->changedWithoutUndo();
            return;
        }
    }
}

void drelLiDBView::importStuff(const ddStuffRef& other) {
    if (!other) return;
    ddIDRef id = other->at("LiDB-ID").objectAs<ddID>();
    if (!id) return;
    trace::put(nameOfView() + ".import() --> Stack contient " + plat::Str(int64_t(stack->content->uBound() + 1)) +
               " items.");
    // The other story's cards are loaded into a temporary stack that is never shown and ends with
    // this method.
    auto props = ddStuff::make();
    props->setGather(id);
    auto source = kivStack::make();
    source->active();
    source->pSTUFF(props);
    bool added = false;
    for (int32_t k = 0; k <= source->content->uBound(); ++k) {
        auto card = std::dynamic_pointer_cast<kivRecord>(source->content->getBlindly(k));
        if (card) {
            // The copy is cleaned, not the loaded card. The static cast holds because the clone is
            // made from an object already known to be a card.
            auto copy = std::static_pointer_cast<kivRecord>(card->clone());
            // An older story's texts may hold control characters that no
            // text shows: the imported card leaves them out.
            for (int32_t i = 0; i <= copy->content->uBound(); ++i) {
                auto field = std::dynamic_pointer_cast<kivFldText>(copy->content->getBlindly(i));
                if (!field) continue;
                const std::string value = field->value(), clean = textUtils::withoutControlCharacters(value);
                // Only a text that really changes is written back; the others keep their stored
                // value untouched.
                if (clean != value) field->setValue(clean);
            }
            appendCard(copy);
            added = true;
        }
        ddUtils::yield();
    }
    stack->setContainer(nullptr);
    needDecoration = true;
    if (added) storyChanged();
}

// A stored tag wins over the visible label. Only without one is the label looked up among the
// texts of fromLanguage.
std::string drelLiDBView::labelKey(const kivFieldRef& field, int32_t fromLanguage) {
    if (field->myTag && !field->myTag->text.empty()) return field->tagKey();
    return field->tagOfLabel(fromLanguage);
}

void drelLiDBView::translateContent(int32_t fromLanguage, int32_t toLanguage) {
    bool changed = false;
    for (int32_t k = 0; k <= stack->content->uBound(); ++k) {
        auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(k));
        if (!card) continue;
        for (int32_t i = 0; i <= card->content->uBound(); ++i) {
            auto field = std::dynamic_pointer_cast<kivField>(card->content->getBlindly(i));
            if (!field || !field->myTag) continue;
            const std::string key = labelKey(field, fromLanguage);
            // A label found in the table keeps its key as its tag; a tag
            // already there stays as it is stored.
            if (field->myTag->text.empty() && !key.empty()) {
                field->myTag->text = key;
                changed = true;
            }
            const std::string& text = globDrel::MU(key, toLanguage);
            // An empty text leaves the label as it is, so labels without a translation survive. An
            // identical one is not written, so a pass that alters nothing does not mark the story
            // as changed.
            if (!text.empty() && field->myLabel && text != field->label()) {
                field->myLabel->changeSrcData(text);
                changed = true;
            }
            ddUtils::yield();
        }
        ddUtils::yield();
    }
    needDecoration = true;
    if (changed) storyChanged();
}
