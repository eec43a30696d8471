#pragma once
// The undo record of an elasticker taken off its words or stuck on others:
// the position it stood at before the step and the one after (0: out of the
// text, waiting to be stuck). A pick-up is such a step (to 0); the click that
// sticks the picked-up elasticker completes that same step, so one undo puts
// the elasticker back on the words it covered and one redo moves it again.
#include <cstdint>
#include <memory>

#include "docframe/undoKIV.h"
#include "manuscript/drelElasticker.h"

class undoElasMove;
using undoElasMoveRef = std::shared_ptr<undoElasMove>;

class undoElasMove : public undoKIV {
public:
    using undoKIV::undoKIV;
    static undoElasMoveRef make(const undoABLERef& responder) { return std::make_shared<undoElasMove>(responder); }

    drelElastickerRef elasticker;
    int32_t from = 0;
    int32_t to = 0;
};
