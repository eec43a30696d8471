// The real print dialog, on an X server of its own, through a private print
// server: what it hands back when a person chooses a printer and choices,
// that the chosen printer keeps the setup's paper, orientation and margins,
// that it opens on the last print's printer and choices, and that for a PDF
// file it gives one-sided, all pages: the answers the tests' double gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/print/PrintDialogs.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/PrintServer.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

namespace {

using plat::Duplex;
using plat::PageSet;

// A person at the print dialog: once it shows, does what act says, then
// presses Print.
class PersonAtTheDialog {
public:
    // The dialog blocks in its own modal event loop, so the person works from timers that fire
    // inside that loop: every 20 ms the poll looks for a visible modal dialog it has not handled
    // yet. The callbacks capture this and whatever act refers to, so the object has to stay alive
    // until the dialog has closed; the tests declare it in the same scope, before the dialog is
    // shown.
    explicit PersonAtTheDialog(std::function<void(QDialog&)> act) : act_(std::move(act)) {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The poll keeps running while the dialog is open. Without the check against seen_,
            // about fifteen more ticks would come during the 300 ms wait below, and each would
            // start act and accept again.
            if (!d || !d->isVisible() || d == seen_) return;
            seen_ = d;
            // Passing d as the context object makes Qt drop the call if the dialog is destroyed
            // before the time is up, so d is valid inside.
            QTimer::singleShot(300, d, [this, d] {
                act_(*d);
                // Accepting in a later turn of the loop lets the events that act queued be handled
                // before the choices are read.
                QTimer::singleShot(200, d, [d] { d->accept(); });
            });
        });
        poll_.start();
    }

private:
    std::function<void(QDialog&)> act_;
    QTimer poll_;
    // Only compared with the active dialog, never dereferenced, so it may still hold the address
    // of a dialog that is gone.
    QDialog* seen_ = nullptr;
};

// The dialog is started from a zero timer inside runHandler, as a program's own handler would
// start it, while this function runs the event loop until the call has returned, for at most 20
// seconds. The job may be null, so callers assert it before they use it.
plat::PrintJobRef showDialog(plat::PrinterSetup& setup, const plat::PrintOffer& offer) {
    plat::PrintJobRef g;
    bool over = false;
    QTimer::singleShot(0, [&] {
        plat::runHandler([&] { g = plat::ShowPrintDialog(setup, offer); });
        over = true;
    });
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so only
    // compile in functions that return void.
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
    return g;
}

// Looks a widget up by its Qt object name anywhere below the dialog. A name that is missing, or
// that belongs to another widget type, records a failure and gives null. W may be a base class
// such as QWidget when only isEnabled or visibility is asked.
template <typename W>
W* child(QDialog& d, const char* name) {
    W* w = d.findChild<W*>(name);
    EXPECT_TRUE(w) << name;
    return w;
}

// The blocks run in order and the first three share one setup, which takes on the printer's
// resolution at the first print. The real dialogs are reached by clearing the handlers, and the
// doubles are put back once the blocks are through.
TEST(RealPrintDialog, ChildMeasuresThePrintDialogThroughAPrivateServer) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ThePrintDialogAnswersAsTheDoubleDoes";
    plat::testing::PrintServer server;
    ASSERT_TRUE(server.ok()) << server.why();
    ASSERT_TRUE(server.addQueue("duplex", "A4"));
    ASSERT_TRUE(server.addQueue("letter", "Letter"));
    // With "duplex" as the default queue, choosing "letter" in the first block is a real change of
    // printer, from A4 to Letter as the default paper.
    ASSERT_TRUE(server.run("lpadmin -d duplex"));
    plat::setPrintDialogHandler({});
    plat::PrinterSetup setup;
    ASSERT_TRUE(setup.setSetupString("jux-print 1;paper=A4;orientation=landscape;margins=20,20,20,20;resolution=72"));
    // The resolution is left out because it is the one part expected to change: 72 goes in, and
    // the printer's own value comes back.
    const std::string confirmed = "jux-print 1;paper=A4;orientation=landscape;margins=20,20,20,20";

    // Another printer, whose default paper is Letter, and every choice.
    std::string pageSets;
    {
        PersonAtTheDialog person([&](QDialog& d) {
            auto* printers = child<QComboBox>(d, "printers");
            printers->setCurrentIndex(printers->findText("letter"));
            child<QSpinBox>(d, "copies")->setValue(2);
            child<QCheckBox>(d, "collate")->setChecked(false);
            child<QCheckBox>(d, "reverse")->setChecked(true);
            child<QRadioButton>(d, "duplexLong")->setChecked(true);
            auto* sets = child<QComboBox>(d, "pageSetCombo");
            // The entry texts are collected for the printed measurement only; the test relies on
            // their order, where index 1 has to mean PageSet::Odd.
            for (int i = 0; i < sets->count(); ++i) pageSets += sets->itemText(i).toStdString() + "|";
            // "Odd Pages" of a range from page 2: pages 3 (not 2 and 4).
            sets->setCurrentIndex(1);
            child<QRadioButton>(d, "printRange")->setChecked(true);
            child<QSpinBox>(d, "to")->setValue(4);
            child<QSpinBox>(d, "from")->setValue(2);
            EXPECT_FALSE(child<QWidget>(d, "pagesRadioButton")->isVisibleTo(&d));
        });
        plat::PrintOffer offer;
        offer.pageCount = 5;
        offer.jobName = "Story - Book";
        plat::PrintJobRef g = showDialog(setup, offer);
        // Stops the test before the next line would go through a null job.
        ASSERT_TRUE(g);
        const plat::PrintChoices& c = g->choices();
        std::printf("measured: printer %s, copies %d, collate %d, reverse %d, duplex %d, page set %d (%s), "
                    "resolution %d, setup %s, page %dx%d\n",
                    c.printer.c_str(), int(c.copies), int(c.collate), int(c.reverse), int(c.duplex), int(c.pageSet),
                    pageSets.c_str(), int(setup.resolution), setup.setupString().c_str(), int(g->page()->Width()),
                    int(g->page()->Height()));
        EXPECT_EQ(c.printer, "letter");
        EXPECT_EQ(c.copies, 2);
        EXPECT_FALSE(c.collate);
        EXPECT_TRUE(c.reverse);
        EXPECT_EQ(c.duplex, Duplex::LongSide);
        EXPECT_EQ(c.pageSet, PageSet::Odd);
        EXPECT_EQ(c.pagesPerSheet, 1);
        EXPECT_TRUE(c.paperTaken);
        // The range and the page set are reported separately: the job still says 2 to 4, although
        // only page 3 is both odd and in the range.
        EXPECT_EQ(g->FirstPage(), 2);
        EXPECT_EQ(g->LastPage(), 4);
        // The confirmed paper, orientation and margins stay, at the
        // printer's resolution the double answers.
        EXPECT_EQ(setup.setupString(), confirmed + ";resolution=" +
                                           std::to_string(plat::testing::kMeasuredPrinterResolution));
        // The page to draw on has to have the width the updated setup gives, so both must use the
        // same resolution.
        EXPECT_EQ(g->page()->Width(), setup.pageWidth());
        g->abandon();
    }

    // It opens on the last print; the print's own two-sided printing is
    // shown and not offered, and so is the page set: such a print goes by
    // whole sheets.
    {
        plat::PrintChoices last;
        last.printer = "letter";
        last.copies = 3;
        last.collate = false;
        last.reverse = true;
        // Even is asked for on purpose: with the offer's own two-sided printing the dialog has to
        // drop it and answer All.
        last.pageSet = PageSet::Even;
        std::string opened, switched, rangeSaid;
        PersonAtTheDialog person([&](QDialog& d) {
            // Seven values joined by spaces: printer, copies, collate, reverse, page set index,
            // then whether the two-sided box and the page set are enabled. The expected "letter 3
            // 0 1 0 0 0" therefore reads: three copies, not collated, reversed, page set at its
            // first entry, both controls off.
            opened = child<QComboBox>(d, "printers")->currentText().toStdString() + " " +
                     std::to_string(child<QSpinBox>(d, "copies")->value()) + " " +
                     std::to_string(child<QCheckBox>(d, "collate")->isChecked()) + " " +
                     std::to_string(child<QCheckBox>(d, "reverse")->isChecked()) + " " +
                     std::to_string(child<QComboBox>(d, "pageSetCombo")->currentIndex()) + " " +
                     std::to_string(child<QWidget>(d, "duplex")->isEnabled()) + " " +
                     std::to_string(child<QComboBox>(d, "pageSetCombo")->isEnabled());
            // The person switches to the other printer and back: the page
            // set stays off, on all pages, and the range says what it counts.
            auto* printers = child<QComboBox>(d, "printers");
            for (const char* name : {"duplex", "letter"}) {
                printers->setCurrentIndex(printers->findText(name));
                // A change of printer can leave work queued in the event loop; a few rounds let it
                // run, so the values read next are the settled ones.
                for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
                // Adds two numbers for each printer, enabled and index, so two printers that both
                // stay off on the first entry give "0 0 0 0 ", with the closing space.
                switched += std::to_string(child<QComboBox>(d, "pageSetCombo")->isEnabled()) + " " +
                            std::to_string(child<QComboBox>(d, "pageSetCombo")->currentIndex()) + " ";
            }
            rangeSaid = child<QRadioButton>(d, "printRange")->text().toStdString();
        });
        plat::PrintOffer offer;
        offer.last = last;
        offer.duplex = Duplex::ShortSide;
        offer.pagesPerSheet = false;
        offer.rangeLabel = "Pages of the book from";
        plat::PrintJobRef g = showDialog(setup, offer);
        ASSERT_TRUE(g);
        std::printf("measured: opened on %s; after switching printers the page set %s\n", opened.c_str(),
                    switched.c_str());
        EXPECT_EQ(opened, "letter 3 0 1 0 0 0");
        EXPECT_EQ(switched, "0 0 0 0 ");
        EXPECT_EQ(rangeSaid, "Pages of the book from");
        EXPECT_EQ(g->choices().printer, "letter");
        EXPECT_EQ(g->choices().copies, 3);
        EXPECT_EQ(g->choices().pageSet, PageSet::All);
        EXPECT_EQ(g->choices().duplex, Duplex::ShortSide);
        g->abandon();
    }

    // A PDF file: two-sided printing and the page set are not offered.
    {
        const std::string file = server.folder() + "/file.pdf";
        std::string offered;
        PersonAtTheDialog person([&](QDialog& d) {
            auto* printers = child<QComboBox>(d, "printers");
            // The last entry of Qt's printer list is the one that prints to a PDF file; its
            // position is used because its text is Qt's own wording.
            printers->setCurrentIndex(printers->count() - 1);
            child<QLineEdit>(d, "filename")->setText(QString::fromStdString(file));
            offered = std::to_string(child<QWidget>(d, "duplexLong")->isEnabled()) + " " +
                      std::to_string(child<QWidget>(d, "pageSetCombo")->isEnabled());
        });
        // The default offer asks for no two-sided printing of its own, unlike the block before, so
        // here it is the choice of a file that turns the controls off.
        plat::PrintJobRef g = showDialog(setup, plat::PrintOffer{});
        ASSERT_TRUE(g);
        // The string has the form "0 0", so the two flags stand at positions 0 and 2.
        std::printf("measured: a PDF file offers two-sided %c, page set %c\n", offered[0], offered[2]);
        EXPECT_EQ(offered, "0 0");
        // A print to a file is told by an empty printer name together with the path in outputFile.
        EXPECT_TRUE(g->choices().printer.empty());
        EXPECT_EQ(g->choices().outputFile, file);
        EXPECT_EQ(g->choices().duplex, Duplex::None);
        EXPECT_EQ(g->choices().pageSet, PageSet::All);
        // The next dialog opens on that file.
        plat::PrintOffer again;
        // The choices are taken over before the job is abandoned.
        again.last = g->choices();
        g->abandon();
        std::string reopened;
        PersonAtTheDialog next([&](QDialog& d) {
            reopened = child<QComboBox>(d, "printers")->currentText().toStdString() + " " +
                       child<QLineEdit>(d, "filename")->text().toStdString();
        });
        plat::PrintJobRef h = showDialog(setup, again);
        ASSERT_TRUE(h);
        std::printf("measured: reopened on %s\n", reopened.c_str());
        EXPECT_NE(reopened.find(file), std::string::npos) << reopened;
        EXPECT_EQ(h->choices().outputFile, file);
        EXPECT_TRUE(h->choices().printer.empty());
        h->abandon();
    }
    // The page setup dialog, with a printer queue as the default printer,
    // shows the story's setup and gives it back as it was.
    {
        plat::setPageSetupHandler({});
        // The paper is Letter while the default queue has A4, so the checks below would show it if
        // the printer's paper replaced the setup's.
        plat::PrinterSetup letter;
        ASSERT_TRUE(letter.setSetupString("jux-print 1;paper=Letter;orientation=landscape;margins=20,20,20,20;resolution=72"));
        std::string shown;
        PersonAtTheDialog person([&](QDialog& d) { shown = child<QComboBox>(d, "pageSizeCombo")->currentText().toStdString(); });
        bool accepted = false, over = false;
        QTimer::singleShot(0, [&] {
            plat::runHandler([&] { accepted = plat::ShowPageSetupDialog(letter); });
            over = true;
        });
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
        std::printf("measured: the page setup shows %s\n", shown.c_str());
        ASSERT_TRUE(accepted);
        EXPECT_NE(shown.find("Letter"), std::string::npos) << shown;
        EXPECT_EQ(letter.setupString(), "jux-print 1;paper=Letter;orientation=landscape;margins=20,20,20,20;resolution=" +
                                            std::to_string(plat::testing::kMeasuredPrinterResolution));
        plat::setPageSetupHandler(&plat::testing::answerPageSetup);
    }
    // Any paper the page setup offers is kept with its size, and the dialog
    // reopens on it: A3, B5, and a size of the person's own.
    {
        plat::setPageSetupHandler({});
        struct Case {
            const char* paper;  // the list's entry
            double widthMm, heightMm;  // for "Custom"
            // The name and the size in whole points, which can differ from the list's text: "B5"
            // is kept as "ISOB5". A size of 200 mm is 200 / 25.4 * 72 = 566.9 points, kept as 567.
            plat::PrinterSetup::Paper kept;
            // Orientation is kept apart from the paper: the last case is landscape and still
            // expects A3 as 842 by 1191, not turned round.
            bool landscape = false;
        };
        const Case cases[] = {
            {"A3", 0, 0, {"A3", 842, 1191}},
            {"B5", 0, 0, {"ISOB5", 499, 709}},
            {"Custom", 200, 200, {"Custom", 567, 567}},
            {"A3", 0, 0, {"A3", 842, 1191}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.paper);
            plat::PrinterSetup setup;
            // Runs the page setup dialog once on this case's setup and tells whether it was
            // accepted. The person lives only for the call, so the reopening below gets a new one
            // with its own act.
            auto runDialog = [&](std::function<void(QDialog&)> act) {
                PersonAtTheDialog person(std::move(act));
                bool accepted = false, over = false;
                QTimer::singleShot(0, [&] {
                    plat::runHandler([&] { accepted = plat::ShowPageSetupDialog(setup); });
                    over = true;
                });
                EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
                return accepted;
            };
            ASSERT_TRUE(runDialog([&](QDialog& d) {
                auto* sizes = child<QComboBox>(d, "pageSizeCombo");
                if (!sizes) return;
                // findText matches the whole text with its case, so "A3" does not settle for a
                // longer entry, and a missing one gives -1.
                const int at = sizes->findText(c.paper);
                EXPECT_GE(at, 0) << c.paper;
                sizes->setCurrentIndex(at);
                if (c.landscape)
                    if (auto* turned = child<QRadioButton>(d, "landscape")) turned->click();
                if (c.widthMm > 0) {
                    // The unit comes first, because the numbers set below are read in the unit
                    // chosen at that moment.
                    if (auto* unit = child<QComboBox>(d, "unitCombo")) unit->setCurrentIndex(0);  // millimetres
                    if (auto* w = child<QDoubleSpinBox>(d, "pageWidth")) w->setValue(c.widthMm);
                    if (auto* h = child<QDoubleSpinBox>(d, "pageHeight")) h->setValue(c.heightMm);
                }
            }));
            EXPECT_EQ(setup.paper, c.kept) << setup.setupString();
            EXPECT_EQ(setup.landscape, c.landscape);
            std::printf("measured: the page setup keeps %s\n", setup.setupString().c_str());
            // Reopened, the dialog shows that paper.
            std::string shown;
            ASSERT_TRUE(runDialog([&](QDialog& d) {
                if (auto* sizes = child<QComboBox>(d, "pageSizeCombo")) shown = sizes->currentText().toStdString();
                if (c.widthMm > 0) {
                    if (auto* w = child<QDoubleSpinBox>(d, "pageWidth")) {
                        // The tolerance covers the rounding to whole points: 567 points are
                        // 200.025 mm.
                        EXPECT_NEAR(w->value(), c.widthMm, 0.1);
                    }
                }
            }));
            EXPECT_EQ(shown, c.paper);
            EXPECT_EQ(setup.paper, c.kept);
            EXPECT_EQ(setup.landscape, c.landscape);
        }
        plat::setPageSetupHandler(&plat::testing::answerPageSetup);
    }
    // The doubles answer again from here on, so that later tests in the process do not open a real
    // dialog.
    plat::setPrintDialogHandler(&plat::testing::answerPrintDialog);
}

TEST(RealPrintDialog, ThePrintDialogAnswersAsTheDoubleDoes) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    // The child test is named by its full gtest name, so renaming it means changing this string
    // too.
    plat::testing::runOnOwnDisplays("RealPrintDialog.ChildMeasuresThePrintDialogThroughAPrivateServer");
}

}  // namespace
