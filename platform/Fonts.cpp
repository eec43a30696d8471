/*
 * Turns a requested font name into a family to draw with: a fixed table of substitutes comes
 * first, then the installed families, then DejaVu Sans. The table wins even where the named font
 * is installed, so "arial" gives DejaVu Sans on every machine.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <map>

#include "platform/Strings.h"

namespace plat {
namespace {

// Names are looked up after CaseFold, so a new key must be in folded form or it is never found.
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
    // The font database needs a GUI application; without one only the table's names count as
    // available.
    if (!qGuiApp) return false;
    return QFontDatabase::hasFamily(QString::fromStdString(name));
}

}  // namespace

std::string resolveFontFamily(const std::string& name) {
    auto it = table().find(CaseFold(name));
    if (it != table().end()) return it->second;
    if (installed(name)) return name;
    return "DejaVu Sans";
}

bool isFontAvailable(const std::string& name) {
    // True for a table name means that a substitute is known, not that the font itself is
    // installed.
    return table().count(CaseFold(name)) != 0 || installed(name);
}

std::vector<std::string> installedFontFamilies() {
    std::vector<std::string> out;
    if (!qGuiApp) return out;
    for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
    return out;
}

}  // namespace plat
