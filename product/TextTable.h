#pragma once
// The bilingual text table: one row a key, with an English and a French text.
// Rows keep the order in which they were defined. Keys compare without regard
// to case (Unicode case folding); a lookup of an ASCII key makes no heap
// allocation.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace globDrel {

class TextTable {
public:
    // Language indices: 0 English, 1 French.
    static constexpr int32_t kEnglish = 0;
    static constexpr int32_t kFrench = 1;
    static constexpr int32_t kLastLanguage = 1;

    // Forgets every row.
    void clear();

    // Stores the English and the French text under the key. A key already
    // present (in any case) keeps its place in the order and gets both texts
    // replaced. The empty key is never stored.
    void def(std::string_view key, std::string_view english, std::string_view french);

    // The text of the key in the language (0 or 1; anything else finds
    // nothing), exactly as stored; nullptr when the table has no such key.
    // The pointer stays valid until the row is defined again or the table is
    // cleared.
    const std::string* find(std::string_view key, int32_t language) const;
    bool has(std::string_view key) const { return find(key, kEnglish) != nullptr; }

    // Rows by position in the order of definition, 0 to count() - 1.
    int32_t count() const { return int32_t(rows_.size()); }
    const std::string& keyAt(int32_t i) const;
    const std::string& textAt(int32_t i, int32_t language) const;

    // The key of the first row, in the order of definition, whose text in the
    // language equals the text without regard to case; nullptr when none does
    // or the language is not 0 or 1.
    const std::string* keyOfText(std::string_view text, int32_t language) const;

private:
    struct Row {
        std::string key;
        std::string foldedKey;
        std::string text[2];
        std::string foldedText[2];
    };
    // One slot of the open-addressed index: the hash of a folded key and the
    // row's position, or -1 for a free slot.
    struct Slot {
        uint64_t hash = 0;
        int32_t row = -1;
    };

    int32_t indexOf(std::string_view key) const;
    int32_t probe(std::string_view folded, uint64_t hash) const;
    void insertSlot(uint64_t hash, int32_t row);
    void rehash(size_t slots);

    // Rows stay in place as further rows are added.
    std::deque<Row> rows_;
    // At most half full; its size is a power of two.
    std::vector<Slot> slots_;
};

}  // namespace globDrel
