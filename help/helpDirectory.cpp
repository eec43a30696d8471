/*
 * Holds the two fixed tables behind the help pages: the directory, which ties a code to its parent
 * and builder, and the order of the export. initHelpPage finds an entry through findPageEntry and
 * runs its builder, while exportHelpInto walks the export order and asks the catalogue for each
 * code. A new page needs a row in both tables: with the directory row alone it can be opened but
 * is not exported, and with the export code alone it is passed over.
 */
#include "help/helpDirectory.h"

#include "help/helpPages.h"
#include "platform/base/Strings.h"

namespace globBulle {

namespace {

// The builder of an index page: from the index table.
pageBuilder fromIndexTable(const char* code) {
    // The lambda keeps the pointer, not a copy of the text, so the argument must live as long as
    // the directory does. The string literals in the table meet this.
    return [code] { return makeIndexPage(code); };
}

}  // namespace

// The table is made once, on the first call, and stores functions without running them, so making
// it builds no page.
const std::vector<helpPageEntry>& pageDirectory() {
    // The parent is the one the page's builder gives; it is listed here to
    // show the tree and to check the builders against it.
    static const std::vector<helpPageEntry> directory = {
        {"C0-01", "I0-0", makeC0_01},
        {"C0-02", "I0-0", makeC0_02},
        {"C0-03", "I0-0", makeC0_03},
        {"C1-01", "I0-1", makeC1_01},
        {"C1-02", "IG-1", makeC1_02},
        {"C1-03", "IG-1", makeC1_03},
        {"C1-04", "I0-7", makeC1_04},
        {"C1-05", "I0-7", makeC1_05},
        {"C1-06", "IG-1", makeC1_06},
        {"C1-07", "IG-1", makeC1_07},
        {"C1-08", "IG-1", makeC1_08},
        {"C1-09", "IG-1", makeC1_09},
        {"C1-10", "C1-09", makeC1_10},
        {"C1-11", "C1-09", makeC1_11},
        {"C1-12", "C1-09", makeC1_12},
        {"C1-13", "C1-09", makeC1_13},
        {"C1-14", "C1-09", makeC1_14},
        {"C1-15", "C1-09", makeC1_15},
        {"C1-16", "C1-09", makeC1_16},
        {"C1-17", "C1-09", makeC1_17},
        {"C1-18", "C1-09", makeC1_18},
        {"C1-19", "C1-09", makeC1_19},
        {"C1-20", "C1-09", makeC1_20},
        {"C1-21", "C1-09", makeC1_21},
        {"C1-22", "C1-09", makeC1_22},
        {"C1-23", "C1-09", makeC1_23},
        {"C1-24", "I0-1", makeC1_24},
        {"C1-25", "IG-3", makeC1_25},
        {"C1-26", "IG-3", makeC1_26},
        {"C1-27", "IG-3", makeC1_27},
        {"C1-28", "I0-7", makeC1_28},
        {"C2-01", "I0-2", makeC2_01},
        {"C2-02", "I0-2", makeC2_02},
        {"C2-03", "I0-2", makeC2_03},
        {"C2-04", "I0-7", makeC2_04},
        {"C2-05", "I0-2", makeC2_05},
        {"C2-06", "I0-7", makeC2_06},
        {"C2-07", "I0-2", makeC2_07},
        {"C2-08", "I0-2", makeC2_08},
        {"C2-09", "I0-2", makeC2_09},
        {"C2-10", "I0-2", makeC2_10},
        {"C2-11", "I0-7", makeC2_11},
        {"C3-01", "I0-3", makeC3_01},
        {"C3-02", "I0-3", makeC3_02},
        {"C3-03", "I0-7", makeC3_03},
        {"C3-04", "I0-3", makeC3_04},
        {"C3-05", "I0-3", makeC3_05},
        {"C3-06", "I0-3", makeC3_06},
        {"C3-07", "I0-3", makeC3_07},
        {"C3-08", "I0-7", makeC3_08},
        {"C4-01", "I0-4", makeC4_01},
        {"C4-02", "I0-4", makeC4_02},
        {"C4-03", "I0-4", makeC4_03},
        {"C4-04", "I0-7", makeC4_04},
        {"C5-01", "I0-5", makeC5_01},
        {"C5-02", "I0-5", makeC5_02},
        {"C5-03", "I0-5", makeC5_03},
        {"C6-01", "I00", makeC6_01},
        {"C6-02", "I0-7", makeC6_02},
        {"I00", "", fromIndexTable("I00")},
        {"I0-0", "I00", fromIndexTable("I0-0")},
        {"I0-1", "I00", fromIndexTable("I0-1")},
        {"I0-2", "I00", fromIndexTable("I0-2")},
        {"I0-3", "I00", fromIndexTable("I0-3")},
        {"I0-4", "I00", fromIndexTable("I0-4")},
        {"I0-5", "I00", fromIndexTable("I0-5")},
        {"I0-6", "I00", fromIndexTable("I0-6")},
        {"I0-7", "I00", fromIndexTable("I0-7")},
        {"IG-1", "I0-1", fromIndexTable("IG-1")},
        {"IG-2", "I0-1", fromIndexTable("IG-2")},
        {"IG-3", "I0-1", fromIndexTable("IG-3")},
        {"IL-1", "I00", fromIndexTable("IL-1")},
        {"IL-2", "I00", fromIndexTable("IL-2")},
        {"IS-1", "I00", fromIndexTable("IS-1")},
        {"PI-0", "", fromIndexTable("PI-0")},
        {"PI-1", "PI-0", makePI_1},
        {"PI-2", "PI-0", makePI_2},
        {"PI-3", "PI-0", makePI_3},
    };
    return directory;
}

// Scans the rows in order, so "c1-09" finds the row of "C1-09", and a second row with the same
// code would never be reached. The pointer leads into the static table and stays valid because the
// vector is const and never grows.
const helpPageEntry* findPageEntry(const std::string& code) {
    for (const helpPageEntry& entry : pageDirectory())
        if (plat::EqualsText(code, entry.code)) return &entry;
    // initHelpPage turns this into a nil page, which pageGet hands on to its caller.
    return nullptr;
}

const std::vector<std::string>& exportOrder() {
    // The spelling matters here although look-ups ignore case, since exportHelpInto makes the file
    // name from the code as written. The order also decides what a failed export leaves behind: a
    // write failing at "IG-1", the tenth code, leaves at most the nine index files before it.
    static const std::vector<std::string> order = {
        "I00", "I0-0", "I0-1", "I0-2", "I0-3", "I0-4", "I0-5", "I0-6", "I0-7", "IG-1", "IG-2", "IG-3",
        "IL-1", "IL-2", "IS-1", "PI-0", "PI-1", "PI-2", "PI-3", "C0-01", "C0-02", "C0-03", "C1-01", "C1-02",
        "C1-03", "C1-04", "C1-05", "C1-06", "C1-07", "C1-08", "C1-09", "C1-10", "C1-11", "C1-12", "C1-13",
        "C1-14", "C1-15", "C1-16", "C1-17", "C1-18", "C1-19", "C1-20", "C1-21", "C1-22", "C1-23", "C1-24",
        "C1-25", "C1-26", "C1-27", "C1-28", "C2-01", "C2-02", "C2-03", "C2-04", "C2-05", "C2-06", "C2-07",
        "C2-08", "C2-09", "C2-10", "C2-11", "C3-01", "C3-02", "C3-03", "C3-04", "C3-05", "C3-06", "C3-07",
        "C3-08", "C4-01", "C4-02", "C4-03", "C4-04", "C5-01", "C5-02", "C5-03", "C6-01", "C6-02"
    };
    return order;
}

}  // namespace globBulle
