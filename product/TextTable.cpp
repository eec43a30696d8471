/*
 * Keeps the text rows in a deque and finds them by key through a hash index with linear probing.
 * Keys are folded before they are hashed or compared, short ASCII ones in a stack buffer and
 * others by plat::CaseFold; both ways must give the same bytes, or a lookup would miss its row.
 * Defining a key looks it up first, then overwrites the row found or appends and indexes a new
 * one. A search by text goes through the rows in order instead.
 */
#include "product/TextTable.h"

#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

namespace globDrel {

namespace {

// Keys up to this many bytes are folded on the stack; the table's keys are
// all far shorter.
constexpr size_t kShortKey = 128;

// Multiplying a byte value by this copies it into all eight bytes.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Hash of a key already folded: its bytes taken eight at a time.
uint64_t foldedHash(std::string_view folded) {
    // The length is part of the seed because the tail is padded with zeros: "a" and "a" followed
    // by a zero byte give the same word but different hashes.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ folded.size();
    size_t i = 0;
    for (; i + 8 <= folded.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, folded.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    if (i < folded.size()) {
        uint64_t w = 0;
        for (size_t k = 0; i + k < folded.size(); ++k)
            w |= uint64_t(static_cast<unsigned char>(folded[i + k])) << (8 * k);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

// Lowers the ASCII capitals of eight ASCII bytes at once.
inline uint64_t lowerAscii8(uint64_t w) {
    // In ASCII bytes the first sum sets the top bit from 'A' up, the second from 'Z' + 1 up, and
    // neither carries into the next byte. Their difference marks the capitals, and shifted by 2 it
    // is 0x20, the step to lower case. 'G' (0x47) gives 0x86 and 0x6C, so 0x20 is added and 0x67,
    // 'g', results.
    const uint64_t atLeastA = w + (0x80 - 'A') * kOnes;
    const uint64_t aboveZ = w + (0x80 - 'Z' - 1) * kOnes;
    return w | (((atLeastA ^ aboveZ) & kHighBits) >> 2);
}

// Folds an ASCII key into buf (at least kShortKey bytes); false when the key
// is longer or not ASCII, and the caller folds it the Unicode way.
bool foldAsciiKey(std::string_view key, char* buf) {
    if (key.size() > kShortKey) return false;
    uint64_t any = 0;
    size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, key.data() + i, 8);
        any |= w;
        w = lowerAscii8(w);
        std::memcpy(buf + i, &w, 8);
    }
    for (; i < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        any |= c;
        buf[i] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : char(c);
    }
    // Tested once for the whole key; on false, buf may hold wrongly folded bytes and must not be
    // used.
    return (any & kHighBits) == 0;
}

bool validLanguage(int32_t language) { return language >= 0 && language <= TextTable::kLastLanguage; }

}  // namespace

void TextTable::clear() {
    rows_.clear();
    slots_.clear();
}

int32_t TextTable::probe(std::string_view key, uint64_t hash) const {
    if (slots_.empty()) return -1;
    // Works as a modulo because the size is a power of two: with 64 slots the mask is 63, and slot
    // 63 is followed by slot 0.
    const size_t mask = slots_.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        // A free slot ends the search; the index is at most half full, so there is one to stop at.
        if (slot.row < 0) return -1;
        if (slot.hash != hash) continue;
        const std::string& folded = rows_[size_t(slot.row)].foldedKey;
        if (folded.size() == key.size() && std::memcmp(folded.data(), key.data(), key.size()) == 0)
            return slot.row;
    }
}

int32_t TextTable::indexOf(std::string_view key) const {
    char buf[kShortKey];
    if (foldAsciiKey(key, buf)) {
        const std::string_view folded(buf, key.size());
        return probe(folded, foldedHash(folded));
    }
    const std::string folded = plat::CaseFold(key);
    return probe(folded, foldedHash(folded));
}

// Needs a free slot and a key not yet indexed: it neither grows the index nor looks for
// duplicates.
void TextTable::insertSlot(uint64_t hash, int32_t row) {
    const size_t mask = slots_.size() - 1;
    size_t i = size_t(hash) & mask;
    while (slots_[i].row >= 0) i = (i + 1) & mask;
    slots_[i] = Slot{hash, row};
}

void TextTable::rehash(size_t slots) {
    slots_.assign(slots, Slot{});
    for (size_t r = 0; r < rows_.size(); ++r) insertSlot(foldedHash(rows_[r].foldedKey), int32_t(r));
}

void TextTable::def(std::string_view key, std::string_view english, std::string_view french) {
    if (key.empty()) return;
    int32_t i = indexOf(key);
    if (i < 0) {
        i = count();
        std::string folded = plat::CaseFold(key);
        const uint64_t h = foldedHash(folded);
        rows_.push_back(Row{std::string(key), std::move(folded), {}, {}});
        // The 33rd row makes 66 > 64 and doubles the index to 128. The rehash enters the row just
        // appended too, so insertSlot is called only when no rehash took place.
        if (rows_.size() * 2 > slots_.size())
            rehash(slots_.empty() ? 64 : slots_.size() * 2);
        else
            insertSlot(h, i);
    }
    // A redefined key arrives here as well: its texts change, but the spelling first given stays.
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
