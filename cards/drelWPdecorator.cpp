/*
 * Sorts the schedule's cards into six bands by the number at the start of their sort field,
 * emptying the bands on each pass and refilling them in list order.
 */
#include "cards/drelWPdecorator.h"

#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

drelWPdecorator::drelWPdecorator(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                                 const intListRef& widths, int32_t flexible, const std::string& sortField)
    : drelDecoratorColumn(view, room, heads, widths, flexible, sortField) {
    LiDBcolorPaletteRef p = view ? view->palette() : masterPal;
    // Slot 0 stays null so that a stage number is its own index.
    steps.assign(7, nullptr);
    for (int32_t k = 1; k <= 6; ++k)
        steps[size_t(k)] = std::make_shared<drelWPstep>(k, globDrel::MU("WP" + plat::Str(int64_t(k))), p);
}

void drelWPdecorator::arrangeClasser(const kivListRef& list) {
    for (int32_t k = 1; k <= 6; ++k) {
        steps[size_t(k)]->empty();
        ddUtils::yield();
    }
    // The bands are already cleared here, so a null list leaves them empty instead of keeping the
    // old tasks.
    if (!list) return;
    for (int32_t i = 0; i <= list->uBound(); ++i) {
        if (auto card = std::dynamic_pointer_cast<kivRecord>(list->getBlindly(i))) {
            // The whole part of the number the stage text begins with; 0 for none.
            const int32_t n = plat::toInt32(plat::Val(card->value(headerSorted)));
            if (n >= 1 && n <= 6) steps[size_t(n)]->append(card);
        }
        ddUtils::yield();
    }
}
