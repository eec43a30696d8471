// The real print dialog, on an X server of its own through a private print
// server: in the French edition every tab of the dialog and of the printer's
// Properties reads in French, the texts the system's translations leave in
// English given by the program; the Properties show the story's page, and a
// change confirmed there is refused aloud, the page staying the story's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <set>
#include <string>

#include "platform/gui/Application.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/print/PrintDialogTexts.h"
#include "platform/print/PrintDialogs.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/DesktopAnswers.h"
#include "testkit/PrintServer.h"
#include "testkit/TestSupport.h"

namespace {

// The texts shown in the dialog now: its title, and every label, button,
// group title, list entry and tab's name of its visible part.
void readShown(QDialog& d, std::set<std::string>& shown) {
    // Qt marks a button's shortcut letter with '&', so "&Off" is kept as "Off"; without this the
    // exact lookups in the tests would miss it.
    auto add = [&shown](QString text) {
        text.remove('&');
        if (!text.isEmpty()) shown.insert(text.toStdString());
    };
    add(d.windowTitle());
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // The pages of a tab widget that are not on top are hidden, so their contents are left out
        // here; that is why readEveryTab has to turn the tabs.
        if (!w->isVisibleTo(&d)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) add(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g->title());
        // A list's entries are read from the list itself, so it need not be dropped down.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
    }
}

// Shows every tab of the dialog in turn, reading what each shows.
void readEveryTab(QDialog& d, std::set<std::string>& shown) {
    // Read once before any tab is turned, so a dialog without tabs is read too.
    readShown(d, shown);
    // The set gathers over all the readings, a text seen twice counting once. Each tab widget is
    // left on its last tab.
    for (QTabWidget* tabs : d.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets whatever the change of tab has queued run before the texts are read.
            QApplication::processEvents();
            readShown(d, shown);
        }
    }
}

// Drives two modal dialogs from timers while ShowPrintDialog waits for its answer, gathers the
// texts of each in a set, and compares the sets with the table once both are closed.
TEST(PrintDialogTexts, ChildReadsEveryTabInFrench) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of EveryTabOfThePrintDialogReadsInFrench";
    // Loaded before the dialog is made, since its widgets take their texts as they are built.
    if (!plat::loadSystemTranslations("fr")) GTEST_SKIP() << "Qt's French translations are not installed";
    plat::testing::PrintServer server;
    ASSERT_TRUE(server.ok()) << server.why();
    ASSERT_TRUE(server.addQueue("duplex", "A4"));
    // Makes the queue the server's default destination.
    ASSERT_TRUE(server.run("lpadmin -d duplex"));
    // What the French edition gives (its text table's rows).
    const plat::PrintDialogTexts french = {
        {"Double Sided Printing", "Impression recto verso"},
        {"Off", "Non"},
        {"Long side binding", "Reliure côté long"},
        {"Short side binding", "Reliure côté court"},
        {"Printer Properties", "Propriétés de l'imprimante"},
        {"Advanced", "Avancé"},
    };
    // The same table serves twice: given to the program here, and at the end as the list of
    // English texts that must not be seen and French ones that must.
    plat::setPrintDialogTexts(french);
    plat::setPrintDialogHandler({});
    plat::PrinterSetup setup;
    ASSERT_TRUE(setup.setSetupString("jux-print 1;paper=A4;margins=20,20,20,20;resolution=72"));

    // The person opens the options, every tab, the printer's Properties and
    // every tab there, and cancels both.
    std::set<std::string> dialog, properties;
    // Tells the two dialogs apart: the first modal dialog seen is the print dialog, a different
    // one after it is the printer's Properties. It is only compared, not followed.
    QDialog* printDialog = nullptr;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (!printDialog) {
            printDialog = d;
            // The dialog gets 300 ms to settle. With d as the timer's context the call is dropped
            // if the dialog is destroyed first.
            QTimer::singleShot(300, d, [&, d] {
                // The button is known by its object name or by a label beginning with "Options",
                // so a label with something after that word is found too.
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->objectName() == "options" || b->text().remove('&').startsWith("Options")) b->click();
                QApplication::processEvents();
                readEveryTab(*d, dialog);
                // The timer that cancels the print dialog is set only after click() has returned.
                if (auto* open = d->findChild<QPushButton*>("properties")) open->click();
                QTimer::singleShot(200, d, [d] { d->reject(); });
            });
        } else if (d != printDialog && properties.empty()) {
            QTimer::singleShot(300, d, [&, d] {
                readEveryTab(*d, properties);
                d->reject();
            });
        }
    });
    poll.start();
    plat::PrintJobRef g;
    bool over = false;
    // Started from a timer so that the dialog opens inside the running event loop; over turns true
    // only when ShowPrintDialog has returned.
    QTimer::singleShot(0, [&] {
        plat::runHandler([&] { g = plat::ShowPrintDialog(setup); });
        over = true;
    });
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
    // A cancelled dialog gives no job.
    EXPECT_FALSE(g);
    std::string all;
    for (const std::string& t : dialog) all += t + " | ";
    std::printf("measured: the print dialog shows %s\n", all.c_str());
    all.clear();
    for (const std::string& t : properties) all += t + " | ";
    std::printf("measured: the printer's Properties show %s\n", all.c_str());
    // Nothing read would also mean no English found, so the checks below would prove nothing about
    // the Properties.
    ASSERT_FALSE(properties.empty()) << "the printer's Properties did not open";
    for (const auto& [english, edition] : french) {
        // Whole texts are compared: "Off" fails the test only as a text of its own, not as part of
        // a longer one.
        EXPECT_FALSE(dialog.count(english) || properties.count(english)) << english << " is shown in English";
    }
    // The Options tab's two-sided printing, and the Properties' title and tabs.
    for (const char* text : {"Impression recto verso", "Non", "Reliure côté long", "Reliure côté court"})
        EXPECT_TRUE(dialog.count(text)) << text;
    for (const char* text : {"Propriétés de l'imprimante", "Avancé"}) EXPECT_TRUE(properties.count(text)) << text;
    // The texts and the translations belong to the process, not to this dialog, so they are put
    // back at the end.
    plat::setPrintDialogTexts({});
    plat::loadSystemTranslations("en");
}

// Confirms the print dialog twice on one setup, the Properties first left alone and then turned
// upright. Both give a job on the landscape page; only the second shows a message box.
TEST(PrintDialogTexts, ChildThePropertiesShowTheStorysPage) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ThePropertiesShowTheStorysPage";
    plat::testing::PrintServer server;
    ASSERT_TRUE(server.ok()) << server.why();
    ASSERT_TRUE(server.addQueue("duplex", "A4"));
    ASSERT_TRUE(server.run("lpadmin -d duplex"));
    plat::setPrintDialogHandler({});
    // A5 landscape, margins of 57 points (20.1 mm) all round.
    plat::PrinterSetup setup;
    ASSERT_TRUE(setup.setSetupString("jux-print 1;paper=A5;orientation=landscape;margins=57,57,57,57;resolution=72"));
    struct Case {
        const char* what;
        bool turn;  // the person turns the page upright in the Properties
        // How many message boxes the case must show: none when nothing was changed, one for the
        // refused turn.
        size_t boxes;
    };
    const Case cases[] = {{"confirmed as shown", false, 0}, {"turned upright", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the count below is of this case alone.
        plat::testing::clearMessageBoxes();
        // These starting values all fail the checks below, so a control that is not found in the
        // Properties cannot pass unnoticed.
        std::string paper;
        bool landscape = false;
        double left = 0, top = 0;
        QDialog* printDialog = nullptr;
        bool propertiesSeen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (!printDialog) {
                printDialog = d;
                QTimer::singleShot(300, d, [d] {
                    if (auto* open = d->findChild<QPushButton*>("properties")) open->click();
                    QTimer::singleShot(200, d, [d] { d->accept(); });
                });
            } else if (d != printDialog && !propertiesSeen) {
                // Set at once, not when the timer fires: the poll comes round every 20 ms and
                // would otherwise queue more readings during the 300 ms wait.
                propertiesSeen = true;
                QTimer::singleShot(300, d, [&, d] {
                    // Everything is read before the page is turned, so the values are those the
                    // Properties opened with.
                    if (auto* sizes = d->findChild<QComboBox*>("pageSizeCombo")) paper = sizes->currentText().toStdString();
                    if (auto* turned = d->findChild<QRadioButton*>("landscape")) landscape = turned->isChecked();
                    if (auto* m = d->findChild<QDoubleSpinBox*>("leftMargin")) left = m->value();
                    if (auto* m = d->findChild<QDoubleSpinBox*>("topMargin")) top = m->value();
                    // A click, unlike setChecked(), also sends the button's clicked signal, as a
                    // person's click does.
                    if (c.turn)
                        if (auto* upright = d->findChild<QRadioButton*>("portrait")) upright->click();
                    d->accept();
                });
            }
        });
        poll.start();
        plat::PrintJobRef g;
        bool over = false;
        QTimer::singleShot(0, [&] {
            plat::runHandler([&] { g = plat::ShowPrintDialog(setup); });
            over = true;
        });
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
        std::printf("measured: the Properties showed %s, landscape %d, margins left %.2f top %.2f mm\n", paper.c_str(),
                    int(landscape), left, top);
        ASSERT_TRUE(propertiesSeen);
        // Only the beginning is compared, as the entry may say more after the paper's name: rfind
        // from position 0 gives 0 for a text that starts with "A5".
        EXPECT_EQ(paper.rfind("A5", 0), 0u) << paper;
        EXPECT_TRUE(landscape);
        // 57 * 25.4 / 72 is 20.108 mm; the 0.1 allowed takes in a field that rounds it to 20.11 or
        // 20.1.
        EXPECT_NEAR(left, 57 * 25.4 / 72, 0.1);
        EXPECT_NEAR(top, 57 * 25.4 / 72, 0.1);
        ASSERT_TRUE(g);
        // Must stop the test on a wrong count, as the first box is read next.
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, plat::kPropertiesPageRefused);
        }
        // The job's page is the story's, landscape.
        EXPECT_GT(g->page()->Width(), g->page()->Height());
        // The setup is shared by both cases, so it must still be landscape for the second one to
        // start from the same page.
        EXPECT_EQ(setup.setupString().find("orientation=landscape") != std::string::npos, true);
        // The job was only wanted for its page; it is given up instead of being finished.
        g->abandon();
    }
}

TEST(PrintDialogTexts, ThePropertiesShowTheStorysPage) {
    // The child run must not start children of its own.
    if (plat::testing::inChildRun()) GTEST_SKIP();
    // The child is found by its full name, suite and test, so renaming it means changing this text
    // as well.
    plat::testing::runOnOwnDisplays("PrintDialogTexts.ChildThePropertiesShowTheStorysPage");
}

TEST(PrintDialogTexts, EveryTabOfThePrintDialogReadsInFrench) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::runOnOwnDisplays("PrintDialogTexts.ChildReadsEveryTabInFrench");
}

}  // namespace
