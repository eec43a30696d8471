#pragma once
// The task table of the writing schedule: the tasks in six stage bands,
// stage 1 at the top, each task in the band of the whole number its stage
// field begins with (2.5 counts as 2); a task of no stage 1 to 6 is not shown.
#include <memory>

#include "cards/drelDecoratorColumn.h"
#include "cards/drelWPstep.h"

class drelWPdecorator;
using drelWPdecoratorRef = std::shared_ptr<drelWPdecorator>;

class drelWPdecorator : public drelDecoratorColumn {
public:
    // steps 1 .. 6: the stage bands, named MU("WP1") .. MU("WP6") in the sheet's palette.
    drelWPdecorator(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                    const intListRef& widths, int32_t flexible, const std::string& sortField);
    static drelWPdecoratorRef make(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                                   const intListRef& widths, int32_t flexible, const std::string& sortField) {
        return std::make_shared<drelWPdecorator>(view, room, heads, widths, flexible, sortField);
    }

    void arrangeClasser(const kivListRef& list) override;
    drelWPstepRef stage(int32_t n) const { return std::static_pointer_cast<drelWPstep>(steps[size_t(n)]); }
};
