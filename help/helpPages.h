#pragma once
// The page builders of the help: each builds the page of its code in the
// help catalogue, lays it out and gives it. Only the page dispatcher calls
// them, through the page directory.
#include "help/hyperPresenter.h"

namespace globBulle {

// The master index and the step index pages (indexPages.cpp).
hyperPresenterRef makeI00();
hyperPresenterRef makeI0_0();
hyperPresenterRef makeI0_1();
hyperPresenterRef makeI0_2();
hyperPresenterRef makeI0_3();
hyperPresenterRef makeI0_4();
hyperPresenterRef makeI0_5();
hyperPresenterRef makeI0_6();
hyperPresenterRef makeI0_7();

}  // namespace globBulle
