#pragma once
// The developer console's command objects and their environment.
//
// sData is the console's dictionary (keys compared without regard to case)
// whose value lookup answers nil for an absent key. sCommand is the base of
// every console command: its name, the run on an argument text, and a
// one-line help. Every command of the table answers a Boolean.
#include <memory>
#include <string>

#include "platform/base/Dictionary.h"
#include "platform/base/Variant.h"

class sData;
using sDataRef = std::shared_ptr<sData>;

class sData : public plat::Dictionary {
public:
    static sDataRef make() { return std::make_shared<sData>(); }
    // The value under key; nil when there is none.
    plat::Variant value(const plat::Variant& key) const { return Lookup(key, plat::Variant()); }
};

class sCommand;
using sCommandRef = std::shared_ptr<sCommand>;

class sCommand : public plat::Object {
public:
    explicit sCommand(std::string commandName) : name(std::move(commandName)) {}
    ~sCommand() override = default;

    // Runs the command on the argument text; the base answers nil.
    virtual plat::Variant f(const sDataRef& env, const std::string& argument);
    // The same with named parameters; never called by the command line.
    virtual plat::Variant f(const sDataRef& env, const sDataRef& parameters);
    virtual std::string help();

    std::string name;
};
