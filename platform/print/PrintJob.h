#pragma once
// A print job: the pages of one print, drawn on the printer page it gives,
// with the range, copies and choices the print dialog chose, and its end.
// Only finish() hands it to the printer (or puts the PDF file chosen in
// place); a job abandoned, or let go unfinished, prints nothing and leaves
// no file of its own. A PDF file chosen is drawn beside it and put over it
// only once whole: a file of that name from before stays as it was when
// the print fails.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/PrinterSetup.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/print/PdfViewerHints.h"
#include "platform/print/PrintStatus.h"

namespace plat {

class PrintJob;
using PrintJobRef = std::shared_ptr<PrintJob>;

class PrintJob {
public:
    // A job laid out as the setup says (paper, orientation, margins,
    // resolution), with the range and the choices (their copies at least 1):
    // it draws a PDF file titled jobName, the choices' output file or, for a
    // printer queue, a temporary file that finish() hands to the queue (named
    // jobName, with the choices' two-sided printing and pages per sheet, one
    // copy). IOException when the file cannot be opened for writing.
    static PrintJobRef open(const PrinterSetup& setup, const PrintRange& range, const PrintChoices& choices,
                            const std::string& jobName);
    // A job writing the PDF file at path, with the range and its copies.
    static PrintJobRef toFile(const std::string& path, const PrinterSetup& setup, const PrintRange& range = {});
    // A job not finished is abandoned.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The printer page the job's faces are drawn on (Graphics::NextPage
    // starts the next): its size is the printable page in the printer's
    // dots, its resolution the setup's. Drawing on it once the job has
    // ended does nothing.
    const GraphicsRef& page() const { return page_; }
    // The pages and copies the print dialog asked for, and its choices
    // (paperTaken false when the printer has no paper of the setup's size).
    int32_t FirstPage() const { return firstPage_; }
    int32_t LastPage() const { return lastPage_; }
    int32_t Copies() const { return choices_.copies; }
    const PrintChoices& choices() const { return choices_; }

    // How long a print server may stay silent while a job is handed to it
    // (no answer, no room to send more) before the job fails as unreachable.
    static constexpr int kAnswerWaitSeconds = 20;

    // Writes and closes the file and, for a printer queue, hands the job to
    // it, on a thread of its own while the windows go on drawing and the
    // timers run (other input waits; Escape typed meanwhile stops the job,
    // Cancelled). False when the file could not be written whole (nothing
    // of it is handed on or stays behind), or the printing system refused
    // the job, could not be reached or went silent for kAnswerWaitSeconds:
    // status() says which and why. A second call answers as the first.
    bool finish();
    // What became of the job: printed until finish() says otherwise.
    const PrintStatus& status() const { return status_; }
    // Drops the job: nothing reaches a printer and its file is removed (a
    // PDF file chosen that was there before stays as it was). Nothing once
    // the job is finished.
    void abandon();
    // The hints a PDF file chosen carries for the program that prints it
    // later (the edge its sheets turn on, its true size); set before
    // finish(). A device chosen as the output, and a queue's job, get none.
    void setViewerHints(const PdfViewerHints& hints) { hints_ = hints; }

private:
    PrintJob(GraphicsRef page, std::string file, const PrinterSetup& setup, const PrintRange& range,
             const PrintChoices& choices, std::string jobName);
    // Puts the PDF file drawn over the file chosen; false (failure set)
    // when it cannot.
    bool putInPlace();

    GraphicsRef page_;
    std::string file_;  // the PDF file drawn: beside the output file, or the queue's temporary file
    std::string target_;  // the output file it goes over once whole; empty for a queue or a device
    PdfViewerHints hints_;
    PrinterSetup setup_;
    int32_t firstPage_ = 1, lastPage_ = 1;
    PrintChoices choices_;
    std::string jobName_;
    bool ended_ = false;
    PrintStatus status_;
};

// Removes the print jobs' files that a program stopped during a print left
// in the temporary folder (those of a process that no longer runs, made on
// this computer); the count removed. The start-up calls it.
int removeLeftoverPrintJobFiles();

}  // namespace plat
