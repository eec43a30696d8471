#pragma once
// The developer console's commands (the command line's table):
//   sCmdToggle   "Toggle" name=on|off: console rows, the canvas buffer and
//                finder displays ("Grid" changes nothing);
//   sCmdPalette  "HSB" name,n,n: "tb" gives every view of the front story
//                the table colour; then the front window redraws;
//   sCmdDump     "Dump" app|doc|ed|pgi: a store or the focused text editor
//                into the trace;
//   sCmdDDSearch "Find" / "Refine" OBJ,0|1,PRP,0|1,VAL on the scratch store;
//   sCmdTxt      "profiler", "dimSnap", "snap", "applib", "c4inout",
//                "int2codeFour" ("i2c4"), "codeFour2int" ("c42i").
// A command that needs a front document window when none is open writes
// "<command>: no document window" and answers False.
#include <functional>
#include <string>

#include "devtools/sCommand.h"

namespace devtoolsHooks {
// Shows the bitmap library editor (made when none is open). Unset, "applib"
// writes that there is none and answers False.
extern std::function<void()> openBitmapEditor;
}  // namespace devtoolsHooks

class sCmdToggle : public sCommand {
public:
    using sCommand::sCommand;
    using sCommand::f;
    plat::Variant f(const sDataRef& env, const std::string& argument) override;
    std::string help() override;
};

class sCmdPalette : public sCommand {
public:
    using sCommand::sCommand;
    using sCommand::f;
    plat::Variant f(const sDataRef& env, const std::string& argument) override;
    std::string help() override;
};

class sCmdDump : public sCommand {
public:
    using sCommand::sCommand;
    using sCommand::f;
    plat::Variant f(const sDataRef& env, const std::string& argument) override;
    std::string help() override;
};

class sCmdDDSearch : public sCommand {
public:
    using sCommand::sCommand;
    using sCommand::f;
    plat::Variant f(const sDataRef& env, const std::string& argument) override;
    std::string help() override;
};

class sCmdTxt : public sCommand {
public:
    using sCommand::sCommand;
    using sCommand::f;
    plat::Variant f(const sDataRef& env, const std::string& argument) override;
    std::string help() override;
};
