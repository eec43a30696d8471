#include "platform/print/PrintDialogs.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QTimer>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PaperSizes_p.h"
#include "platform/print/PrintDialogTexts_p.h"
#include "platform/print/PrintJob.h"
#include "platform/gfx/PaintSurface_p.h"
#include "platform/gui/Window_p.h"

namespace plat {

namespace {

PageSetupHandler& pageSetupHandler() {
    static PageSetupHandler h;
    return h;
}

PrintDialogHandler& printDialogHandler() {
    static PrintDialogHandler h;
    return h;
}

PrinterResolutionHandler& resolutionHandler() {
    static PrinterResolutionHandler h;
    return h;
}

// The setup's paper, orientation and margins on a printer.
void applySetup(const PrinterSetup& setup, QPrinter& printer) {
    QPageLayout layout(detail::pageSizeOf(setup.paper), setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom),
                       QPageLayout::Point);
    printer.setPageLayout(layout);
}

int32_t clampMargin(double points) { return int32_t(std::clamp(std::lround(points), 0L, 300L)); }

// The printer's paper, orientation and margins back into the setup: any
// paper, with its size.
void readSetup(const QPrinter& printer, PrinterSetup& setup) {
    QPageLayout layout = printer.pageLayout();
    if (layout.pageSize().isValid()) setup.paper = detail::paperOf(layout.pageSize());
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    QMarginsF m = layout.margins(QPageLayout::Point);
    setup.marginLeft = clampMargin(m.left());
    setup.marginTop = clampMargin(m.top());
    setup.marginRight = clampMargin(m.right());
    setup.marginBottom = clampMargin(m.bottom());
}

// The engine property in which the dialog leaves a printer queue's job
// options, as key, value, key, value ("page-set", "odd", "number-up", "2").
constexpr auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QPrinter::DuplexMode qtDuplex(Duplex d) {
    switch (d) {
        case Duplex::LongSide: return QPrinter::DuplexLongSide;
        case Duplex::ShortSide: return QPrinter::DuplexShortSide;
        case Duplex::None: break;
    }
    return QPrinter::DuplexNone;
}

// The page set list of the dialog: all, odd, even pages.
int pageSetIndex(PageSet set) { return set == PageSet::Odd ? 1 : set == PageSet::Even ? 2 : 0; }

// The dialog opens on the last print's printer and choices.
void presetPrinter(QPrinter& printer, const PrintChoices& last) {
    if (!last.printer.empty()) {
        printer.setPrinterName(QString::fromStdString(last.printer));
    } else if (!last.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(last.outputFile));
    }
    printer.setCopyCount(last.copies);
    printer.setCollateCopies(last.collate);
    printer.setPageOrder(last.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.setDuplex(qtDuplex(last.duplex));
}

// What the dialog chose on the printer: the queue or file, the copies and
// their order, two-sided printing, and the queue's job options.
PrintChoices choicesOf(QPrinter& printer) {
    PrintChoices c;
    if (printer.outputFormat() == QPrinter::NativeFormat) c.printer = printer.printerName().toStdString();
    else c.outputFile = printer.outputFileName().toStdString();
    c.copies = std::max(1, printer.copyCount());
    c.collate = printer.collateCopies();
    c.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    switch (printer.duplex()) {
        case QPrinter::DuplexLongSide:
        case QPrinter::DuplexAuto: c.duplex = Duplex::LongSide; break;
        case QPrinter::DuplexShortSide: c.duplex = Duplex::ShortSide; break;
        case QPrinter::DuplexNone: break;
    }
    const QStringList options = printer.printEngine()->property(kQueueOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const std::string key = options[i].toStdString(), value = options[i + 1].toStdString();
        if (key == "page-set") c.pageSet = value == "odd" ? PageSet::Odd : value == "even" ? PageSet::Even : PageSet::All;
        else if (key == "number-up") c.pagesPerSheet = std::clamp(options[i + 1].toInt(), 1, 16);
        else c.queueOptions.emplace_back(key, value);
    }
    return c;
}

// Shows the setup in a page widget of Qt's (the page setup dialog, the
// printer's Properties): its paper as its entry in the list (the widget finds
// neither a landscape standard paper nor a size of the person's own there by
// itself; a size of the person's own is its "Custom" entry with that size),
// its orientation and, with margins, its margins.
void showSetupIn(QWidget& dialog, const PrinterSetup& setup, bool margins) {
    const PrinterSetup::Paper paper = setup.paper;
    const QPageSize wanted = detail::pageSizeOf(paper);
    auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
    auto* unit = dialog.findChild<QComboBox*>("unitCombo");
    auto* width = dialog.findChild<QDoubleSpinBox*>("pageWidth");
    auto* height = dialog.findChild<QDoubleSpinBox*>("pageHeight");
    auto* turned = dialog.findChild<QRadioButton*>("landscape");
    auto* upright = dialog.findChild<QRadioButton*>("portrait");
    if (!sizes || !unit || !width || !height) return;
    const bool custom = wanted.id() == QPageSize::Custom;
    for (int i = 0; i < sizes->count(); ++i) {
        const QPageSize size = sizes->itemData(i).value<QPageSize>();
        const bool customEntry = !size.isValid() || size.id() == QPageSize::Custom;
        if (custom ? !customEntry : customEntry || size.id() != wanted.id()) continue;
        sizes->setCurrentIndex(i);
        if (custom) {
            unit->setCurrentIndex(0);  // millimetres
            width->setValue(paper.width * 25.4 / 72);
            height->setValue(paper.height * 25.4 / 72);
        }
        break;
    }
    if (turned && setup.landscape && !turned->isChecked()) turned->click();
    if (margins && upright && !setup.landscape && !upright->isChecked()) upright->click();
    if (!margins) return;
    unit->setCurrentIndex(0);  // millimetres
    const std::pair<const char*, int32_t> sides[] = {{"topMargin", setup.marginTop},
                                                     {"leftMargin", setup.marginLeft},
                                                     {"rightMargin", setup.marginRight},
                                                     {"bottomMargin", setup.marginBottom}};
    for (const auto& [name, points] : sides)
        if (auto* box = dialog.findChild<QDoubleSpinBox*>(name)) box->setValue(points * 25.4 / 72);
}

// True when the printer's page is not the setup's paper, orientation and
// margins (a point apart at most).
bool pageDiffers(const QPrinter& printer, const PrinterSetup& setup) {
    const QPageLayout layout = printer.pageLayout();
    if (!layout.pageSize().isValid()) return false;
    const PrinterSetup::Paper paper = detail::paperOf(layout.pageSize());
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return !near(paper.width, setup.paper.width) || !near(paper.height, setup.paper.height) ||
           (layout.orientation() == QPageLayout::Landscape) != setup.landscape || !near(m.left(), setup.marginLeft) ||
           !near(m.top(), setup.marginTop) || !near(m.right(), setup.marginRight) ||
           !near(m.bottom(), setup.marginBottom);
}

// While the print dialog shows: the printer's Properties it opens show the
// setup's page, and whether the person confirmed them is kept.
class PropertiesWatch : public QObject {
public:
    PropertiesWatch(QDialog& printDialog, const PrinterSetup& setup) : printDialog_(printDialog), setup_(setup) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PropertiesWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool confirmed() const { return confirmed_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* d = qobject_cast<QDialog*>(watched);
        if (!d || d == &printDialog_ || !d->findChild<QComboBox*>("pageSizeCombo")) return false;
        const PrinterSetup shown = setup_;
        QTimer::singleShot(0, d, [d, shown] { showSetupIn(*d, shown, true); });
        if (!watched_.count(d)) {
            watched_.insert(d);
            QObject::connect(d, &QDialog::accepted, this, [this] { confirmed_ = true; });
        }
        return false;
    }

private:
    QDialog& printDialog_;
    const PrinterSetup setup_;
    std::set<QDialog*> watched_;
    bool confirmed_ = false;
};

// Keeps a control of the print dialog off, on its first entry, for the
// dialog's life: the dialog turns its controls on again each time another
// printer is chosen or its options show.
class KeptOff : public QObject {
public:
    explicit KeptOff(QComboBox& box) : QObject(&box), box_(box) {
        box_.installEventFilter(this);
        putOff();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::EnabledChange && box_.isEnabled())
            QTimer::singleShot(0, this, [this] { putOff(); });
        return false;
    }

private:
    void putOff() {
        box_.setCurrentIndex(0);
        box_.setEnabled(false);
    }
    QComboBox& box_;
};

}  // namespace

void setPageSetupHandler(PageSetupHandler handler) { pageSetupHandler() = std::move(handler); }
void setPrintDialogHandler(PrintDialogHandler handler) { printDialogHandler() = std::move(handler); }
void setPrinterResolutionHandler(PrinterResolutionHandler handler) { resolutionHandler() = std::move(handler); }

int32_t printerResolution() {
    if (resolutionHandler()) return std::clamp(resolutionHandler()(), 72, PrinterSetup::kMaxResolution);
    QPrinter printer(QPrinter::HighResolution);
    return std::clamp(printer.resolution(), 72, PrinterSetup::kMaxResolution);
}

bool ShowPageSetupDialog(PrinterSetup& setup) { return ShowPageSetupDialog(setup, ContentArea{}); }

bool ShowPageSetupDialog(PrinterSetup& setup, const ContentArea& keepClear) {
    if (pageSetupHandler()) return pageSetupHandler()(setup);
    QPrinter printer(QPrinter::HighResolution);
    // The page setup belongs to the story, not to a printer: on a printer
    // queue the dialog would show that printer's defaults instead of the
    // story's setup. The print dialog gives it to the printer chosen.
    printer.setOutputFormat(QPrinter::PdfFormat);
    applySetup(setup, printer);
    int answer = QDialog::Rejected;
    {
        detail::ModalDialogScope modal;
        QPageSetupDialog dialog(&printer, modal.parent());
        // Pages per sheet is the print dialog's choice, not the page setup's.
        if (auto* perSheet = dialog.findChild<QWidget*>("pagesPerSheetButtonGroup")) perSheet->setVisible(false);
        if (QWidget* parent = modal.parent(); parent && keepClear.width > 0 && keepClear.height > 0) {
            dialog.adjustSize();
            const QPoint origin = detail::contentOrigin(parent);
            const QRect window = parent->frameGeometry();
            QScreen* screen = parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
            const QRect free = screen ? screen->availableGeometry() : window;
            // A window manager's title bar over the dialog: as tall as the
            // story window's own, none without one.
            const int32_t frameTop = std::max(0, parent->geometry().y() - window.y());
            const ScreenRect place = dialogPlaceClearOf(
                dialog.width(), dialog.height(), {window.x(), window.y(), window.width(), window.height()},
                {origin.x() + keepClear.x, origin.y() + keepClear.y, keepClear.width, keepClear.height},
                {free.x(), free.y(), free.width(), free.height()}, frameTop);
            // A window's position is that of its frame, title bar included.
            dialog.move(place.x, place.y - frameTop);
        }
        // The dialog shows the setup's paper as its entry in the list (it
        // finds neither a landscape standard paper nor a size of the
        // person's own there by itself); a size of the person's own is its
        // "Custom" entry with that size.
        {
            const PrinterSetup shown = setup;
            QTimer::singleShot(0, &dialog, [&dialog, shown] { showSetupIn(dialog, shown, false); });
        }
        // The texts the system's translations leave in English, in every
        // tab and in the windows it opens, read in the edition's language.
        detail::DialogTextsScope editionTexts;
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted) return false;
    readSetup(printer, setup);
    // The printer the dialog set up prints at its own resolution.
    setup.resolution = std::clamp(printer.resolution(), 72, PrinterSetup::kMaxResolution);
    return true;
}

PrintJobRef ShowPrintDialog(PrinterSetup& setup) { return ShowPrintDialog(setup, PrintRange::kLastPage); }

PrintJobRef ShowPrintDialog(PrinterSetup& setup, int32_t pageCount) {
    PrintOffer offer;
    offer.pageCount = pageCount;
    return ShowPrintDialog(setup, offer);
}

PrintJobRef ShowPrintDialog(PrinterSetup& setup, const PrintOffer& given) {
    const int32_t total = std::clamp(given.pageCount, 1, PrintRange::kLastPage);
    detail::OfferScope range(total, given);
    if (printDialogHandler()) return printDialogHandler()(setup);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(given.jobName));
    if (given.last) presetPrinter(printer, *given.last);
    if (given.duplex) printer.setDuplex(qtDuplex(*given.duplex));
    applySetup(setup, printer);
    int answer = QDialog::Rejected;
    bool propertiesChanged = false;
    {
        detail::ModalDialogScope modal;
        QPrintDialog dialog(&printer, modal.parent());
        dialog.setMinMax(1, total);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        printer.setFromTo(1, total);
        // What the range's numbers count, where the range begins.
        if (!given.rangeLabel.empty()) {
            const QString label = QString::fromStdString(given.rangeLabel);
            QTimer::singleShot(0, &dialog, [&dialog, label] {
                if (auto* range = dialog.findChild<QAbstractButton*>("printRange")) range->setText(label);
            });
        }
        // A list of pages ("1,3-5") is not printed: only a range is offered.
        for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
            if (auto* pages = dialog.findChild<QWidget*>(name)) pages->setVisible(false);
        // The print's own two-sided printing stands as it is.
        if (given.duplex)
            if (auto* sides = dialog.findChild<QWidget*>("duplex")) sides->setEnabled(false);
        const bool wholeSheets = given.duplex && *given.duplex != Duplex::None;
        // Once the dialog shows (it sets its lists up as it opens): the last
        // print's page set, and a PDF file last time: the printer list's
        // last entry, with that file.
        {
            const PrintChoices last = given.last ? *given.last : PrintChoices();
            QTimer::singleShot(0, &dialog, [&dialog, last, wholeSheets] {
                if (auto* pageSetCombo = dialog.findChild<QComboBox*>("pageSetCombo")) {
                    // A print by whole sheets has no odd or even pages,
                    // whatever printer is chosen.
                    if (wholeSheets) new KeptOff(*pageSetCombo);
                    else pageSetCombo->setCurrentIndex(pageSetIndex(last.pageSet));
                }
                auto* printers = dialog.findChild<QComboBox*>("printers");
                auto* fileName = dialog.findChild<QLineEdit*>("filename");
                if (last.printer.empty() && !last.outputFile.empty() && printers && fileName) {
                    printers->setCurrentIndex(printers->count() - 1);
                    fileName->setText(QString::fromStdString(last.outputFile));
                }
            });
        }
        // The texts the system's translations leave in English, in every
        // tab and in the windows it opens, read in the edition's language.
        detail::DialogTextsScope editionTexts;
        PropertiesWatch properties(dialog, setup);
        answer = dialog.exec();
        propertiesChanged = answer == QDialog::Accepted && properties.confirmed() && pageDiffers(printer, setup);
    }
    if (answer != QDialog::Accepted) return nullptr;
    if (propertiesChanged) {
        // The page is the story's: a change made in the printer's Properties
        // is not taken, and the person is told so.
        MessageBoxRequest told;
        told.icon = MessageBoxIcon::Caution;
        told.text = printDialogText(kPropertiesPageRefused);
        ShowMessageBox(told);
    }
    PrintChoices choices = choicesOf(printer);
    limitChoices(choices, given, setup);
    // The printer the dialog chose prints at its own resolution, on the
    // paper, orientation and margins of the setup.
    setup.resolution = std::clamp(printer.resolution(), 72, PrinterSetup::kMaxResolution);
    PrintRange asked;
    // "All pages" leaves both ends 0.
    const bool all = printer.printRange() == QPrinter::AllPages || (printer.fromPage() == 0 && printer.toPage() == 0);
    asked.firstPage = all ? 1 : std::max(1, printer.fromPage());
    asked.lastPage = all ? total : std::max(1, printer.toPage());
    asked.copies = choices.copies;
    // The dialog counts the queue's page set from the first page of the
    // range (a range from an even page swaps odd and even); the program
    // picks the pages by their own numbers.
    if (!all && printer.printRange() == QPrinter::PageRange && asked.firstPage % 2 == 0) {
        if (choices.pageSet == PageSet::Odd) choices.pageSet = PageSet::Even;
        else if (choices.pageSet == PageSet::Even) choices.pageSet = PageSet::Odd;
    }
    return PrintJob::open(setup, asked, choices, given.jobName);
}

}  // namespace plat
