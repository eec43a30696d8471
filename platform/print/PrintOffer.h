#pragma once
// What one print offers in its dialog, the offer of the dialog now showing,
// and the choices it lets the dialog give.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/PrinterSetup.h"

namespace plat {

// What one print offers in its dialog: its pages, the job's name, and the
// choices its pages allow.
struct PrintOffer {
    int32_t pageCount = PrintRange::kLastPage;  // "All" is 1 to this
    std::string jobName;
    // Set: what the range's numbers count, said where the dialog's range
    // begins (in place of its "Pages from").
    std::string rangeLabel;
    // False: one page a sheet whatever the dialog chose (sheets already
    // imposed print at their true size).
    bool pagesPerSheet = true;
    // Set: the print's own two-sided printing, shown and not offered.
    std::optional<Duplex> duplex;
    // Set: the dialog opens on this printer and these choices.
    std::optional<PrintChoices> last;
};

// The last page the print dialog now showing offers (PrintRange::kLastPage
// when none is showing or none was given), and its whole offer; a handler
// reads them.
int32_t offeredLastPage();
const PrintOffer& offeredPrint();

// The choices the dialog can give for the offer: 1 to 999 copies; a PDF file is one-sided,
// all pages, one page a sheet (the dialog disables those choices for a
// file); the offer's own two-sided printing and one page a sheet where it
// says so; paperTaken from the printer.
void limitChoices(PrintChoices& choices, const PrintOffer& offer, const PrinterSetup& setup);

namespace detail {

// The offer of one dialog, for the length of its showing: the one before
// stands again once it goes.
class OfferScope {
public:
    OfferScope(int32_t last, const PrintOffer& given);
    ~OfferScope();
    OfferScope(const OfferScope&) = delete;
    OfferScope& operator=(const OfferScope&) = delete;

private:
    int32_t before_;
    PrintOffer offerBefore_;
};

}  // namespace detail

}  // namespace plat
