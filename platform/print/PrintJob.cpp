#include "platform/print/PrintJob.h"
#include "platform/print/PrintJob_p.h"

#include <QFile>

#include <cups/cups.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/io/FolderItem.h"
#include "platform/io/SafeSave.h"
#include "platform/io/TempFiles.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/PrintDialogs.h"

namespace plat::detail {

namespace {

// Options the program sets itself: the queue never gets them from the dialog.
const std::set<std::string>& ownOptions() {
    static const std::set<std::string> own = {"copies", "collate", "Collate", "page-set", "page-ranges", "outputorder",
                                              "OutputOrder", "number-up", "sides", "Duplex", "media", "PageSize",
                                              "orientation-requested", "landscape", "fit-to-page"};
    return own;
}

// The paper as the queue's media: a standard size by its name, any other by
// its size in points.
std::string paperName(const PrinterSetup::Paper& paper) {
    if (!paper.valid()) return "A4";
    if (paper.name != "Custom") return paper.name;
    return "Custom." + std::to_string(paper.width) + "x" + std::to_string(paper.height);
}

const char* sidesName(Duplex duplex) {
    switch (duplex) {
        case Duplex::LongSide: return "two-sided-long-edge";
        case Duplex::ShortSide: return "two-sided-short-edge";
        case Duplex::None: break;
    }
    return "one-sided";
}

// The name of the print jobs' files in the temporary folder (TMPDIR, else
// /tmp): ".jux-print.pdf.<host>.<process>-<random>.tmp".
const char* const kPrintJobName = "jux-print.pdf";

}  // namespace

std::string printJobFile() {
    const TempFile made = createNamedTemporaryFile(kPrintJobName);
    if (!made.made()) return std::string();
    ::close(made.descriptor);
    return made.file.NativePath();
}

bool SubmitWatch::waitedAgain() {
    const auto now = std::chrono::steady_clock::now();
    // The connection asks again after each quarter second without a byte
    // either way: a longer gap since it last asked means the server was
    // heard from meanwhile, and the silence starts again.
    if (lastWait == std::chrono::steady_clock::time_point{} || now - lastWait > 2 * kWaitSlice)
        silentSince = now - kWaitSlice;
    lastWait = now;
    if (stopped) return false;
    if (now - silentSince >= std::chrono::seconds(PrintJob::kAnswerWaitSeconds)) timedOut = true;
    return !timedOut;
}

namespace {

// Asked by the connection each time it has waited kWaitSlice for the
// server: 0 ends the wait.
int keepWaiting(http_t*, void* watch) { return static_cast<SubmitWatch*>(watch)->waitedAgain() ? 1 : 0; }

// The job's request to the queue: the file as one document, named jobName,
// with the options given.
ipp_t* printRequest(const std::string& queue, const std::string& jobName, int count, cups_option_t* options) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!jobName.empty()) ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    return request;
}

// Sends the request with the file after it on the connection and reads
// the answer; the job's id, or 0 with the printing system's last error set.
int sendJob(http_t* http, ipp_t* request, const std::string& resource, const std::string& file) {
    ipp_t* response = cupsDoFileRequest(http, request, resource.c_str(), file.c_str());
    int job = 0;
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE)
        if (ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER)) job = ippGetInteger(id, 0);
    ippDelete(response);
    return job;
}

}  // namespace

PrintStatus submitPrintJob(const std::string& file, const PrintChoices& choices, const PrinterSetup& setup,
                           const std::string& jobName, SubmitWatch& watch) {
    struct RemoveFile {
        const std::string& path;
        ~RemoveFile() { QFile::remove(QString::fromStdString(path)); }
    } remove{file};
    // The reachability check has just reached the server: a connection
    // that takes longer is no answer.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http) {
        // Where the job was to go: the server the printing system names.
        const char* server = cupsServer();
        return PrintStatus::noAnswer(std::string("no connection to ") + (server ? server : ""));
    }
    // Every wait on the connection, for the answer as for room to send,
    // asks the watch again a slice at a time.
    httpSetTimeout(http, std::chrono::duration<double>(SubmitWatch::kWaitSlice).count(), keepWaiting, &watch);
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [key, value] : choices.queueOptions)
        if (!ownOptions().count(key)) count = cupsAddOption(key.c_str(), value.c_str(), count, &options);
    count = cupsAddOption("copies", "1", count, &options);
    count = cupsAddOption("sides", sidesName(choices.duplex), count, &options);
    count = cupsAddOption("media", paperName(setup.paper).c_str(), count, &options);
    const std::string up = std::to_string(choices.pagesPerSheet > 1 ? choices.pagesPerSheet : 1);
    count = cupsAddOption("number-up", up.c_str(), count, &options);
    const int job = sendJob(http, printRequest(choices.printer, jobName, count, options), "/printers/" + choices.printer,
                            file);
    PrintStatus submitted;
    if (job == 0 && watch.stopped) {
        submitted = PrintStatus::cancelled("cancelled while the job was being sent");
    } else if (job == 0 && watch.timedOut) {
        const char* server = cupsServer();
        submitted = PrintStatus::noAnswer(std::string("no answer within ") +
                                          std::to_string(PrintJob::kAnswerWaitSeconds) + " s from " +
                                          (server ? server : ""));
    } else if (job == 0) {
        // The server's answer (a queue it does not have is its own
        // not-found), or the library's word for a connection lost; the
        // status's name and the server's own words for the trace.
        const ipp_status_t status = cupsLastError();
        const char* why = cupsLastErrorString();
        submitted = PrintStatus::answered(status, std::string(ippErrorString(status)) + ": " + (why ? why : ""));
    }
    cupsFreeOptions(count, options);
    httpClose(http);
    return submitted;
}

}  // namespace plat::detail

namespace plat {

namespace {

// Removes a file cut short or dropped, when it is a regular file: a device
// chosen as the output (/dev/full) is never removed.
void removeJobFile(const std::string& path) {
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
}

}  // namespace

PrintJob::PrintJob(GraphicsRef page, std::string file, const PrinterSetup& setup, const PrintRange& range,
                   const PrintChoices& choices, std::string jobName)
    : page_(std::move(page)), file_(std::move(file)), setup_(setup), firstPage_(range.firstPage),
      lastPage_(range.lastPage), choices_(choices), jobName_(std::move(jobName)) {
    choices_.copies = std::max(1, choices_.copies);
}

PrintJob::~PrintJob() {
    // A print job is printed only when it is finished: one let go before
    // (its drawing stopped by an error) is dropped, and its file with it.
    if (!ended_) abandon();
}

PrintJobRef PrintJob::open(const PrinterSetup& setup, const PrintRange& range, const PrintChoices& choices,
                           const std::string& jobName) {
    if (choices.printer.empty()) {
        // A file is drawn beside the one chosen (its links followed), to go
        // over it once whole; a device chosen (a pipe, /dev/full) is written
        // straight.
        const SaveTarget target = checkSaveTarget(FolderItem(choices.outputFile));
        if (choices.outputFile.empty() || target.notRegular) {
            GraphicsRef page = Graphics::openPrinterPDF(choices.outputFile, setup, jobName);
            return PrintJobRef(new PrintJob(std::move(page), choices.outputFile, setup, range, choices, jobName));
        }
        if (target.error != 0)
            throw IOException("cannot write the PDF file " + choices.outputFile + ": " +
                              std::error_code(target.error, std::generic_category()).message());
        const TempFile beside = createSiblingFile(target.file);
        if (!beside.made())
            throw IOException("cannot write beside the PDF file " + choices.outputFile + ": " +
                              std::error_code(errno, std::generic_category()).message());
        ::close(beside.descriptor);
        const std::string drawn = beside.file.NativePath();
        GraphicsRef page;
        try {
            page = Graphics::openPrinterPDF(drawn, setup, jobName);
        } catch (const IOException&) {
            removeJobFile(drawn);
            throw;
        }
        PrintJobRef job(new PrintJob(std::move(page), drawn, setup, range, choices, jobName));
        job->target_ = target.file.NativePath();
        return job;
    }
    const std::string path = detail::printJobFile();
    if (path.empty()) throw IOException("no file to print into");
    GraphicsRef page;
    try {
        page = Graphics::openPrinterPDF(path, setup, jobName);
    } catch (const IOException&) {
        QFile::remove(QString::fromStdString(path));
        throw;
    }
    return PrintJobRef(new PrintJob(std::move(page), path, setup, range, choices, jobName));
}

PrintJobRef PrintJob::toFile(const std::string& path, const PrinterSetup& setup, const PrintRange& range) {
    PrintChoices file;
    file.outputFile = path;
    file.copies = range.copies;
    return open(setup, range, file, std::string());
}

bool PrintJob::finish() {
    if (ended_) return status_.printed();
    ended_ = true;
    if (!page_->endDocument()) {
        // A file cut short (a full disk or temporary folder) is no print:
        // nothing of it reaches a queue or stays where the file was to be.
        status_ = PrintStatus::fileNotWhole("the file could not be written whole: " + file_);
        removeJobFile(file_);
        return false;
    }
    if (choices_.printer.empty()) {
        // The hints go into a file of the program's own, never a device.
        if (std::string why = target_.empty() ? std::string() : addPdfViewerHints(file_, hints_); !why.empty()) {
            status_ = PrintStatus::fileNotWhole(why);
            removeJobFile(file_);
            return false;
        }
        return putInPlace();
    }
    // The printing system is asked aside, so that a slow or unreachable
    // server never stops the windows from drawing meanwhile; the thread
    // works on copies of what it sends, and only the watch is shared.
    // Escape typed meanwhile stops the wait: the connection gives up
    // within a quarter of a second.
    CancelScope cancelScope;
    detail::SubmitWatch watch;
    std::future<PrintStatus> answer =
        std::async(std::launch::async, [file = file_, choices = choices_, setup = setup_, jobName = jobName_, &watch] {
            return detail::submitPrintJob(file, choices, setup, jobName, watch);
        });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        waitForEvents(20);
        if (userCancelled()) watch.stopped = true;
    }
    status_ = answer.get();
    return status_.printed();
}

bool PrintJob::putInPlace() {
    if (target_.empty()) return true;
    // The whole file on the disk first, then in the chosen one's place in
    // one rename.
    FolderItem drawn(file_), target(target_);
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    const int synced = fd < 0 ? errno : syncFile(fd, drawn);
    if (fd >= 0) ::close(fd);
    if (synced == 0 && replaceFile(drawn, target)) return true;
    const int error = synced != 0 ? synced : target.LastErrorCode();
    status_ = PrintStatus::fileNotWhole("the file could not be put in place: " + target_ + ": " +
                                        std::error_code(error, std::generic_category()).message());
    removeJobFile(file_);
    return false;
}

void PrintJob::abandon() {
    if (ended_) return;
    ended_ = true;
    page_->endDocument();
    removeJobFile(file_);
}

int removeLeftoverPrintJobFiles() { return removeLeftoverTemporaryFiles(detail::kPrintJobName); }

}  // namespace plat
