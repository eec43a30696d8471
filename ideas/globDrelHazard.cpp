/*
 * Fills the shared idea state in one pass: colours, then the folder, then the decks in their fixed
 * order. A missing folder is traced and leaves hazardFolder empty, but the decks are still built.
 */
#include "ideas/globDrelHazard.h"

#include "canvas/ui.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "product/globDrelTexts.h"

namespace globDrel {

plat::Color theHazardColor;
plat::Color theHazardColorDK;
std::optional<plat::FolderItem> hazardFolder;
std::vector<hazDeckRef> hazMachine;

void initHasardSystem() {
    theHazardColor = mathAndGraphics::HSB(222, 62, 82);
    theHazardColorDK = mathAndGraphics::HSB(222, 80, 20);

    const plat::FolderItem haz = plat::FolderItem::applicationFolder().Child("haz");
    if (haz.Exists() && haz.isFolder()) {
        hazardFolder = haz;
    } else {
        trace::put("ERROR: folder haz/ NOT present!");
        hazardFolder.reset();
    }

    // The tale deck gets its five labels from translated texts, one for each of its five files,
    // while the record decks below are given a "FLD" name for theirs.
    auto taleLabels = hazCard::make();
    for (const char* key : {"HZero", "HZami", "HZene", "HZbut", "HZobs"})
        taleLabels->add(std::string(MU(key)));
    ui::progressRun(-1);

    const std::string tale(MU("hzdf conte"));
    const std::string character(MU("hzdf pers"));
    const std::string place(MU("hzdf lieu"));
    const std::string object(MU("hzdf obje"));
    const std::string word(MU("hzdf mot"));

    auto taleBank = std::make_shared<hazDeck>(tale + "1", tale + "2", tale + "3", tale + "4", tale + "5");
    taleBank->fields = taleLabels;
    ui::progressRun(-1);

    auto one = [](const char* key) {
        hazMachine.push_back(std::make_shared<hazDeck>(std::string(MU(key))));
        ui::progressRun(-1);
    };
    one("hzdf titres");
    one("hzdf sujets");
    one("hzdf debuts");
    // Built before the others but appended fourth, because the place in hazMachine is the bank
    // order.
    hazMachine.push_back(taleBank);
    one("hzdf images");
    for (const auto& base : {character, object, place}) {
        hazMachine.push_back(std::make_shared<hazDeck>(base + "FLD", base));
        ui::progressRun(-1);
    }
    one("hzdf actions");
    for (int k = 1; k <= 3; ++k) {
        hazMachine.push_back(std::make_shared<hazDeck>(word + std::to_string(k), 3));
        // Skipping the last call keeps the total at twelve, one per deck, since one call was
        // already made before the tale deck was built.
        if (k < 3) ui::progressRun(-1);
    }
}

}  // namespace globDrel
