/*
 * Adds viewer preferences to a finished PDF by following the file's own pointers: the last
 * startxref leads to the cross-reference table, the trailer after it names the catalog, and the
 * table gives the catalog's offset. The catalog is then written again at the end under the same
 * object number, followed by a new table and trailer. The checks on the file's structure all come
 * before it is opened for writing, so a file refused by them is left unchanged.
 */
#include "platform/print/PdfViewerHints.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace plat {

namespace {

// The number after the last "startxref": where the last cross-reference
// section begins.
bool lastXrefOffset(const std::string& pdf, size_t& offset) {
    const size_t at = pdf.rfind("startxref");
    if (at == std::string::npos) return false;
    std::istringstream in(pdf.substr(at + 9, 32));
    long long value = -1;
    if (!(in >> value) || value < 0 || size_t(value) >= pdf.size()) return false;
    offset = size_t(value);
    return true;
}

// The byte offset of object number in the classic cross-reference table at
// xref (its subsections "first count" and their 20-byte entries).
bool objectOffset(const std::string& pdf, size_t xref, long number, size_t& offset) {
    if (pdf.compare(xref, 4, "xref") != 0) return false;
    size_t at = xref + 4;
    for (;;) {
        while (at < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[at]))) ++at;
        if (pdf.compare(at, 7, "trailer") == 0 || at >= pdf.size()) return false;
        long first = -1, count = -1;
        {
            std::istringstream line(pdf.substr(at, 48));
            if (!(line >> first >> count) || first < 0 || count < 0) return false;
        }
        at = pdf.find('\n', at);
        if (at == std::string::npos) return false;
        ++at;
        if (number >= first && number < first + count) {
            // Entries have a fixed width, so the right one is reached by arithmetic: in a
            // subsection "3 5", object 6 is the fourth entry, 60 bytes in. Byte 17 is n for an
            // object in use; a free one is refused.
            const size_t entry = at + size_t(number - first) * 20;
            if (entry + 18 > pdf.size() || pdf[entry + 17] != 'n') return false;
            offset = size_t(std::stoll(pdf.substr(entry, 10)));
            return offset < pdf.size();
        }
        at += size_t(count) * 20;
    }
}

const char* duplexName(Duplex duplex) {
    return duplex == Duplex::ShortSide ? "/DuplexFlipShortEdge" : "/DuplexFlipLongEdge";
}

}  // namespace

std::string addPdfViewerHints(const std::string& path, const PdfViewerHints& hints) {
    if (!hints.any()) return std::string();
    std::string pdf;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "cannot read " + path;
        pdf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t xref = 0;
    if (!lastXrefOffset(pdf, xref)) return "no cross-reference section in " + path;
    const size_t trailerAt = pdf.find("trailer", xref);
    const size_t trailerOpen = trailerAt == std::string::npos ? trailerAt : pdf.find("<<", trailerAt);
    const size_t trailerClose = trailerOpen == std::string::npos ? trailerOpen : pdf.find(">>", trailerOpen);
    if (trailerClose == std::string::npos) return "no trailer in " + path;
    const std::string trailer = pdf.substr(trailerOpen + 2, trailerClose - trailerOpen - 2);
    std::smatch root;
    // Only one table is searched, so a trailer with /Prev is refused: the catalog could be listed
    // in an earlier section. The update writes a /Prev itself, so a second call with hints for the
    // same file ends here too.
    if (!std::regex_search(trailer, root, std::regex(R"(/Root\s+(\d+)\s+(\d+)\s+R)")) ||
        trailer.find("/Prev") != std::string::npos)
        return "a trailer of another kind in " + path;
    const long number = std::stol(root[1].str()), generation = std::stol(root[2].str());
    size_t objectAt = 0;
    if (!objectOffset(pdf, xref, number, objectAt)) return "no catalog in " + path;
    const std::string head = std::to_string(number) + " " + std::to_string(generation) + " obj";
    const size_t end = pdf.find("endobj", objectAt);
    if (pdf.compare(objectAt, head.size(), head) != 0 || end == std::string::npos) return "no catalog in " + path;
    // Searching backwards from endobj finds the outermost closing mark, so dictionaries nested in
    // the catalog are copied whole.
    const size_t open = pdf.find("<<", objectAt), close = pdf.rfind(">>", end);
    if (open == std::string::npos || close == std::string::npos || close < open || open > end)
        return "no catalog in " + path;
    const std::string catalog = pdf.substr(open, close - open);  // without its closing ">>"
    if (catalog.find("/Catalog") == std::string::npos || catalog.find("/ViewerPreferences") != std::string::npos)
        return "a catalog of another kind in " + path;

    std::string preferences = "/ViewerPreferences <<";
    if (hints.duplex != Duplex::None) preferences += " /Duplex " + std::string(duplexName(hints.duplex));
    if (hints.trueSize) preferences += " /PrintScaling /None";
    preferences += " >>\n";
    // The update: the catalog again with its preferences, a cross-reference
    // section naming it alone, and a trailer that points back to the one
    // before.
    std::string update = "\n" + head + "\n" + catalog + preferences + ">>\nendobj\n";
    // Taken while the update still ends just after endobj, so this is where the word xref will
    // begin.
    const size_t newXref = pdf.size() + update.size();
    char entry[32];
    // The 1 steps over the line break that starts the update. After a 5000-byte file the catalog
    // stands at 5001, and with generation 0 the entry is "0000005001 00000 n " and a line feed,
    // the 20 bytes the format demands.
    std::snprintf(entry, sizeof entry, "%010zu %05ld n \n", pdf.size() + 1, generation);
    update += "xref\n" + std::to_string(number) + " 1\n" + entry;
    // The old trailer's entries still hold, because the catalog keeps its number and no new object
    // number is added.
    update += "trailer\n<<" + trailer + "/Prev " + std::to_string(xref) + "\n>>\nstartxref\n" +
              std::to_string(newXref) + "\n%%EOF\n";
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return "cannot write " + path;
    out.write(update.data(), std::streamsize(update.size()));
    // Buffered bytes may fail only on their way to the disk, so the stream is tested after the
    // close.
    out.flush();
    out.close();
    if (!out) return "the file could not be written whole: " + path;
    return std::string();
}

}  // namespace plat
