#pragma once
// The developer console's command line: the command table, the parser and
// dispatcher of one typed line, the environment that every command receives
// (it lives for the run, so one command can leave a value for a later one),
// and the scratch store of the store-search commands. All output goes
// through trace::put.
#include <memory>
#include <string>

#include "devtools/sCommand.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"

namespace CommandLine {

// The table (name -> command) and the environment; null until the first
// line is run.
extern sDataRef dict;
extern sDataRef env;

// Parses and runs one typed line.
void actionCommand(const std::string& line);
// A new empty table and environment, then the commands in table order.
void initCommandDict();
// A fresh, empty scratch store and two empty result sets in the environment
// ("ddCobaye", "ddSelect", "ddSubset").
void initDDFile();
void initDDFile(const sDataRef& into);
// Forgets the table and the environment (tests).
void reset();

// The environment's holders of a store and of a result set.
class storeBox : public plat::Object {
public:
    explicit storeBox(ddDepotRef d) : depot(std::move(d)) {}
    ddDepotRef depot;
};
class resultSetBox : public plat::Object {
public:
    explicit resultSetBox(ddRefRef r) : set(std::move(r)) {}
    ddRefRef set;
};

}  // namespace CommandLine
