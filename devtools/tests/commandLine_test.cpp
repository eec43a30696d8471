// The console's command line: typed lines and the rows they give, the
// switches, the conversions and the store search; and the commands that act
// on the front story window.
#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/ui.h"
#include "devtools/CommandLine.h"
#include "devtools/consoleCommands.h"
#include "devtoolsTestSupport.h"
#include "testkit/TestSupport.h"
#include "story/tests/storyFixture.h"

namespace {

using devtoolsTest::TraceRows;
using Rows = std::vector<std::string>;

// Printed ahead of the echoed line when the command is known. Help requests and unknown commands
// give their rows without it.
const std::string kRule = "_____________________________";

// Each call collects into a fresh list, so a result holds the rows of this one line and nothing
// left from earlier ones.
Rows typed(const std::string& line) {
    TraceRows rows;
    CommandLine::actionCommand(line);
    return rows.lines;
}

// The command line's state is static and outlives a test, so it is reset on both sides. The two
// paint flags are globals that the Toggle command writes; they are cleared so that the next test
// starts with both false.
class Console : public ::testing::Test {
protected:
    void SetUp() override { CommandLine::reset(); }
    void TearDown() override {
        CommandLine::reset();
        ui::DEBUG_DONTPAINT_BUFFER = ui::DEBUG_PAINT_FINDER = false;
    }
};

TEST_F(Console, TypedLinesAndTheirRows) {
    struct Case {
        std::string line;
        Rows rows;
    };
    // A known command gives the rule, the line as typed, its own rows, then True or False. Command
    // words match in any case, and short names such as i2c4 reach the same command. The arguments
    // of dimSnap are checked before the window: "dimSnap 800" complains of its arguments although
    // no document is open either. "i2c4 *" is False here because no earlier line has stored a
    // number for it to convert.
    const Case cases[] = {
        {"?",
         {"_____________HELP________________", "  Toggle Trace|Buffer|Finder|Grid=on|off", "  HSB", "  Dump app|doc|ed",
          "  Find OBJ,0|1,PRP,0|1,VAL   (where 0=or, 1=and)", "  Refine OBJ,0|1,PRP,0|1,VAL   (where 0=or, 1=and)",
          "  profiler", "  dimSnap", "  snap", "  applib", "  c4inout", "  int2codeFour", "  int2codeFour",
          "  codeFour2int", "  codeFour2int"}},
        {"i2c4 ?", {"  int2codeFour"}},
        {"DUMP Help", {"  Dump app|doc|ed"}},
        {"", {"UNKNOWN COMMAND?? : ", "try ? or HELP"}},
        {" Toggle Grid", {"UNKNOWN COMMAND?? :  Toggle Grid", "try ? or HELP"}},
        {"wobble", {"UNKNOWN COMMAND?? : wobble", "try ? or HELP"}},
        // Two blanks: an empty argument, so no switch name.
        {"Toggle  Grid", {kRule, "Toggle  Grid", "False"}},
        // A third word is dropped.
        {"toggle grid=on more", {kRule, "toggle grid=on more", "True"}},
        {"c4inout anything", {kRule, "c4inout anything", "True"}},
        {"Dump zz", {kRule, "Dump zz", "HUH??", "True"}},
        {"profiler 9,1", {kRule, "profiler 9,1", "profiler: no track 9", "True"}},
        {"i2c4 *", {kRule, "i2c4 *", "False"}},
        {"HSB a,1,2", {kRule, "HSB a,1,2", "HSB: no document window", "False"}},
        {"HSB a,1", {kRule, "HSB a,1", "True"}},
        {"Dump doc", {kRule, "Dump doc", "Dump: no document window", "False"}},
        {"dimSnap 800,600", {kRule, "dimSnap 800,600", "dimSnap: no document window", "False"}},
        {"dimSnap 800", {kRule, "dimSnap 800", "dimSnap: width,height expected", "False"}},
        {"snap", {kRule, "snap", "snap: no document window", "False"}},
        {"applib", {kRule, "applib", "applib: no bitmap library editor", "False"}},
        {"Find", {kRule, "Find", "FOUND 0 items matching []", "RESULT SET---------", "-------------------", "True"}},
    };
    // The brackets in the message make an empty line or a leading blank visible.
    for (const Case& c : cases) EXPECT_EQ(typed(c.line), c.rows) << "[" << c.line << "]";
}

TEST_F(Console, ToggleSwitchesAndItsValues) {
    struct Case {
        std::string argument;
        bool result;
        bool dontPaintBuffer, paintFinder;
    };
    // The flags carry over from row to row, so the order matters: "Colour=on" fails and still
    // finds the finder flag set by "FINDER=1". Off and 0 switch off; on, 1, an empty value or none
    // switch on, and in "Finder=off=on" the first value counts. The buffer flag is inverted:
    // "Buffer=OFF" makes it true. Grid succeeds without touching either flag.
    const Case cases[] = {
        {"Buffer=OFF", true, true, false}, {"buffer=on", true, false, false}, {"Buffer=0", true, true, false},
        {"Buffer", true, false, false},    {"Finder=", true, false, true},    {"Finder=off=on", true, false, false},
        {"FINDER=1", true, false, true},   {"Grid=off", true, false, true},   {"Colour=on", false, false, true},
    };
    for (const Case& c : cases) {
        Rows rows = typed("Toggle " + c.argument);
        // The result is the last row, whatever the command printed before it.
        EXPECT_EQ(rows.back(), c.result ? "True" : "False") << c.argument;
        EXPECT_EQ(ui::DEBUG_DONTPAINT_BUFFER, c.dontPaintBuffer) << c.argument;
        EXPECT_EQ(ui::DEBUG_PAINT_FINDER, c.paintFinder) << c.argument;
    }
    // Trace off hides its own result row from the console only.
    TraceRows rows;
    // The rule and the echo are put before the switch takes effect, so they still arrive; the
    // result comes after it and is lost.
    CommandLine::actionCommand("Toggle Trace=off");
    EXPECT_TRUE(trace::PUTTRACEOFF);
    EXPECT_EQ(rows.lines, (Rows{kRule, "Toggle Trace=off"}));
    // A dump shows while rows are off, then they are off again.
    CommandLine::actionCommand("Dump zz");
    // Only the dump's own row is added. Its rule, echo and result stay hidden.
    EXPECT_EQ(rows.lines, (Rows{kRule, "Toggle Trace=off", "HUH??"}));
    EXPECT_TRUE(trace::PUTTRACEOFF);
    CommandLine::actionCommand("Toggle Trace=on");
    EXPECT_FALSE(trace::PUTTRACEOFF);
    // Rows are on again by the time the result is put, so this one is seen.
    EXPECT_EQ(rows.lines.back(), "True");
}

TEST_F(Console, ConversionsKeepTheirValuesInTheEnvironment) {
    typed("c42i TEXT");
    // Four characters pack into 32 bits, the first one highest: T, E, X, T are 54 45 58 54 in hex,
    // which is 1413830740.
    EXPECT_EQ(CommandLine::env->value("lasti").intValue(), 1413830740);
    // The star stands for the number kept in lasti by the line before.
    typed("i2c4 *");
    EXPECT_EQ(CommandLine::env->value("lasts").stringValue(), "TEXT");
    // Only the first four characters count: ABCD gives 0x41424344 and EFG is dropped.
    typed("codeFour2int ABCDEFG");
    EXPECT_EQ(CommandLine::env->value("lasti").intValue(), 0x41424344);
    typed("int2codeFour 1413830740");
    EXPECT_EQ(CommandLine::env->value("lasts").stringValue(), "TEXT");
    // A character beyond one byte has no place in a code: nothing stored.
    EXPECT_EQ(typed("c42i é€ab").back(), "False");
    // The euro sign is U+20AC, above 0xFF, so the conversion fails and lasti keeps the value of
    // ABCD.
    EXPECT_EQ(CommandLine::env->value("lasti").intValue(), 0x41424344);
    EXPECT_EQ(typed("c42i éabc").back(), "True");
    // Characters are counted, not UTF-8 bytes: é takes two bytes in the line but is the single
    // code E9. That sets the top bit, so the stored number is negative, hence the cast to a signed
    // type.
    EXPECT_EQ(CommandLine::env->value("lasti").intValue(), int32_t(0xE9616263));
}

TEST_F(Console, FindAndRefineNameTheirValueIdentifiersInTheScratchStore) {
    struct Case {
        std::string line;
        Rows rows;
    };
    // The lines share one store, so their order fixes the identifiers: alpha gets 1, beta gets 2,
    // and alpha is still 1 when the last line names it again. An empty value, as in the first
    // line, gets no identifier and no p3 or v3 rows. The 0|1 fields may be left empty too.
    const Case cases[] = {
        {"Refine ,,,,", {kRule, "Refine ,,,,", "FOUND 0 items matching [,,,,]", "RESULT SET---------",
                         "-------------------", "True"}},
        {"Find ,1,,0,alpha", {kRule, "Find ,1,,0,alpha", "   p3=alpha", "   v3=<1:alpha>",
                              "FOUND 0 items matching [,1,,0,alpha]", "RESULT SET---------", "-------------------",
                              "True"}},
        {"Find a,,b,,beta", {kRule, "Find a,,b,,beta", "   p3=beta", "   v3=<2:beta>",
                             "FOUND 0 items matching [a,,b,,beta]", "RESULT SET---------", "-------------------",
                             "True"}},
        {"refine x,0,y,1,alpha", {kRule, "refine x,0,y,1,alpha", "   p3=alpha", "   v3=<1:alpha>",
                                  "FOUND 0 items matching [x,0,y,1,alpha]", "RESULT SET---------",
                                  "-------------------", "True"}},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.line), c.rows) << c.line;
}

// The command line is reset after the story is set up and before it is torn down, so both resets
// happen while the story's surroundings exist.
class ConsoleOnAStory : public storyTest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        CommandLine::reset();
    }
    void TearDown() override {
        CommandLine::reset();
        StoryFixture::TearDown();
    }
};

TEST_F(ConsoleOnAStory, CommandsActOnTheFrontStoryWindow) {
    auto d = newStory();
    // Maximised from the start, so that dimSnap below has to size a window that is not in its
    // normal state.
    d->theWindow()->showMaximized();
    // "tb" gives every view the table colour.
    for (size_t i = 1; i < d->views.size(); ++i) d->views[i]->backgroundColor = plat::Color(1, 2, 3);
    EXPECT_EQ(typed("HSB tb,1,2").back(), "True");
    for (size_t i = 1; i < d->views.size(); ++i) EXPECT_EQ(d->views[i]->backgroundColor, globDrel::tableColor) << i;

    // The document's store, and the editor words without a focused editor.
    Rows doc = typed("Dump doc");
    // Guards the indexes below: rows 0 and 1 are the rule and the echo, row 2 is the dump's
    // heading, and the last row is the result, which puts the end mark one before it.
    ASSERT_GE(doc.size(), 4u);
    // Compares the beginning only, as the total after TOT= depends on the document's content.
    EXPECT_EQ(doc[2].rfind("DUMP--ddDepot TOT=", 0), 0u) << doc[2];
    EXPECT_EQ(doc[doc.size() - 2], "END Dump-----");
    // Having no editor is reported in a row but does not count as failure: the result is still
    // True.
    for (const char* word : {"ed", "pgi"})
        EXPECT_EQ(typed(std::string("Dump ") + word),
                  (Rows{kRule, std::string("Dump ") + word, "editor = nil (?) presently...", "True"}));

    // The size of a maximised window.
    EXPECT_EQ(typed("dimSnap 800,600").back(), "True");
    // The window takes its new size through the event loop, so it gets time to settle before it is
    // measured.
    plat::testing::runEventLoopFor(50);
    EXPECT_EQ(d->theWindow()->width(), 800);
    EXPECT_EQ(d->theWindow()->height(), 600);

    // Two snaps, two files.
    EXPECT_EQ(typed("snap").back(), "True");
    // The second snap has to take the next number instead of writing over the first file.
    EXPECT_EQ(typed("snap").back(), "True");
    EXPECT_TRUE(std::filesystem::exists(scratch->file("Screen 0001.PNG")));
    EXPECT_TRUE(std::filesystem::exists(scratch->file("Screen 0002.PNG")));
    d->theWindow()->hide();
}

}  // namespace
