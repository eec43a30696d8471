#pragma once
// The page builders of the help: each builds the page of its code in the
// help catalogue, lays it out and gives it. Only the page dispatcher calls
// them, through the page directory.
#include <string>

#include "help/hyperPresenter.h"

namespace globBulle {

// The index pages, built from their table (indexPages.cpp): the master
// index, the step indexes, the topic indexes ("IG-1" to "IG-3", "IL-1",
// "IL-2", "IS-1") and the root of the sheets' index ("PI-0"); nullptr for
// another code.
hyperPresenterRef makeIndexPage(const std::string& code);

// The writing process (processPages.cpp).
hyperPresenterRef makeC0_01();
hyperPresenterRef makeC0_02();
hyperPresenterRef makeC0_03();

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

// The genre sheets (genrePages.cpp).
hyperPresenterRef makeC1_10();
hyperPresenterRef makeC1_11();
hyperPresenterRef makeC1_12();
hyperPresenterRef makeC1_13();
hyperPresenterRef makeC1_14();
hyperPresenterRef makeC1_15();
hyperPresenterRef makeC1_16();
hyperPresenterRef makeC1_17();
hyperPresenterRef makeC1_18();
hyperPresenterRef makeC1_19();
hyperPresenterRef makeC1_20();
hyperPresenterRef makeC1_21();
hyperPresenterRef makeC1_22();
hyperPresenterRef makeC1_23();

// The characters and the plan of the story (planningMorePages.cpp).
hyperPresenterRef makeC1_24();
hyperPresenterRef makeC1_25();
hyperPresenterRef makeC1_27();
hyperPresenterRef makeC1_28();

// The drafting advice (draftingPages.cpp).
hyperPresenterRef makeC2_01();
hyperPresenterRef makeC2_02();
hyperPresenterRef makeC2_03();
hyperPresenterRef makeC2_04();
hyperPresenterRef makeC2_05();
hyperPresenterRef makeC2_06();
hyperPresenterRef makeC2_07();
hyperPresenterRef makeC2_08();
hyperPresenterRef makeC2_09();
hyperPresenterRef makeC2_10();
hyperPresenterRef makeC2_11();

// The revising advice (revisingPages.cpp).
hyperPresenterRef makeC3_01();
hyperPresenterRef makeC3_02();
hyperPresenterRef makeC3_03();
hyperPresenterRef makeC3_04();
hyperPresenterRef makeC3_05();
hyperPresenterRef makeC3_06();
hyperPresenterRef makeC3_07();
hyperPresenterRef makeC3_08();

// The correcting advice (correctingPages.cpp).
hyperPresenterRef makeC4_01();
hyperPresenterRef makeC4_02();
hyperPresenterRef makeC4_03();
hyperPresenterRef makeC4_04();

// The publishing and evaluating advice (publishingPages.cpp).
hyperPresenterRef makeC5_01();
hyperPresenterRef makeC5_02();
hyperPresenterRef makeC5_03();
hyperPresenterRef makeC6_01();
hyperPresenterRef makeC6_02();

// The categories of the index of the printable sheets (pdfIndexPages.cpp).
hyperPresenterRef makePI_1();
hyperPresenterRef makePI_2();
hyperPresenterRef makePI_3();

}  // namespace globBulle
