/*
 * Starts a private cupsd as a child process and drives it with the printing system's own commands.
 * The constructor builds a temporary folder with configuration, forks the scheduler and polls
 * until it answers; pid_ is positive only while that child is held, and ok() rests on it. Queues
 * print to files in the folder, and tests follow their jobs through lpstat output or an IPP
 * request. The destructor stops the child, restores CUPS_SERVER and then deletes the folder.
 */
#include "testkit/PrintServer.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace plat::testing {

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return bool(out);
}

void waitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

PrintServer::PrintServer() {
    // Saved before the first early return, because the destructor restores CUPS_SERVER even when
    // no server was started.
    if (const char* before = std::getenv("CUPS_SERVER")) {
        hadPrevious_ = true;
        previousServer_ = before;
    }
    if (std::system("command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1") != 0) {
        why_ = "the printing system's cupsd or lpadmin is not installed";
        return;
    }
    char pattern[] = "/tmp/jux-cups-XXXXXX";
    if (!::mkdtemp(pattern)) {
        why_ = "no temporary folder";
        return;
    }
    dir_ = pattern;
    namespace fs = std::filesystem;
    // mkdtemp makes a folder that its owner alone can enter. The modes set below let processes of
    // other users pass through it and write to tmp and out.
    for (const char* sub : {"spool", "cache", "state", "tmp", "log", "out", "ppd"}) fs::create_directories(dir_ + "/" + sub);
    ::chmod((dir_ + "/tmp").c_str(), 01777);
    ::chmod((dir_ + "/out").c_str(), 01777);
    ::chmod(dir_.c_str(), 0755);
    socket_ = dir_ + "/cups.sock";
    const std::string allowAll = "  Order allow,deny\n  Allow all\n";
    // The open policy lets lpadmin add queues without a password, and FileDevice Yes is what
    // permits queues with a file: device.
    const bool written =
        writeFile(dir_ + "/cupsd.conf", "Listen " + socket_ + "\nBrowsing No\nWebInterface No\nLogLevel warn\n" +
                                            "<Location />\n" + allowAll + "</Location>\n<Location /admin>\n" +
                                            allowAll + "</Location>\n<Policy default>\n  <Limit All>\n" + allowAll +
                                            "  </Limit>\n</Policy>\n") &&
        writeFile(dir_ + "/cups-files.conf", "ServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nCacheDir " +
                                                 dir_ + "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ +
                                                 "/tmp\nAccessLog " + dir_ + "/log/access_log\nErrorLog " + dir_ +
                                                 "/log/error_log\nPageLog " + dir_ + "/log/page_log\nFileDevice Yes\n");
    if (!written) {
        why_ = "cannot write the server's configuration";
        return;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        why_ = "cannot start cupsd";
        return;
    }
    if (pid == 0) {
        // With -f cupsd stays in the foreground, so the forked child is the scheduler itself and
        // pid_ can stop it. exec returns only on failure; _exit then ends the child without
        // running the exit handlers it inherited, and the parent's loop sees it as stopped.
        const std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
        ::execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    pid_ = pid;
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // The environment variable reaches the commands started from here, this call the CUPS library
    // inside the process.
    cupsSetServer(socket_.c_str());
    // The server answers within a second or two.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        // Checked first in each round, so a cupsd that died is reported without sitting through
        // all 100 rounds. It is reaped by then, so pid_ must not name it any longer.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            why_ = "cupsd stopped at once (see " + dir_ + "/log/error_log)";
            return;
        }
        if (fs::exists(socket_) && run("lpstat -r")) return;
        waitMs(100);
    }
    why_ = "cupsd did not answer on its socket";
    stop();
    pid_ = -1;
}

PrintServer::~PrintServer() {
    stop();
    if (hadPrevious_) ::setenv("CUPS_SERVER", previousServer_.c_str(), 1);
    else ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

void PrintServer::stop() {
    // Keeps kill from getting 0 or -1, which would signal the whole process group or every process
    // it may reach. It also makes a second stop do nothing.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Gives SIGTERM 50 rounds of 100 ms, about 5 seconds, before SIGKILL. The waitpid calls also
    // reap the child, so no zombie is left.
    for (int i = 0; i < 50; ++i) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            return;
        }
        waitMs(100);
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
}

// Prefixes the command with this server's socket and folds its error messages into the output. The
// pipe is read to its end before pclose, and *output is filled even when the command fails, so a
// test can show the reason.
bool PrintServer::run(const std::string& command, std::string* output) {
    const std::string line = "CUPS_SERVER='" + socket_ + "' " + command + " 2>&1";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return false;
    std::string out;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output) *output = out;
    return status == 0;
}

bool PrintServer::addQueue(const std::string& name, const std::string& paper) {
    return ok() && run("lpadmin -p " + name + " -E -v file://" + outputOf(name) +
                       " -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=" + paper);
}

bool PrintServer::addQueueWithout(const std::string& name, const std::string& paper, const std::string& withoutPaper) {
    const std::string ppd = dir_ + "/ppd/" + name + ".ppd";
    // The generic PDF driver's description less every line of that paper.
    const std::string drop = "^\\*(PageSize|PageRegion|ImageableArea|PaperDimension) " + withoutPaper + "[./]";
    // For "A4" the pattern drops "*PageSize A4/..." but keeps "*PageSize A4Small/...", since a dot
    // or slash must follow the name. grep ends with a non-zero status when it cannot read the
    // driver or keeps no line, and then no queue is made.
    if (std::system(("grep -v -E '" + drop + "' /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd > '" + ppd + "'")
                        .c_str()) != 0)
        return false;
    return ok() && run("lpadmin -p " + name + " -E -v file://" + outputOf(name) + " -P '" + ppd + "' -o PageSize=" + paper);
}

bool PrintServer::rejectJobs(const std::string& name) { return run("cupsreject " + name); }
bool PrintServer::pause(const std::string& name) { return run("cupsdisable " + name); }

std::string PrintServer::outputOf(const std::string& name) const { return dir_ + "/out/" + name + ".pdf"; }

std::vector<std::string> PrintServer::outputLines(const std::string& command) {
    std::string out;
    std::vector<std::string> lines;
    // A failed command gives no lines, just like one that printed nothing; callers cannot tell the
    // two apart.
    if (!run(command, &out)) return lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> PrintServer::waitingJobs(const std::string& name) { return outputLines("lpstat -o " + name); }

std::vector<std::string> PrintServer::jobs(const std::string& name) { return outputLines("lpstat -W all -o " + name); }

std::string PrintServer::lastJobAttribute(const std::string& name, const std::string& attribute) {
    if (!ok()) return std::string();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // Without this the server would list only jobs that are not completed.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    const char* wanted[] = {"job-id", attribute.c_str()};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // cupsDoRequest frees the request, so only the response is deleted below.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::string value;
    int last = 0, id = 0;
    std::string seen;
    // The jobs come one group each, separated by attributes of no group.
    auto endOfJob = [&] {
        // Job 7 with "one-sided" followed by job 5 with another value leaves "one-sided", as 5 is
        // not above 7. A highest job without the attribute gives an empty value, because seen is
        // cleared after each job.
        if (id > last) {
            last = id;
            value = seen;
        }
        id = 0;
        seen.clear();
    };
    for (ipp_attribute_t* a = response ? ippFirstAttribute(response) : nullptr; a; a = ippNextAttribute(response)) {
        if (ippGetGroupTag(a) != IPP_TAG_JOB) {
            endOfJob();
            continue;
        }
        const char* n = ippGetName(a);
        if (!n) continue;
        if (std::string(n) == "job-id") id = ippGetInteger(a, 0);
        else if (n == attribute) {
            char text[1024];
            ippAttributeString(a, text, sizeof text);
            seen = text;
        }
    }
    // No separator follows the last job, so its group is closed here.
    endOfJob();
    ippDelete(response);
    return value;
}

std::string PrintServer::waitForOutput(const std::string& name, int timeoutMs) {
    const std::string file = outputOf(name);
    // Only the sleeps are counted, so the real wait is longer by the lpstat calls; a timeout of
    // 250 gives three looks. The queue is asked before the file, because the file can exist while
    // its job is still writing it.
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (waitingJobs(name).empty() && std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
            return file;
        waitMs(100);
    }
    return std::string();
}

}  // namespace plat::testing
