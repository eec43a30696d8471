#include "product/TextTable.h"

#include "platform/Exceptions.h"
#include "platform/Strings.h"

namespace globDrel {

namespace {

// Keys up to this many bytes are folded on the stack; the table's keys are
// all far shorter.
constexpr size_t kShortKey = 96;

// Folds an ASCII key into buf and answers its length; 0 with *ok false when
// the key is too long or not ASCII (the caller then folds it the slow way).
size_t foldAsciiKey(std::string_view key, char* buf, bool* ok) {
    *ok = false;
    if (key.size() > kShortKey) return 0;
    for (size_t i = 0; i < key.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        if (c >= 0x80) return 0;
        buf[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
    }
    *ok = true;
    return key.size();
}

bool validLanguage(int32_t language) { return language >= 0 && language <= TextTable::kLastLanguage; }

}  // namespace

void TextTable::clear() {
    rows_.clear();
    index_.clear();
}

int32_t TextTable::indexOf(std::string_view key) const {
    char buf[kShortKey];
    bool ascii = false;
    size_t n = foldAsciiKey(key, buf, &ascii);
    auto it = ascii ? index_.find(std::string_view(buf, n)) : index_.find(plat::CaseFold(key));
    return it == index_.end() ? -1 : it->second;
}

void TextTable::def(std::string_view key, std::string_view english, std::string_view french) {
    if (key.empty()) return;
    int32_t i = indexOf(key);
    if (i < 0) {
        i = count();
        rows_.push_back(Row{std::string(key), {}, {}});
        index_.emplace(plat::CaseFold(key), i);
    }
    Row& row = rows_[size_t(i)];
    row.text[0] = std::string(english);
    row.text[1] = std::string(french);
    row.foldedText[0] = plat::CaseFold(english);
    row.foldedText[1] = plat::CaseFold(french);
}

const std::string* TextTable::find(std::string_view key, int32_t language) const {
    if (!validLanguage(language)) return nullptr;
    int32_t i = indexOf(key);
    return i < 0 ? nullptr : &rows_[size_t(i)].text[language];
}

const std::string& TextTable::keyAt(int32_t i) const {
    if (i < 0 || i >= count()) throw plat::OutOfBoundsException("TextTable::keyAt");
    return rows_[size_t(i)].key;
}

const std::string& TextTable::textAt(int32_t i, int32_t language) const {
    if (i < 0 || i >= count() || !validLanguage(language))
        throw plat::OutOfBoundsException("TextTable::textAt");
    return rows_[size_t(i)].text[language];
}

const std::string* TextTable::keyOfText(std::string_view text, int32_t language) const {
    if (!validLanguage(language)) return nullptr;
    const std::string folded = plat::CaseFold(text);
    for (const Row& row : rows_)
        if (row.foldedText[language] == folded) return &row.key;
    return nullptr;
}

}  // namespace globDrel
