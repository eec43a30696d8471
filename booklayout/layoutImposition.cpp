// The imposition of the book layout view: the pages on printed sheets (one
// a sheet, two a sheet, or two-sided in folded-booklet order), the cover
// sheets and the summary line.
#include "booklayout/drelLayoutView.h"
#include "docframe/kivDocuments.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"
#include "story/drelDocument.h"

void drelLayoutView::P03_sheetsArrange(const uiEventRef& ev) {
    plat::require(infoLayout);
    const int32_t N = pagesCount() + 1;
    const int32_t last = N - 1;
    sheets.clear();
    if (infoLayout->pagesBySheet != 2) {
        for (int32_t i = 0; i < N; ++i) {
            sheets.push_back(layoutSheet::make(i, -1));
            ddUtils::yieldNow();
        }
    } else if (!infoLayout->rectoVerso) {
        const int32_t S = N / 2 + N % 2;
        trace::put(std::to_string(S) + "  reste:" + std::to_string(N % 2) + "  totA:" + std::to_string(N));
        for (int32_t j = 0; j < S; ++j) {
            sheets.push_back(layoutSheet::make(2 * j, 2 * j + 1 <= last ? 2 * j + 1 : -1));
            ddUtils::yieldNow();
        }
    } else {
        // Groups of four: A = [p+3 | p] on one face, B = [p+1 | p+2] on the other.
        for (int32_t p = 0; p <= last; p += 4) {
            int32_t r = p;
            auto A = layoutSheet::make();
            sheets.push_back(A);
            A->page[1] = r++;
            if (r <= last) {
                auto B = layoutSheet::make();
                sheets.push_back(B);
                B->page[0] = r++;
                if (r <= last) B->page[1] = r++;
                if (r <= last) A->page[0] = r++;
            }
            ddUtils::yieldNow();
        }
    }
    P04_coversArrange(ev);
}

void drelLayoutView::P04_coversArrange(const uiEventRef& ev) {
    plat::require(infoLayout);
    coverSourceABLERef source = coverSourceOfEvent ? coverSourceOfEvent(ev) : nullptr;
    if (!source && (infoLayout->withCover || infoLayout->withBack)) {
        auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
        source = coverSourceOf(story);  // raises without a story document
    }
    if (infoLayout->withCover) {
        if (!coverFront) coverFront = layoutCover::make();
        coverFront->prepareRect(infoLayout, source);
    } else {
        coverFront = nullptr;
    }
    if (infoLayout->withBack) {
        if (!coverBack) coverBack = layoutBack::make();
        coverBack->prepareRect(infoLayout, source);
    } else {
        coverBack = nullptr;
    }
    coverSheet = {nullptr, nullptr};
    int32_t coverPages = 0, coverSheets = 0;
    const int32_t front = infoLayout->withCover ? 1 : 0, back = infoLayout->withBack ? 1 : 0;
    if (infoLayout->pagesBySheet == 2) {
        if (front || back) {
            coverSheet[0] = layoutSheet::make(back, front);
            coverPages = front + back;
            coverSheets = 1;
        }
    } else {
        if (front) coverSheet[0] = layoutSheet::make(-1, 1);
        if (back) coverSheet[1] = layoutSheet::make(1, -1);
        coverPages = coverSheets = front + back;
    }
    const int32_t P = pagesCount() + coverPages;
    // The sheets of paper the print takes, as a teacher counts them: on
    // two-sided paper the page sheets' faces go two to a piece of paper; a
    // cover sheet takes a piece of its own, its back blank.
    const int32_t faces = int32_t(sheets.size());
    const int32_t S = (infoLayout->rectoVerso ? (faces + 1) / 2 : faces) - 1 + coverSheets;
    // The plural as each edition writes it: English "0 pages", French "0 page".
    auto plural = [](int32_t count) { return count > 1 || (count == 0 && globDrel::theApplicationLanguage == 0) ? "s" : ""; };
    information = globDrel::MU("LAYtot") + std::to_string(P + 1) + globDrel::MU("pg") + plural(P + 1) + ", " +
                  std::to_string(S + 1) + globDrel::MU("sh") + plural(S + 1);
}
