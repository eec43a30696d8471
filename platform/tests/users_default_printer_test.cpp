// The person's default printer read from this computer's printing settings,
// without a server: the variables first, then the person's lpoptions, then
// the system's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/print/PrinterReach.h"
#include "testkit/ScratchFolders.h"

namespace {

// Sets (or unsets, for null) an environment variable for one scope.
class ScopedVariable {
public:
    // The old value goes into a string before setenv runs, since the pointer getenv returned may
    // no longer be valid after that. had_ keeps a variable that was unset apart from one that was
    // set but empty, so the destructor restores the right state.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* was = std::getenv(name);
        had_ = was != nullptr;
        if (had_) before_ = was;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (had_) ::setenv(name_, before_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name must outlive the object; the callers here pass literals.
    const char* name_;
    bool had_ = false;
    std::string before_;
};

TEST(UsersDefaultPrinter, TheVariablesThenThePersonsThenTheSystemsSettings) {
    plat::testing::ScratchAppFolder scratch;
    const std::filesystem::path home = scratch.path() / "home", root = scratch.path() / "cups";
    std::filesystem::create_directories(home / ".cups");
    std::filesystem::create_directories(root);
    struct Case {
        const char* what;
        const char* lpdest;
        const char* printer;
        const char* ownOptions;     // ~/.cups/lpoptions, or null for none
        const char* systemOptions;  // <server root>/lpoptions, or null
        const char* expected;
    };
    // A slash ends the queue's name: "hall/duplex" gives "hall", and "Default own/two-sided
    // sides=two" gives "own" once the Dest line before it is passed over.
    const Case cases[] = {
        {"nothing named", nullptr, nullptr, nullptr, nullptr, ""},
        {"LPDEST first", "hall/duplex", "office", "Default own\n", nullptr, "hall"},
        {"PRINTER next", nullptr, "office", "Default own\n", nullptr, "office"},
        {"PRINTER=lp means no queue", nullptr, "lp", "Dest other\nDefault own/two-sided sides=two\n", nullptr, "own"},
        {"the person's file before the system's", nullptr, nullptr, "Default own\n", "Default shared\n", "own"},
        {"the system's file", nullptr, nullptr, "Dest own\n", "Default shared\n", "shared"},
        {"a line without a queue", nullptr, nullptr, "Default\n", nullptr, ""},
    };
    // Both folders are redirected into the scratch folder, so the real lpoptions of whoever runs
    // the test cannot change the result.
    ScopedVariable homeIs("HOME", home.c_str()), rootIs("CUPS_SERVERROOT", root.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(home / ".cups" / "lpoptions");
        std::filesystem::remove(root / "lpoptions");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the lookup reads it.
        if (c.ownOptions) std::ofstream(home / ".cups" / "lpoptions") << c.ownOptions;
        if (c.systemOptions) std::ofstream(root / "lpoptions") << c.systemOptions;
        // A null here unsets the variable, which keeps a printer named in the caller's own
        // environment out of the case.
        ScopedVariable lpdest("LPDEST", c.lpdest), printer("PRINTER", c.printer);
        EXPECT_EQ(plat::usersDefaultPrinter(), c.expected);
    }
}

}  // namespace
