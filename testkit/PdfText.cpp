/*
 * Runs command-line PDF tools through the shell and cuts values for tests out of the text they
 * print. The readers quote the path, pass their commands to one shared runner and search its
 * captured output for markers; a missing marker becomes the reader's own empty value. Rendering a
 * page differs, since the tool writes a PNG next to the PDF, which is read back and deleted.
 * Nothing is kept between calls.
 */
#include "testkit/PdfText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <memory>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/gfx/Picture.h"

namespace plat::testing {

namespace {

// Inside single quotes the shell expands nothing. A quote in the path closes the string, adds an
// escaped quote and opens it again: it's.pdf becomes 'it'\''s.pdf'.
std::string quoted(const std::string& path) {
    std::string q = "'";
    for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The pointer's deleter, pclose, waits for the command to end, so a file the command writes is
// complete when this returns. The exit status is dropped; a caller that needs it has the command
// print it.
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
    // pdftotext ends each page with a form feed, so a blank page still gives an empty entry, and
    // text after the last form feed is not taken.
    for (size_t at; (at = all.find('\f', start)) != std::string::npos; start = at + 1)
        pages.push_back(all.substr(start, at - start));
    return pages;
}

PictureRef pdfPagePicture(const std::string& path, int page, int dotsPerInch) {
    const std::string n = std::to_string(page);
    // With -singlefile pdftoppm adds just ".png" to this root, so the name is known beforehand;
    // the page number keeps the pages of one PDF apart.
    const std::string root = path + ".page" + n;
    run("pdftoppm -png -singlefile -r " + std::to_string(dotsPerInch) + " -f " + n + " -l " + n + " " + quoted(path) +
        " " + quoted(root) + " 2>/dev/null");
    std::ifstream in(root + ".png", std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove((root + ".png").c_str());
    if (png.empty()) return nullptr;
    return Picture::decodePNG(png).picture;
}

namespace {

double attribute(const std::string& tag, const char* name) {
    // The equals sign and opening quote belong to the key, so strtod starts at the value and stops
    // at the closing quote.
    const std::string key = std::string(name) + "=\"";
    size_t at = tag.find(key);
    return at == std::string::npos ? 0 : std::strtod(tag.c_str() + at + key.size(), nullptr);
}

std::string unescaped(std::string t) {
    const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [from, to] : entities)
        for (size_t at; (at = t.find(from)) != std::string::npos;) t.replace(at, std::strlen(from), to);
    return t;
}

}  // namespace

std::vector<PdfPage> pdfPageWords(const std::string& path) {
    const std::string html = run("pdftotext -bbox " + quoted(path) + " - 2>/dev/null");
    std::vector<PdfPage> pages;
    // Steps from one "<" to the next. A word goes to the page pushed last, so one that comes
    // before any page is skipped.
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const size_t end = html.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = html.substr(at, end - at + 1);
        if (tag.rfind("<page ", 0) == 0) {
            pages.push_back({attribute(tag, "width"), attribute(tag, "height"), {}});
        } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
            const size_t close = html.find("</word>", end);
            if (close == std::string::npos) break;
            pages.back().words.push_back({attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"),
                                          attribute(tag, "yMax"), unescaped(html.substr(end + 1, close - end - 1))});
        }
    }
    return pages;
}

int pdfPageCount(const std::string& path) {
    const std::string info = run("pdfinfo " + quoted(path) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string pdfPageSize(const std::string& path) {
    std::string info = run("pdfinfo " + quoted(path) + " 2>/dev/null");
    size_t at = info.find("Page size:");
    if (at == std::string::npos) return {};
    size_t from = info.find_first_not_of(' ', at + 10);
    // "Page size:   595 x 842 pts (A4)" gives "595 x 842". When from is npos this search fails as
    // well, which leads to the empty result.
    size_t to = info.find(" pts", from);
    return to == std::string::npos ? std::string() : info.substr(from, to - from);
}

std::string pdfTitle(const std::string& path) {
    const std::string info = run("pdfinfo " + quoted(path) + " 2>/dev/null");
    const size_t at = info.find("Title:");
    if (at == std::string::npos) return {};
    // For a blank title this stops on the line's own newline, so to equals from and the result is
    // empty.
    const size_t from = info.find_first_not_of(' ', at + 6);
    const size_t to = info.find('\n', from);
    return from == std::string::npos ? std::string() : info.substr(from, to == std::string::npos ? to : to - from);
}

std::string pdfViewerPreferences(const std::string& path, std::string* fault) {
    // The shell echoes the status because run drops it. Any status but 0 counts as a fault, and
    // the messages merged in by 2>&1 become its text.
    const std::string check = run("qpdf --check " + quoted(path) + " 2>&1; echo \"status=$?\"");
    if (check.find("status=0") == std::string::npos) {
        if (fault) *fault = check.empty() ? "qpdf did not run" : check;
        return {};
    }
    const std::string trailer = run("qpdf --show-object=trailer " + quoted(path) + " 2>&1");
    std::smatch root;
    // A trailer with "/Root 1 0 R" gives 1 and 0, and the catalog is then fetched as object 1,0.
    if (!std::regex_search(trailer, root, std::regex(R"(/Root (\d+) (\d+) R)"))) {
        if (fault) *fault = "no catalog: " + trailer;
        return {};
    }
    const std::string catalog =
        run("qpdf --show-object=" + root[1].str() + "," + root[2].str() + " " + quoted(path) + " 2>&1");
    std::smatch found;
    // A catalog without preferences is no fault, so *fault stays untouched.
    if (!std::regex_search(catalog, found, std::regex(R"(/ViewerPreferences <<([^>]*)>>)"))) return {};
    std::istringstream words(found[1].str());
    std::vector<std::pair<std::string, std::string>> entries;
    // Words are taken in pairs: "/PrintScaling /None /Duplex /Simplex" becomes two entries, and
    // sorting puts /Duplex first whatever the file's order.
    for (std::string key, value; words >> key >> value;) entries.emplace_back(key, value);
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const auto& [key, value] : entries) out += (out.empty() ? "" : " ") + key + " " + value;
    return out;
}

}  // namespace plat::testing
