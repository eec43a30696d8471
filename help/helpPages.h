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

// The writing process, the planning guides and the topic indexes (processPages.cpp).
hyperPresenterRef makeC0_01();
hyperPresenterRef makeC0_02();
hyperPresenterRef makeC0_03();
hyperPresenterRef makeIG_1();
hyperPresenterRef makeIG_2();
hyperPresenterRef makeIG_3();
hyperPresenterRef makeIL_1();
hyperPresenterRef makeIL_2();
hyperPresenterRef makeIS_1();

// The planning advice (planningPages.cpp).
hyperPresenterRef makeC1_01();
hyperPresenterRef makeC1_02();
hyperPresenterRef makeC1_03();
hyperPresenterRef makeC1_04();
hyperPresenterRef makeC1_05();
hyperPresenterRef makeC1_06();
hyperPresenterRef makeC1_07();
hyperPresenterRef makeC1_08();
hyperPresenterRef makeC1_09();
hyperPresenterRef makeC1_26();

}  // namespace globBulle
