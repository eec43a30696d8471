// Reading the text table's data file: its escapes, settings and included
// files, and a clear refusal of a missing or damaged file.
#include <gtest/gtest.h>

#include <fstream>

#include "testkit/TestSupport.h"
#include "product/TextTable.h"
#include "product/TextTableFile.h"

using globDrel::TextRow;

namespace {

// Binary mode keeps the line endings exactly as given. Opening replaces the earlier contents, so a
// test can rewrite the same file, and the stream is closed on return, so the next read sees all of
// it.
void writeFile(const std::filesystem::path& p, const std::string& contents) {
    std::ofstream out(p, std::ios::binary);
    out << contents;
}

// The contents are parsed from memory under the name "t.tsv", which is the name the error messages
// begin with.
bool parse(const std::string& contents, std::vector<TextRow>& rows, std::string& error,
           const plat::FolderItem& folder = plat::FolderItem()) {
    return globDrel::parseTextTable(contents, "t.tsv", folder, rows, error);
}

TEST(TextTableFile, ReadsRowsWithEscapesAndSettings) {
    std::vector<TextRow> rows;
    std::string error;
    ASSERT_TRUE(parse("\xEF\xBB\xBF# comment\n"
                      "\n"
                      "@set host www.example.org\n"
                      "undo\tUndo\\s\tAnnuler\\s\r\n"
                      "prOf\t of \\s\t de\\s\n"
                      "sign\tJux  -  ${host}\t${host}/fr\n"
                      "esc\ta\\tb\\nc\\\\d\\$e $ {x}\t\n"
                      "empty\t\t",
                      rows, error))
        << error;
    // Eight lines give five rows: the comment, the blank line and the @set line define none. The
    // byte order mark is skipped too, or the first line would not be taken for a comment.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].key, "undo");
    EXPECT_EQ(rows[0].english, "Undo ");
    // This line ends in a carriage return and a newline; neither becomes part of the text.
    EXPECT_EQ(rows[0].french, "Annuler ");
    // Two spaces at the end: the plain one before the escape and the one written as \s. The
    // leading space is kept without an escape.
    EXPECT_EQ(rows[1].english, " of  ");
    EXPECT_EQ(rows[1].french, " de ");
    EXPECT_EQ(rows[2].english, "Jux  -  www.example.org");
    EXPECT_EQ(rows[2].french, "www.example.org/fr");
    EXPECT_EQ(rows[3].english, "a\tb\nc\\d$e $ {x}");
    // An empty text is allowed as long as its tab is there.
    EXPECT_EQ(rows[3].french, "");
    // The last line has no newline and is read all the same.
    EXPECT_EQ(rows[4].key, "empty");
}

TEST(TextTableFile, RefusesDamagedLinesWithTheLineAndTheFault) {
    struct Case {
        // Lines are split at tabs before escapes are read. In "a\tb\\\tc" the backslash therefore
        // ends the first text instead of escaping the tab, and in "a\tb\tc\t" the last tab opens a
        // fourth, empty field.
        const char* contents;
        const char* message;  // expected in the error, after "t.tsv, line N: "
        int line;
    } cases[] = {
        {"a\tb\n", "expected a key and two texts separated by tabs, found 2 fields", 1},
        {"# x\na\tb\tc\td\n", "found 4 fields", 2},
        {"just a line\n", "found 1 field", 1},
        {"\tb\tc\n", "the key is empty", 1},
        {"cl\xC3\xA9\tb\tc\n", "the key must be plain ASCII", 1},
        {" a\tb\tc\n", "the key begins or ends with a space", 1},
        {"a\tb\tc \n", "ends with a space; write a final space as \\s", 1},
        {"a\tb\tc\t\n", "found 4 fields", 1},
        {"Key\tb\tc\nkey\td\te\n", "the key \"key\" is already defined (t.tsv, line 1)", 2},
        {"a\tb\\\tc\n", "a backslash ends a text", 1},
        {"a\tb\\q\tc\n", "unknown escape \\q", 1},
        {"a\tb\tc\\\n", "a backslash ends a text", 1},
        {"a\t${nope}\tc\n", "unknown setting \"nope\"", 1},
        {"a\t${host\tc\n", "without its", 1},
        {"a\tb\xFF\tc\n", "is not valid UTF-8", 1},
        {"a\tb\x01\tc\n", "control character", 1},
        {"@set\n", "expected \"@set name value\"", 1},
        {"@set a-b c\n", "a setting's name", 1},
        {"@set h x\n@set h y\n", "the setting \"h\" is already set", 2},
        {"@frobnicate x\n", "unknown directive \"@frobnicate\"", 1},
        {"@include ../secret\n", "expected \"@include file name\"", 1},
        {"@include sub/x.tsv\n", "an included file is named by", 1},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that neither rows nor a message from the case before can satisfy
        // the checks.
        std::vector<TextRow> rows;
        std::string error;
        EXPECT_FALSE(parse(c.contents, rows, error)) << c.contents;
        EXPECT_EQ(error.rfind("t.tsv, line " + std::to_string(c.line) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        // Holds also when a good line comes before the bad one, as with "Key" and then "key": the
        // first row is not handed out.
        EXPECT_TRUE(rows.empty());
    }
}

TEST(TextTableFile, IncludedFilesAreReadInPlaceAndMayNotIncludeFurther) {
    plat::testing::ScratchAppFolder dir;
    writeFile(dir.file("main.tsv"), "@set host example.org\nfirst\tA\tB\n@include more.tsv\nlast\tE\tF\n");
    writeFile(dir.file("more.tsv"), "middle\t${host}\tD\n");
    std::vector<TextRow> rows;
    std::string error;
    ASSERT_TRUE(globDrel::readTextTableFile(plat::FolderItem(dir.file("main.tsv")), rows, error)) << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, "first");
    EXPECT_EQ(rows[1].key, "middle");
    // A setting made in the including file before the @include also holds in the included one.
    EXPECT_EQ(rows[1].english, "example.org");
    EXPECT_EQ(rows[2].key, "last");

    // A fault in an included file names that file and its line.
    writeFile(dir.file("more.tsv"), "ok\ta\tb\nbad line\n");
    // The successful read above left three rows; clearing them lets the check below show that the
    // failed read added none.
    rows.clear();
    EXPECT_FALSE(globDrel::readTextTableFile(plat::FolderItem(dir.file("main.tsv")), rows, error));
    EXPECT_EQ(error.rfind("more.tsv, line 2: ", 0), 0u) << error;
    EXPECT_TRUE(rows.empty());

    // Keys must be unique across the included files too.
    writeFile(dir.file("more.tsv"), "FIRST\ta\tb\n");
    EXPECT_FALSE(globDrel::readTextTableFile(plat::FolderItem(dir.file("main.tsv")), rows, error));
    EXPECT_NE(error.find("already defined (main.tsv, line 2)"), std::string::npos) << error;

    // The two files now name each other; since an included file may not include, the reading stops
    // there instead of going round in a circle.
    writeFile(dir.file("more.tsv"), "@include main.tsv\n");
    EXPECT_FALSE(globDrel::readTextTableFile(plat::FolderItem(dir.file("main.tsv")), rows, error));
    EXPECT_NE(error.find("an included file may not include further files"), std::string::npos) << error;

    std::filesystem::remove(dir.file("more.tsv"));
    EXPECT_FALSE(globDrel::readTextTableFile(plat::FolderItem(dir.file("main.tsv")), rows, error));
    EXPECT_EQ(error.rfind("main.tsv, line 3: cannot include: ", 0), 0u) << error;
}

TEST(TextTableFile, MissingOrHugeFilesAreRefusedAndDefineNothing) {
    plat::testing::ScratchAppFolder dir;
    globDrel::TextTable table;
    // A row defined beforehand, to show that a refused file leaves the table as it was.
    table.def("kept", "Kept", "Gardé");
    std::string error;

    EXPECT_FALSE(globDrel::loadTextTable(table, plat::FolderItem(dir.file("absent.tsv")), error));
    EXPECT_NE(error.find("absent.tsv: cannot be read"), std::string::npos) << error;

    {
        std::ofstream out(dir.file("huge.tsv"), std::ios::binary);
        // Seeking to the limit and writing one byte there makes the file one byte larger than
        // allowed, without writing out all its contents.
        out.seekp(globDrel::kMaxTextTableFileBytes);
        out.put('\n');
    }
    EXPECT_FALSE(globDrel::loadTextTable(table, plat::FolderItem(dir.file("huge.tsv")), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    // A fault on the last line: the rows before it are not defined either.
    writeFile(dir.file("bad.tsv"), "one\tOne\tUn\ntwo\tTwo\n");
    EXPECT_FALSE(globDrel::loadTextTable(table, plat::FolderItem(dir.file("bad.tsv")), error));
    EXPECT_EQ(error, "bad.tsv, line 2: expected a key and two texts separated by tabs, found 2 fields");
    // The one row is "kept". "one" was well formed but is not defined, so no row reaches the table
    // unless the whole file can be read.
    EXPECT_EQ(table.count(), 1);
    EXPECT_FALSE(table.has("one"));
}

}  // namespace
