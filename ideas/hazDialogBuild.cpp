/*
 * Builds a dialog from plain tables: bank entries become buttons bound to the shared decks, then
 * section entries become headings attached to those buttons.
 */
#include "ideas/hazDialogBuild.h"

#include "docframe/appLibrary.h"
#include "ideas/globDrelHazard.h"
#include "ideas/hazBucketShow.h"

namespace hazDialogBuild {

hazDialogRef make(hazardable* master, const std::vector<ideaBankEntry>& banks,
                  const std::vector<ideaSectionEntry>& sections) {
    auto dialog = hazDialog::make(master);
    // Holds the banks without the row breaks, and firstBank counts the same way: for A, break, B,
    // the index 1 means B, though B is third in choices.
    std::vector<hazBucketRef> made;
    for (const auto& entry : banks) {
        if (entry.rowBreak) {
            dialog->addBlindly(nullptr);
            continue;
        }
        // The deck is shared with hazMachine, not copied, so its hats carry on from one dialog to
        // the next.
        const hazDeckRef deck = entry.deck >= 0 && size_t(entry.deck) < globDrel::hazMachine.size()
                                    ? globDrel::hazMachine[size_t(entry.deck)]
                                    : nullptr;
        const auto back = kiv::getAppBmpPicture(entry.cardBack);
        hazBucketRef bank;
        switch (entry.kind) {
            case ideaBankEntry::TextOnly:
                bank = std::make_shared<hazBucketShowTextOnly>(entry.viewNumber, entry.fieldTag, entry.name, deck, back,
                                                               entry.paragraphLayout);
                break;
            case ideaBankEntry::Record:
                bank = std::make_shared<hazBucketShowRecord>(entry.viewNumber, entry.fieldTag, entry.name, deck, back,
                                                             entry.paragraphLayout);
                break;
            case ideaBankEntry::TextAndPicture:
                bank = std::make_shared<hazBucketShowTextAndPic>(entry.viewNumber, entry.fieldTag, entry.name, deck,
                                                                 back, entry.qty, entry.styleMode, entry.scaleImage);
                break;
        }
        dialog->addBlindly(bank);
        // Added even when the kind matched no case and bank is null, so that later indexes still
        // fit.
        made.push_back(bank);
    }
    for (const auto& s : sections) {
        // A heading whose bank index is out of range is dropped.
        if (s.firstBank < 0 || size_t(s.firstBank) >= made.size()) continue;
        dialog->decor.push_back(std::make_shared<hazBucketSection>(s.heading, made[size_t(s.firstBank)], s.offset));
    }
    return dialog;
}

}  // namespace hazDialogBuild
