/*
 * Searches UTF-32 copies of the texts, where an index is a character position, so a caller can
 * fold both texts once and run findFolded on them repeatedly.
 */
#include "platform/base/TextSearch.h"

#include <QChar>
#include <QList>
#include <QString>

namespace plat {

std::u32string foldedCharacters(std::string_view utf8) {
    const QList<uint> codes = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
    std::u32string folded;
    folded.reserve(size_t(codes.size()));
    for (uint c : codes) folded.push_back(char32_t(QChar::toCaseFolded(c)));
    return folded;
}

int32_t findFolded(const std::u32string& text, const std::u32string& what, int32_t from) {
    if (what.empty()) return 0;
    const size_t start = from < 1 ? 0 : size_t(from - 1);
    // A start behind the last character finds nothing: in "abc", from 4 gives start 3, which
    // equals the size.
    if (start >= text.size()) return 0;
    const size_t at = text.find(what, start);
    return at == std::u32string::npos ? 0 : int32_t(at + 1);
}

int32_t characterCount(std::string_view utf8) {
    return int32_t(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4().size());
}

}  // namespace plat
