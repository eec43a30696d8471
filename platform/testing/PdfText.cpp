/*
 * Runs poppler's command line tools through a shell pipe and parses what they print. Every reader
 * quotes the path into a command and collects the whole standard output. Exit statuses are not
 * looked at: a tool that fails is known by its missing output, which becomes an empty result or
 * null.
 */
#include "platform/testing/PdfText.h"

#include <cstdio>
#include <memory>

#include "platform/Picture.h"

namespace plat::testing {

namespace {

// Between single quotes the shell takes everything literally but the quote itself, so each one
// closes the string, adds an escaped quote and reopens it.
std::string quoted(const std::string& path) {
    std::string q = "'";
    for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
    return out;
}

}  // namespace

std::vector<std::string> pdfPageTexts(const std::string& path) {
    std::string all = run("pdftotext -layout " + quoted(path) + " - 2>/dev/null");
    std::vector<std::string> pages;
    size_t start = 0;
    // A form feed ends each page: "A\fB\f" gives "A" and "B", and text after the last one is
    // dropped.
    for (size_t at; (at = all.find('\f', start)) != std::string::npos; start = at + 1)
        pages.push_back(all.substr(start, at - start));
    return pages;
}

PictureRef pdfPagePicture(const std::string& path, int page, int dotsPerInch) {
    std::string n = std::to_string(page);
    std::string png = run("pdftoppm -png -singlefile -r " + std::to_string(dotsPerInch) + " -f " + n + " -l " + n +
                          " " + quoted(path) + " - 2>/dev/null");
    if (png.empty()) return nullptr;
    return Picture::decodePNG(std::vector<uint8_t>(png.begin(), png.end()));
}

std::string pdfPageSize(const std::string& path) {
    std::string info = run("pdfinfo " + quoted(path) + " 2>/dev/null");
    size_t at = info.find("Page size:");
    if (at == std::string::npos) return {};
    // Skips the 10 characters of the label, then the padding: "Page size:   595 x 842 pts" gives
    // "595 x 842".
    size_t from = info.find_first_not_of(' ', at + 10);
    size_t to = info.find(" pts", from);
    return to == std::string::npos ? std::string() : info.substr(from, to - from);
}

}  // namespace plat::testing
