/*
 * Maps font names to the families that draw them and prepares the list of installed families for
 * display. Lookups fold letter case and try the fixed table first, then Qt's font database, and
 * resolveFontFamily ends at a default family, so it always returns a name.
 */
#include "platform/gfx/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <map>

#include "platform/base/Strings.h"

namespace plat {
namespace {

// Looked up with CaseFold(name), so a new key has to be written in its folded, lower-case form or
// it will not be found.
const std::map<std::string, std::string>& table() {
    static const std::map<std::string, std::string> t = {
        {"verdana", "DejaVu Sans"},      {"system", "DejaVu Sans"},
        {"geneva", "DejaVu Sans"},       {"helvetica", "DejaVu Sans"},
        {"arial", "DejaVu Sans"},        {"lucida grande", "DejaVu Sans"},
        {"tahoma", "DejaVu Sans"},       {"sans-serif", "DejaVu Sans"},
        {"dejavu sans", "DejaVu Sans"},  {"times", "DejaVu Serif"},
        {"times new roman", "DejaVu Serif"}, {"georgia", "DejaVu Serif"},
        {"palatino", "DejaVu Serif"},    {"new york", "DejaVu Serif"},
        {"serif", "DejaVu Serif"},       {"dejavu serif", "DejaVu Serif"},
        {"courier", "DejaVu Sans Mono"}, {"courier new", "DejaVu Sans Mono"},
        {"monaco", "DejaVu Sans Mono"},  {"monospace", "DejaVu Sans Mono"},
        {"dejavu sans mono", "DejaVu Sans Mono"},
    };
    return t;
}

bool installed(const std::string& name) {
    // The font database needs a running QGuiApplication; without one, no family counts as
    // installed.
    if (!qGuiApp) return false;
    return QFontDatabase::hasFamily(QString::fromStdString(name));
}

}  // namespace

std::string resolveFontFamily(const std::string& name) {
    // The table comes before the installed fonts, so "Arial" measures as DejaVu Sans even on a
    // machine that has Arial.
    auto it = table().find(CaseFold(name));
    if (it != table().end()) return it->second;
    if (installed(name)) return name;
    return "DejaVu Sans";
}

bool isFontAvailable(const std::string& name) {
    return table().count(CaseFold(name)) != 0 || installed(name);
}

std::vector<std::string> familiesAsShown(const std::vector<std::string>& systemNames) {
    std::vector<std::string> out;
    for (std::string name : systemNames) {
        // "Family [Foundry]": the same family from another foundry.
        if (const size_t open = name.rfind(" ["); open != std::string::npos && name.back() == ']') name.resize(open);
        if (!name.empty()) out.push_back(std::move(name));
    }
    // unique removes only neighbours, so names that differ in case alone must be sorted side by
    // side. The plain comparison settles their order: of "Arial" and "ARIAL" the latter comes
    // first and is the one kept.
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = CaseFold(a), fb = CaseFold(b);
        return fa != fb ? fa < fb : a < b;
    });
    out.erase(std::unique(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
                  return CaseFold(a) == CaseFold(b);
              }),
              out.end());
    return out;
}

std::vector<std::string> installedFontFamilies() {
    std::vector<std::string> names;
    if (!qGuiApp) return names;
    for (const QString& f : QFontDatabase::families()) names.push_back(f.toStdString());
    return familiesAsShown(names);
}

}  // namespace plat
