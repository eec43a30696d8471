#pragma once
// A laid-out text as a stored value (type code 13): the texts documents keep
// in the store. The body is the stream version (Int32), then for 100 and 101
// the wrap flag, the single-line flag, the width, the last paragraph index,
// the paragraphs, and the default paragraph and character styles, each
// after a flag saying whether it is there (the styled text stream at that
// version). Any other version ends the body: it is kept and written back
// alone. A text read is merged (neighbouring runs of one style joined) and
// then laid out.
//
// Always held by shared_ptr (make).
#include <cstdint>
#include <memory>
#include <string>

#include "store/ddSerializable.h"
#include "text/layout/textPresenter.h"

class pTextPresenter;
using pTextPresenterRef = std::shared_ptr<pTextPresenter>;

class pTextPresenter : public textPresenter, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 13;

    // The version the text is written in: 0 in a new text, 101 from its
    // first write on; a body read sets it to its version, 101 after 100 or 101.
    int32_t writeVersion = 0;

    // No paragraphs, no default styles, wrap off, width 0.
    pTextPresenter() = default;
    static pTextPresenterRef make() { return std::make_shared<pTextPresenter>(); }

    // "<pTextPresenter v:101 length:12>"
    std::string serializeDUMP() override;
    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    // Nothing changes when the body cannot be read. The length is not used.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;

    using textPresenter::becomes;
    // The other's content and settings; writeVersion is not copied.
    virtual void becomes(const pTextPresenterRef& other);
    // A new stored text with the same content, written as version 101.
    textPresenterRef clone() override;

    // The fields after the version, at version 100 or 101.
    virtual void writeAll_v100(ddDepot* store, ddStream& stream, int32_t version);
    // Reads them and takes them only once all were read.
    virtual void readAll_v100(ddDepot* store, int32_t length, ddStream& stream, int32_t version);
};
