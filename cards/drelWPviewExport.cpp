// The writing schedule's plain-text export: the column headings, then each
// stage's heading and its tasks, one row a task.
#include "canvas/ui.h"
#include "cards/drelWPdecorator.h"
#include "cards/drelWPstep.h"
#include "cards/drelWPview.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelWait.h"
#include "store/ddUtils.h"

std::string drelWPview::exportAsTXT(const uiEventRef& ev) {
    std::string text = makeExportTXTHeader(ev);
    ui::progressRun(-1);
    const size_t columns = cols->size();
    for (size_t i = 0; i < columns; ++i) {
        text += "\t" + (i < heads->size() ? (*heads)[i] : std::string());
        ddUtils::yield();
    }
    text += plat::EndOfLine;
    if (auto table = std::dynamic_pointer_cast<drelWPdecorator>(decorator)) {
        // The bands as laid out now: a schedule never drawn yet is sorted first.
        if (needDecoration) {
            table->arrange();
            needDecoration = false;
        }
        for (size_t s = 1; s < table->steps.size(); ++s) {
            auto band = std::dynamic_pointer_cast<drelWPstep>(table->steps[s]);
            if (!band) continue;
            text += band->number + "." + band->name + plat::EndOfLine;
            for (int32_t c = 0; c <= band->ubound(); ++c) {
                kivRecordRef card = band->getBlindly(c);
                if (!card) continue;
                for (size_t i = 0; i < columns; ++i) {
                    kivFieldRef f = i < heads->size() ? card->findField((*heads)[i]) : nullptr;
                    text += "\t" + (f ? exportCell(f->value()) : std::string()) + "\t";
                    ddUtils::yield();
                }
                text += plat::EndOfLine;
                ddUtils::yield();
            }
            ddUtils::yield();
        }
    }
    ui::progressRun(-1);
    return globDrel::convertEncondingAuto(text);
}
