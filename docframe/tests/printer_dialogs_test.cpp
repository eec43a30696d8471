// The printer dialogs of the file utilities: the asking canvas sleeps while
// the dialog is up, and is awake again before the answer is acted on, also
// when the dialog fails.
#include <gtest/gtest.h>

#include <stdexcept>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiTimer.h"
#include "docframe/printerDialogs.h"
#include "platform/gfx/Graphics.h"
#include "platform/print/PrintDialogs.h"
#include "testkit/PrinterDouble.h"

namespace {

struct Restore {
    ~Restore() {
        plat::setPageSetupHandler(&plat::testing::answerPageSetup);
        plat::setPrintDialogHandler(&plat::testing::answerPrintDialog);
    }
};

TEST(PrinterDialogs, TheCanvasSleepsWhileTheDialogIsUp) {
    Restore restore;
    uiCanvasRef canvas = uiCanvas::make();
    uiEventRef ev = uiEvent::make(canvas.get());
    struct Case {
        const char* what;
        bool answer;
        bool raise;
    };
    const Case cases[] = {{"confirmed", true, false}, {"cancelled", false, false}, {"failing", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> asleep;
        auto look = [&] {
            asleep.push_back(canvas->havingBadDreams && !canvas->beacon->Enabled());
            if (c.raise) throw std::runtime_error("no printer");
        };
        plat::setPageSetupHandler([&](plat::PrinterSetup&) {
            look();
            return c.answer;
        });
        plat::setPrintDialogHandler([&](plat::PrinterSetup&) {
            look();
            return plat::PrintJobRef();
        });
        plat::PrinterSetup setup;
        if (c.raise) {
            EXPECT_THROW(fileUtils::printerPageSetupDiabox(ev, setup), std::runtime_error);
            EXPECT_THROW(fileUtils::printerOpenDiabox(ev, setup), std::runtime_error);
        } else {
            EXPECT_EQ(fileUtils::printerPageSetupDiabox(ev, setup), c.answer);
            EXPECT_EQ(fileUtils::printerOpenDiabox(ev, setup), nullptr);
        }
        EXPECT_EQ(asleep, (std::vector<bool>{true, true}));
        EXPECT_FALSE(canvas->havingBadDreams);
        EXPECT_TRUE(canvas->beacon->Enabled());
    }
    // No event, or an event of no canvas: the dialog all the same.
    int shown = 0;
    plat::setPageSetupHandler([&](plat::PrinterSetup&) { return ++shown > 0; });
    plat::PrinterSetup setup;
    EXPECT_TRUE(fileUtils::printerPageSetupDiabox(nullptr, setup));
    EXPECT_TRUE(fileUtils::printerPageSetupDiabox(uiEvent::make(nullptr), setup));
    EXPECT_EQ(shown, 2);
}

}  // namespace
