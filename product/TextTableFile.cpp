/*
 * Turns a tab-separated text file into rows and, in loadTextTable, into table entries. The whole
 * file is read into memory, Parser::parse cuts it into lines, and parseLine sends "@" lines to
 * parseDirective and decodes the two texts of the others. One Parser serves a file and its
 * includes, which therefore share their settings and the keys already seen. The first fault ends
 * the work: every step passes false upwards, the message stays in error, and the rows gathered so
 * far are dropped.
 */
#include "product/TextTableFile.h"

#include <fstream>
#include <map>
#include <system_error>

#include "platform/base/Strings.h"
#include "product/TextTable.h"

namespace globDrel {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isFileNameChar(char c) { return isNameChar(c) || c == '.' || c == '-'; }

// Reads a whole file, refusing one that is missing, unreadable or too large.
bool readWholeFile(const plat::FolderItem& file, std::string& contents, std::string& error) {
    std::error_code ec;
    // With the error code given, a missing file is reported through ec and not by an exception.
    const auto size = std::filesystem::file_size(file.path(), ec);
    if (ec) {
        error = file.NativePath() + ": cannot be read (" + ec.message() + ")";
        return false;
    }
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size > uint64_t(kMaxTextTableFileBytes)) {
        error = file.NativePath() + ": too large (" + plat::Str(int64_t(size)) + " bytes, at most " +
                plat::Str(kMaxTextTableFileBytes) + ")";
        return false;
    }
    // Binary mode keeps line ends untranslated, so the bytes read can be compared with the file's
    // size.
    std::ifstream in(file.path(), std::ios::binary);
    if (!in) {
        error = file.NativePath() + ": cannot be opened";
        return false;
    }
    contents.assign(size_t(size), '\0');
    in.read(contents.data(), std::streamsize(size));
    // A file that shrank after its size was taken yields fewer bytes and is refused.
    if (size_t(in.gcount()) != size_t(size)) {
        error = file.NativePath() + ": could not be read to its end";
        return false;
    }
    return true;
}

class Parser {
public:
    // Keeps a reference to the vector, which must outlive the parser.
    Parser(std::vector<TextRow>& rows) : rows_(rows) {}

    bool parse(std::string_view contents, const std::string& name, const plat::FolderItem& folder,
               int depth) {
        // A byte order mark at the start of a file is not part of its first line.
        if (contents.substr(0, 3) == "\xEF\xBB\xBF") contents.remove_prefix(3);
        int lineNo = 0;
        size_t pos = 0;
        // An end of file right after a line end still gives one empty line: "a\n" yields "a" and
        // then "", which parseLine skips.
        while (pos <= contents.size()) {
            size_t end = contents.find('\n', pos);
            if (end == std::string_view::npos) end = contents.size();
            std::string_view line = contents.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            // Accepts CR LF line ends; otherwise the CR would end up in the French text and be
            // refused there as a control character.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!parseLine(line, name, lineNo, folder, depth)) return false;
            if (end == contents.size()) break;
        }
        return true;
    }

    // Set by fail; it has a meaning once parse has answered false.
    std::string error;

private:
    // Always answers false, so that a caller can record the fault and leave in one statement.
    bool fail(const std::string& name, int lineNo, const std::string& what) {
        error = name + ", line " + plat::Str(lineNo) + ": " + what;
        return false;
    }

    bool parseLine(std::string_view line, const std::string& name, int lineNo,
                   const plat::FolderItem& folder, int depth) {
        // Comes before the UTF-8 check, so comment lines may hold any bytes.
        if (line.empty() || line[0] == '#') return true;
        if (plat::ValidUtf8(line) != line) return fail(name, lineNo, "is not valid UTF-8");
        // Editors strip spaces at the ends of lines, which would change a text
        // silently. (A final tab, before an empty French text, is safe: were it
        // stripped the row would lack a field and be refused.)
        if (line.back() == ' ') return fail(name, lineNo, "ends with a space; write a final space as \\s");
        if (line[0] == '@') return parseDirective(line, name, lineNo, folder, depth);

        // Empty fields are kept: a key, a tab, a text and a final tab give three fields, the last
        // one empty.
        std::vector<std::string_view> fields;
        size_t start = 0;
        for (;;) {
            size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos
                                                                               : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() != 3)
            return fail(name, lineNo,
                        "expected a key and two texts separated by tabs, found " +
                            plat::Str(int64_t(fields.size())) + (fields.size() == 1 ? " field" : " fields"));
        std::string_view key = fields[0];
        if (key.empty()) return fail(name, lineNo, "the key is empty");
        // The cast matters where char is signed: bytes from 0x80 up would be negative there.
        for (char c : key)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
                return fail(name, lineNo, "the key must be plain ASCII");
        if (key.front() == ' ' || key.back() == ' ')
            return fail(name, lineNo, "the key begins or ends with a space");
        // Compared folded, as the table does, so "Title" and "TITLE" clash. The clash is caught
        // here because TextTable::def would silently replace the earlier texts.
        std::string folded = plat::CaseFold(key);
        auto seen = seenKeys_.find(folded);
        if (seen != seenKeys_.end())
            return fail(name, lineNo, "the key \"" + std::string(key) + "\" is already defined (" + seen->second + ")");
        TextRow row;
        row.key = std::string(key);
        if (!decode(fields[1], row.english, name, lineNo)) return false;
        if (!decode(fields[2], row.french, name, lineNo)) return false;
        seenKeys_.emplace(std::move(folded), name + ", line " + plat::Str(lineNo));
        rows_.push_back(std::move(row));
        return true;
    }

    bool parseDirective(std::string_view line, const std::string& name, int lineNo,
                        const plat::FolderItem& folder, int depth) {
        size_t sp = line.find(' ');
        std::string_view word = line.substr(0, sp);
        std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
        if (word == "@set") {
            // Only the first space after the name separates: "@set a b c" sets a to "b c".
            size_t sp2 = rest.find(' ');
            std::string_view setting = rest.substr(0, sp2);
            if (setting.empty() || sp2 == std::string_view::npos)
                return fail(name, lineNo, "expected \"@set name value\"");
            for (char c : setting)
                if (!isNameChar(c)) return fail(name, lineNo, "a setting's name holds only letters, digits and _");
            if (settings_.count(std::string(setting)))
                return fail(name, lineNo, "the setting \"" + std::string(setting) + "\" is already set");
            std::string value;
            // Decoded at once, so a value may refer to settings made before it, and a later
            // reference inserts the finished text without decoding it again.
            if (!decode(rest.substr(sp2 + 1), value, name, lineNo)) return false;
            settings_[std::string(setting)] = value;
            return true;
        }
        if (word == "@include") {
            // The main file has depth 0 and an included one depth 1; the limit also keeps a file
            // from including itself endlessly.
            if (depth > 0) return fail(name, lineNo, "an included file may not include further files");
            if (rest.empty() || rest[0] == '.')
                return fail(name, lineNo, "expected \"@include file name\"");
            // No path separator passes, and a leading '.' was refused above, so the name can only
            // mean an entry of the folder itself, not "..".
            for (char c : rest)
                if (!isFileNameChar(c))
                    return fail(name, lineNo, "an included file is named by letters, digits, '.', '-' and '_' only");
            plat::FolderItem file = folder.Child(std::string(rest));
            std::string contents, why;
            if (!readWholeFile(file, contents, why)) return fail(name, lineNo, "cannot include: " + why);
            // The included rows land at the place of the directive, and messages about them carry
            // the included file's name and its own line numbers.
            return parse(contents, std::string(rest), folder, depth + 1);
        }
        return fail(name, lineNo, "unknown directive \"" + std::string(word) + "\"");
    }

    // Turns the escapes and ${setting} references of a field into its text.
    bool decode(std::string_view field, std::string& out, const std::string& name, int lineNo) {
        out.clear();
        out.reserve(field.size());
        for (size_t i = 0; i < field.size(); ++i) {
            char c = field[i];
            if (c == '\\') {
                if (i + 1 >= field.size()) return fail(name, lineNo, "a backslash ends a text; write \\\\ for one");
                // Steps over the escaped character, so it is not looked at again: two backslashes
                // and an n give one backslash and the letter n. In the same way \${x} stays the
                // literal text ${x}.
                char e = field[++i];
                switch (e) {
                    case 't': out += '\t'; break;
                    case 'n': out += '\n'; break;
                    case 's': out += ' '; break;
                    case '\\': out += '\\'; break;
                    case '$': out += '$'; break;
                    default: return fail(name, lineNo, std::string("unknown escape \\") + e);
                }
            } else if (c == '$' && i + 1 < field.size() && field[i + 1] == '{') {
                // In "a${x}b" i is 1 and close is 4, so the name is the one character at 3; i then
                // moves to 4 and the loop goes on with "b". A '$' without a '{' after it is copied
                // as it is.
                size_t close = field.find('}', i + 2);
                if (close == std::string_view::npos) return fail(name, lineNo, "\"${\" without its \"}\"");
                std::string setting(field.substr(i + 2, close - i - 2));
                auto it = settings_.find(setting);
                if (it == settings_.end())
                    return fail(name, lineNo, "unknown setting \"" + setting + "\" (set it with @set first)");
                out += it->second;
                i = close;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                // Field tabs were taken out by the split in parseLine, but a raw tab in a @set
                // value gets this far and is refused.
                return fail(name, lineNo, "a text holds a control character; use \\t or \\n");
            } else {
                out += c;
            }
        }
        return true;
    }

    std::vector<TextRow>& rows_;
    // A setting made in an included file also holds for the lines after its @include.
    std::map<std::string, std::string> settings_;
    std::map<std::string, std::string> seenKeys_;  // folded key -> where it was defined
};

}  // namespace

bool parseTextTable(std::string_view contents, const std::string& name, const plat::FolderItem& folder,
                    std::vector<TextRow>& rows, std::string& error) {
    // Rows gather in a vector of their own, so a fault halfway leaves the caller's rows untouched.
    std::vector<TextRow> parsed;
    Parser parser(parsed);
    if (!parser.parse(contents, name, folder, 0)) {
        error = parser.error;
        return false;
    }
    rows.insert(rows.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
    return true;
}

bool readTextTableFile(const plat::FolderItem& file, std::vector<TextRow>& rows, std::string& error) {
    std::string contents;
    if (!readWholeFile(file, contents, error)) return false;
    return parseTextTable(contents, file.Name(), file.Parent(), rows, error);
}

bool loadTextTable(TextTable& table, const plat::FolderItem& file, std::string& error) {
    std::vector<TextRow> rows;
    if (!readTextTableFile(file, rows, error)) return false;
    // Reached only when the whole file was read without fault. The parser's check for duplicates
    // covers this load alone; a key the table already had gets its texts replaced.
    for (const TextRow& row : rows) table.def(row.key, row.english, row.french);
    return true;
}

}  // namespace globDrel
