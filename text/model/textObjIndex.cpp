// The paragraphs' lengths and starts a text keeps between edits.
#include <algorithm>

#include "text/model/textObj.h"

bool textObj::indexCurrent() const {
    return index_.counted && index_.revision == contentRevision() && index_.size == chops.size();
}

void textObj::stylesChanged() {
    const bool current = indexCurrent();
    ++revision_;
    replaced_.valid = false;
    if (current) index_.revision = contentRevision();
}

void textObj::indexRebuild() const {
    paragIndex& x = index_;
    const size_t n = chops.size();
    recounted_ += n;
    x.lengths.resize(n);
    x.starts.resize(n + 1);
    x.starts[0] = 0;
    int sum = 0;
    for (size_t i = 0; i < n; ++i) {
        x.lengths[i] = chops[i] ? chops[i]->length() : 0;
        sum += x.lengths[i];
        x.starts[i + 1] = sum;
    }
    x.total = sum;
    x.known = n + 1;
    x.counted = true;
    x.revision = contentRevision();
    x.size = n;
}

void textObj::indexExtendToIndex(size_t index) const {
    paragIndex& x = index_;
    while (x.known <= index && x.known <= x.size) {
        x.starts[x.known] = x.starts[x.known - 1] + x.lengths[x.known - 1];
        ++x.known;
    }
}

void textObj::indexExtendTo(int position) const {
    paragIndex& x = index_;
    while (x.known <= x.size && x.starts[x.known - 1] < position) {
        x.starts[x.known] = x.starts[x.known - 1] + x.lengths[x.known - 1];
        ++x.known;
    }
}

int textObj::charsBefore(size_t index) const {
    if (!indexCurrent()) indexRebuild();
    index = std::min(index, chops.size());
    indexExtendToIndex(index);
    return index_.starts[index];
}

void textObj::paragraphsReplaced(bool wasCurrent, size_t first, size_t removed, size_t added) {
    ++revision_;
    if (replacedParagraphs& r = replaced_; r.valid) {
        if (!r.any) {
            r.first = first, r.removed = removed, r.added = added;
        } else {
            // One span covering both, counted in the paragraphs before the
            // first replacement (removed) and after this one (added).
            const size_t lo = std::min(r.first, first), hi = std::max(r.first + r.added, first + removed);
            r.removed = hi - r.added + r.removed - lo;
            r.added = hi - lo - removed + added;
            r.first = lo;
        }
        r.any = true;
        r.revision = contentRevision();
    }
    paragIndex& x = index_;
    if (!wasCurrent || first > x.lengths.size() || removed > x.lengths.size() - first ||
        x.size - removed + added != chops.size()) {
        x.counted = false;
        return;
    }
    auto at = x.lengths.begin() + long(first);
    for (auto k = at; k != at + long(removed); ++k) x.total -= *k;
    if (removed > added) x.lengths.erase(at + long(added), at + long(removed));
    else if (added > removed) x.lengths.insert(at + long(removed), added - removed, 0);
    for (size_t k = first; k < first + added; ++k) {
        x.lengths[k] = chops[k] ? chops[k]->length() : 0;
        x.total += x.lengths[k];
    }
    x.starts.resize(chops.size() + 1);
    // The starts up to the first paragraph replaced are still right.
    x.known = std::min(x.known, first + 1);
    x.revision = contentRevision();
    x.size = chops.size();
}
