// Prints one page of the placeholder view of zone number 3 to a PDF file,
// through the real page loop, header and footer, with the page setup and
// print dialogs answered in the user's place.
// Usage: docframe_print_demo out.pdf [language: 0 English, 1 French] [setup string]
#include <cstdlib>
#include <iostream>
#include <map>

#include "canvas/uiCanvas.h"
#include "docframe/drelDummy.h"
#include "docframe/kivDocument.h"
#include "docframe/theTools.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gfx/Graphics.h"
#include "platform/print/PrintDialogs.h"
#include "store/textHook.h"
#include "store/storeValues.h"

namespace {

// A document whose view holds four boxes at fixed places, so that the printed page does not depend
// on the random ones.
class DemoDocument : public kivDocument {
public:
    void linkStuff() override {
        view = drelDummyView::make();
        view->setPID(3);
        view->setNameOfView("Zone 3");
        // Box centres, symmetric about the origin. A box is 70 by 50, so the one at (60, 60)
        // reaches x = 95 and y = 85, inside the view's bounds of 100 each way.
        const int32_t places[4][2] = {{-60, -60}, {60, -60}, {-60, 60}, {60, 60}};
        for (int32_t i = 0; i < 4; ++i) view->content->getObj(i)->moveTo(places[i][0], places[i][1]);
    }
    drelDummyViewRef view;
};

// Read by both text hooks at each call; main sets it from the command line.
int language = 0;

// Stands in for the application's text table. A key without an entry comes back unchanged, and any
// language other than 0 takes the second text.
std::string text(const std::string& key) {
    static const std::map<std::string, std::pair<std::string, std::string>> texts = {
        {"prZon", {" Environment: ", " Environnement : "}},
        {"prPg", {"Page ", "Page "}},
        {"prOf", {" of ", " de "}},
        {"printSign", {"Jux! Writing  -  example.org", "Jux! Durizi  -  example.org"}},
        {"tplTit", {"TITLE", "TITRE"}},
        {"tplNom", {"NAME", "NOM"}},
        {"Untitled-", {"Untitled-", "Sans titre "}},
    };
    auto it = texts.find(key);
    if (it == texts.end()) return key;
    return language == 0 ? it->second.first : it->second.second;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: docframe_print_demo out.pdf [language] [setup string]\n";
        return 2;
    }
    plat::Application app(argc, argv);
    const std::string out = argv[1];
    // A word that is not a number gives 0, hence English.
    language = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::string setupString =
        argc > 3 ? argv[3] : "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300";
    // The hooks, value types and tools are set up before the document is made, so they are in
    // place for whatever its construction and printing ask of them.
    fileUtils::textHook = text;
    fileUtils::languageHook = [] { return language; };
    mathAndGraphics::initMath();
    storeValues::registerAll();
    theTools::initTheTools();
    // Both handlers refer to locals of main, setupString and out, which stay alive through the
    // print call below.
    plat::setPageSetupHandler([&](plat::PrinterSetup& s) { return s.setSetupString(setupString); });
    plat::setPrintDialogHandler(
        [&](plat::PrinterSetup& s) { return plat::PrintJob::toFile(out, s); });

    auto doc = kivDocument::makeNew<DemoDocument>(1);
    uiCanvasRef canvas = doc->theCanvas();
    canvas->theDocument = doc->view;
    // Printing is called directly; the application's event loop is not entered.
    doc->view->print(canvas->eventDraw);
    canvas->theDocument = nullptr;
    return 0;
}
