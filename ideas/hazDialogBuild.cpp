#include "ideas/hazDialogBuild.h"

#include "canvas/ui.h"
#include "docframe/appLibrary.h"
#include "ideas/globDrelHazard.h"
#include "ideas/hazBucketShow.h"
#include "product/globDrelTexts.h"

namespace hazDialogBuild {

namespace {

hazBankEntry text(int32_t view, const std::string& tag, const char* key, int32_t deck, bool longText) {
    hazBankEntry b;
    b.kind = hazBankEntry::TextOnly;
    b.viewNumber = view;
    b.fieldTag = tag;
    b.name = globDrel::MU(key);
    b.deck = deck;
    b.cardBack = "card4one";
    b.longText = longText;
    return b;
}

hazBankEntry record(int32_t view, const std::string& tag, const char* key, int32_t deck) {
    hazBankEntry b = text(view, tag, key, deck, true);
    b.kind = hazBankEntry::Record;
    return b;
}

hazBankEntry pics(int32_t view, const std::string& tag, const char* key, int32_t deck, const char* back, int32_t qty,
                 int32_t style, bool scale) {
    hazBankEntry b;
    b.kind = hazBankEntry::TextAndPicture;
    b.viewNumber = view;
    b.fieldTag = tag;
    b.name = globDrel::MU(key);
    b.deck = deck;
    b.cardBack = back;
    b.qty = qty;
    b.styleMode = style;
    b.scaleImage = scale;
    return b;
}

hazBankEntry rowBreak() {
    hazBankEntry b;
    b.rowBreak = true;
    return b;
}

}  // namespace

std::vector<hazBankEntry> storyBanks() {
    using globDrel::MU;
    return {text(1, MU("tplTit"), "Haz1-1", 0, false),
            text(1, MU("tplSuj"), "Haz1-2", 1, false),
            text(5, "A", "Haz1-3", 2, true),
            pics(1, MU("tplAbs"), "Haz1-4", 3, "card4five", 5, 2, false),
            pics(1, MU("tplIMA1"), "Haz1-5", 4, "card4cover", 1, 4, true),
            rowBreak(),
            record(31, "P", "Haz2-1", 5),
            record(32, "O", "Haz2-2", 6),
            record(33, "L", "Haz2-3", 7),
            rowBreak(),
            pics(5, "A", "Haz3-1", 8, "card4three", 1, 3, false),
            pics(5, "3", "Haz3-2", 9, "card4five", 3, 2, false),
            pics(5, "3", "Haz3-3", 10, "card4five", 3, 2, false),
            pics(5, "3", "Haz3-4", 11, "card4five", 3, 2, false)};
}

std::vector<hazSectionEntry> storySections() {
    using globDrel::MU;
    return {{MU("HazSECT1"), 0, 0}, {MU("HazSECT2"), 5, 0}, {MU("HazSECT3"), 8, 0}};
}

hazDialogRef make(hazardable* master, const std::vector<hazBankEntry>& banks,
                  const std::vector<hazSectionEntry>& sections) {
    auto dialog = hazDialog::make(master);
    std::vector<hazBucketRef> made;
    ui::progressRun(-1);
    for (const auto& entry : banks) {
        if (entry.rowBreak) {
            dialog->addBlindly(nullptr);
            ui::progressRun(-1);
            continue;
        }
        const hazDeckRef deck = entry.deck >= 0 && size_t(entry.deck) < globDrel::hazMachine.size()
                                    ? globDrel::hazMachine[size_t(entry.deck)]
                                    : nullptr;
        const auto back = kiv::getAppBmpPicture(entry.cardBack);
        hazBucketRef bank;
        switch (entry.kind) {
            case hazBankEntry::TextOnly:
                bank = std::make_shared<hazBucketShowTextOnly>(entry.viewNumber, entry.fieldTag, entry.name, deck, back,
                                                               entry.longText);
                break;
            case hazBankEntry::Record:
                bank = std::make_shared<hazBucketShowRecord>(entry.viewNumber, entry.fieldTag, entry.name, deck, back,
                                                             entry.longText);
                break;
            case hazBankEntry::TextAndPicture:
                bank = std::make_shared<hazBucketShowTextAndPic>(entry.viewNumber, entry.fieldTag, entry.name, deck,
                                                                 back, entry.qty, entry.styleMode, entry.scaleImage);
                break;
        }
        dialog->addBlindly(bank);
        made.push_back(bank);
    }
    ui::progressRun(-1);
    for (const auto& s : sections) {
        if (s.firstBank < 0 || size_t(s.firstBank) >= made.size()) continue;
        dialog->decor.push_back(std::make_shared<hazBucketSection>(s.heading, made[size_t(s.firstBank)], s.offset));
    }
    ui::progressRun(-1);
    return dialog;
}

}  // namespace hazDialogBuild
