// The console's "Find" and "Refine": the store's pattern search on the
// console's scratch store.
#include "devtools/CommandLine.h"
#include "devtools/consoleCommands.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace {

// Switches trace rows on for its lifetime and puts the earlier setting back on each way out, an
// exception included. It cannot be copied, since a copy would restore the setting a second time.
class rowsOn {
public:
    rowsOn() : saved_(trace::PUTTRACEOFF) { trace::PUTTRACEOFF = false; }
    ~rowsOn() { trace::PUTTRACEOFF = saved_; }
    rowsOn(const rowsOn&) = delete;
    rowsOn& operator=(const rowsOn&) = delete;

private:
    bool saved_;
};

// Null when the key is missing or holds something other than a result set.
ddRefRef resultSet(const sDataRef& env, const char* key) {
    auto box = env->value(key).objectAs<CommandLine::resultSetBox>();
    return box ? box->set : nullptr;
}

}  // namespace

plat::Variant sCmdDDSearch::f(const sDataRef& givenEnv, const std::string& argument) {
    rowsOn rows;
    // Without an environment a temporary one is used, and its results end with this call.
    sDataRef env = givenEnv ? givenEnv : sData::make();
    auto store = env->value("ddCobaye").objectAs<CommandLine::storeBox>();
    if (!store || !store->depot) {
        CommandLine::initDDFile(env);
        store = env->value("ddCobaye").objectAs<CommandLine::storeBox>();
    }
    ddRefRef select = resultSet(env, "ddSelect"), subset = resultSet(env, "ddSubset");
    // initDDFile() replaces the store along with the sets, so all three are fetched again; the old
    // store would not match the new sets.
    if (!select || !subset) {
        CommandLine::initDDFile(env);
        store = env->value("ddCobaye").objectAs<CommandLine::storeBox>();
        select = resultSet(env, "ddSelect");
        subset = resultSet(env, "ddSubset");
    }
    const bool refine = plat::Lowercase(name) == "refine";
    // "Find" passes no source and fills ddSelect; "Refine" searches ddSelect and fills ddSubset. A
    // second "Refine" therefore starts from the last "Find" again, not from the previous subset.
    ddRefRef source = refine ? select : nullptr;
    ddRefRef into = refine ? subset : select;

    std::vector<std::string> fields = plat::Split(argument, ",");
    // Exactly five fields from here on, so the indexes below hold: "A,1" gains three empty ones,
    // and a sixth is dropped.
    fields.resize(5);
    auto term = [](const std::string& s) { return s.empty() ? plat::Variant() : plat::Variant(s); };
    plat::Variant value;
    if (!fields[4].empty()) {
        ddIDRef id = store->depot->asID(plat::Variant(fields[4]));
        trace::put("   p3=" + fields[4]);
        trace::put("   v3=" + (id ? id->serializeDUMP() : std::string()));
        value = plat::Variant(id);
    }
    // Clears the target only; it is a different set from the source, so "Refine" keeps its input.
    into->empty();
    const int32_t n = store->depot->search(source, into, term(fields[0]), plat::toInt32(plat::Val(fields[1])),
                                           term(fields[2]), plat::toInt32(plat::Val(fields[3])), value);
    trace::put("FOUND " + plat::Str(int64_t(n)) + " items matching [" + argument + "]");
    into->dump();
    return plat::Variant(true);
}

std::string sCmdDDSearch::help() { return name + " OBJ,0|1,PRP,0|1,VAL   (where 0=or, 1=and)"; }
