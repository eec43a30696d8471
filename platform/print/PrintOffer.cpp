#include "platform/print/PrintOffer.h"

#include <algorithm>

#include "platform/print/PaperCheck.h"

namespace plat {

namespace {

// The offer of the print dialog now showing.
int32_t& offered() {
    static int32_t last = PrintRange::kLastPage;
    return last;
}

PrintOffer& offer() {
    static PrintOffer current;
    return current;
}

}  // namespace

namespace detail {

OfferScope::OfferScope(int32_t last, const PrintOffer& given) : before_(offered()), offerBefore_(offer()) {
    offered() = last;
    offer() = given;
    offer().pageCount = last;
}

OfferScope::~OfferScope() {
    offered() = before_;
    offer() = offerBefore_;
}

}  // namespace detail

int32_t offeredLastPage() { return offered(); }

const PrintOffer& offeredPrint() { return offer(); }

void limitChoices(PrintChoices& choices, const PrintOffer& offer, const PrinterSetup& setup) {
    // The dialog's copy field runs from 1 to 999.
    choices.copies = std::clamp(choices.copies, 1, 999);
    if (choices.printer.empty()) {
        choices.duplex = Duplex::None;
        choices.pageSet = PageSet::All;
        choices.pagesPerSheet = 1;
    } else if (offer.duplex) {
        choices.duplex = *offer.duplex;
    }
    // A print of its own two-sided printing goes by whole sheets: odd or
    // even pages would leave faces without their backs.
    if (offer.duplex && *offer.duplex != Duplex::None) choices.pageSet = PageSet::All;
    if (!offer.pagesPerSheet || choices.pagesPerSheet < 1) choices.pagesPerSheet = 1;
    choices.paperTaken = printerTakesPaper(choices.printer, setup);
}

}  // namespace plat
