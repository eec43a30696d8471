/*
 * Takes a typed console line through to its output: actionCommand() cuts it into a command word
 * and one argument, finds the command in dict and writes the answer of its f() to the trace. The
 * table and the environment are built together by the first line and shared by later ones until
 * reset(). Commands run on the caller's thread, and the help listing yields between rows, so lines
 * can nest.
 */
#include "devtools/CommandLine.h"

#include <exception>

#include "devtools/consoleCommands.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/Strings.h"

// Default bodies answering an empty value, so a command overrides only the overload it needs.
plat::Variant sCommand::f(const sDataRef&, const std::string&) { return plat::Variant(); }
plat::Variant sCommand::f(const sDataRef&, const sDataRef&) { return plat::Variant(); }
std::string sCommand::help() { return "<no halp available>"; }

namespace CommandLine {

sDataRef dict;
sDataRef env;

namespace {

// Compares the whole text without regard to case: "HELP" matches, but the line "help snap" does
// not and is looked up as a command named "help".
bool isHelpWord(const std::string& word) {
    const std::string w = plat::Lowercase(word);
    return w == "?" || w == "help";
}

void add(const std::string& key, const sCommandRef& command) { dict->setValue(key, plat::Variant(command)); }

}  // namespace

void initCommandDict() {
    dict = sData::make();
    env = sData::make();
    add("Toggle", std::make_shared<sCmdToggle>("Toggle"));
    add("HSB", std::make_shared<sCmdPalette>("HSB"));
    add("Dump", std::make_shared<sCmdDump>("Dump"));
    add("Find", std::make_shared<sCmdDDSearch>("Find"));
    add("Refine", std::make_shared<sCmdDDSearch>("Refine"));
    for (const char* name : {"profiler", "dimSnap", "snap", "applib", "c4inout"})
        add(name, std::make_shared<sCmdTxt>(name));
    // One object stands under two keys, so the short and the long word run the same command, whose
    // name stays the long one.
    auto i2c4 = std::make_shared<sCmdTxt>("int2codeFour");
    add("i2c4", i2c4);
    add("int2codeFour", i2c4);
    auto c42i = std::make_shared<sCmdTxt>("codeFour2int");
    add("c42i", c42i);
    add("codeFour2int", c42i);
}

void initDDFile() {
    if (!env) env = sData::make();
    initDDFile(env);
}

// Replaces all three entries together, so result sets from an old store never stand beside a new
// one.
void initDDFile(const sDataRef& into) {
    into->setValue("ddCobaye", plat::Variant(std::make_shared<storeBox>(ddDepot::make())));
    into->setValue("ddSelect", plat::Variant(std::make_shared<resultSetBox>(ddRef::make())));
    into->setValue("ddSubset", plat::Variant(std::make_shared<resultSetBox>(ddRef::make())));
}

void reset() {
    dict.reset();
    env.reset();
}

void actionCommand(const std::string& line) {
    if (!dict) initCommandDict();
    if (isHelpWord(line)) {
        trace::put("_____________HELP________________");
        // A copy: a yield may run another line.
        const std::vector<plat::Variant> commands = dict->Values();
        for (const plat::Variant& v : commands) {
            if (auto c = v.objectAs<sCommand>()) trace::put("  " + c->help());
            plat::yieldToEventLoop();
        }
        return;
    }
    // Every single blank separates; a third word is dropped.
    const size_t first = line.find(' ');
    const std::string word = line.substr(0, first);
    // "Find A,1 x" gives the word "Find" and the argument "A,1". With two blanks, as in "Dump
    // app", the argument is the empty text between them.
    std::string argument;
    if (first != std::string::npos) {
        const size_t second = line.find(' ', first + 1);
        argument = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    sCommandRef command = dict->value(word).objectAs<sCommand>();
    if (!command) {
        trace::put("UNKNOWN COMMAND?? : " + line);
        trace::put("try ? or HELP");
        return;
    }
    if (isHelpWord(argument)) {
        trace::put("  " + command->help());
        return;
    }
    trace::put("_____________________________");
    trace::put(line);
    // A command that fails inside is reported; the console goes on.
    try {
        // A reference of its own keeps the environment alive if reset() runs while the command
        // yields; f() receives this one, not the global.
        sDataRef keep = env;
        trace::put(command->f(keep, argument).stringValue());
    } catch (const std::exception& e) {
        trace::put(command->name + ": failed: " + e.what());
    }
}

}  // namespace CommandLine
