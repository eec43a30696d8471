#pragma once
// A print server of a test's own: the printing system's scheduler (cupsd)
// on a socket in a temporary folder, never the machine's, with queues that
// write the PDF file each job gives. While it lives, the program and the
// printing system's commands reach it (CUPS_SERVER); it is stopped by its
// process id and its folder removed when it goes.
#include <string>
#include <sys/types.h>
#include <vector>

namespace plat::testing {

class PrintServer {
public:
    // Starts the server and waits until it answers; ok() false (with why())
    // when it cannot start here.
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool ok() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    const std::string& folder() const { return dir_; }

    // A queue printing to outputOf(name) through the generic PDF driver
    // (which offers two-sided printing), with that default paper ("A4",
    // "Letter"); false when it cannot be made.
    bool addQueue(const std::string& name, const std::string& paper = "A4");
    // The same queue with no paper of the size withoutPaper ("A4").
    bool addQueueWithout(const std::string& name, const std::string& paper, const std::string& withoutPaper);
    // The queue takes no more jobs (as cupsreject); a paused queue (as
    // cupsdisable) takes them and keeps them waiting.
    bool rejectJobs(const std::string& name);
    bool pause(const std::string& name);
    // Stops the scheduler; the socket stays, and no one answers.
    void stop();

    // The PDF file the queue's last finished job wrote.
    std::string outputOf(const std::string& name) const;
    // Waits until the queue has no job waiting or printing and its file is
    // there: the file, or empty after the timeout.
    std::string waitForOutput(const std::string& name, int timeoutMs = 15000);
    // The jobs the server holds or has finished on the queue, one line each
    // (empty: it never got a job).
    std::vector<std::string> jobs(const std::string& name);
    // What the queue's last job (the highest number, finished or not) was
    // given for a job attribute ("sides") as the server holds it, its
    // values comma-separated; empty when it has none or there is no job.
    std::string lastJobAttribute(const std::string& name, const std::string& attribute);
    // The names of the queue's jobs waiting or printing.
    std::vector<std::string> waitingJobs(const std::string& name);
    // Runs a printing-system command (lpadmin, lpstat ...) against the
    // server: its output, and whether it ended well.
    bool run(const std::string& command, std::string* output = nullptr);

private:
    // The command's output lines, none when it fails.
    std::vector<std::string> outputLines(const std::string& command);
    std::string dir_, socket_, why_, previousServer_;
    bool hadPrevious_ = false;
    pid_t pid_ = -1;
};

}  // namespace plat::testing
