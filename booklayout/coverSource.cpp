/*
 * Adapts a story document to the interface the covers read: both questions are forwarded to the
 * document, which the adapter keeps alive through its shared pointer.
 */
#include "booklayout/coverSource.h"

#include "platform/core/Exceptions.h"
#include "story/drelDocument.h"

namespace {

class storySource : public coverSourceABLE {
public:
    explicit storySource(drelDocumentRef d) : doc(std::move(d)) {}
    std::string storyInfo(const std::string& key) override { return doc->storyInfo(key, false); }
    plat::PictureRef storyImage(const std::string& key) override { return doc->storyImage(key); }

private:
    drelDocumentRef doc;
};

}  // namespace

coverSourceABLERef coverSourceOf(const drelDocumentRef& doc) {
    return std::make_shared<storySource>(plat::require(doc));
}
