/*
 * Runs the product's constant initialisers one after another; initGlobDrel comes first because the
 * notes and the plan copy the story font it chooses.
 */
#include "product/productConstants.h"

#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"

namespace globDrel {

void initProductConstants() {
    initGlobDrel();
    globNotes::initGlobNotes();
    globElastikers::initGlobElastickers();
    globPlan::initGlobPlan();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    initGlobDrelStyles();
}

}  // namespace globDrel
