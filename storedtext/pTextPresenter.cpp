/*
 * Stores a styled text as a version number followed by its settings, paragraphs and default
 * styles, and builds it again from such a body. The paragraphs and styles go through textUtils,
 * which receives the version with each call. Reading has three stages that must stay in order:
 * take in the whole body, merge the runs, then compute the layout. Damage throws during the first
 * stage, before the text held so far is touched.
 */
#include "storedtext/pTextPresenter.h"

#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "store/pFields.h"
#include "store/textStream.h"
#include "text/model/textUtils.h"

namespace {
bool hasBody(int32_t version) { return version == 100 || version == 101; }
}  // namespace

std::string pTextPresenter::serializeDUMP() {
    return "<pTextPresenter v:" + plat::Str(writeVersion) + " length:" + plat::Str(length()) + ">";
}

void pTextPresenter::serializeWRITE(ddDepot* store, ddStream& stream) {
    // 0 stands for no version chosen yet; the choice made here stays in the object for later
    // writes.
    if (writeVersion == 0) writeVersion = textUtils::kStreamVersion;
    stream.writeInt32(writeVersion);
    // For any other version the number alone is the whole body, matching what serializeREAD takes
    // in for it.
    if (hasBody(writeVersion)) writeAll_v100(store, stream, writeVersion);
}

void pTextPresenter::writeAll_v100(ddDepot* store, ddStream& stream, int32_t version) {
    pFields::writeBool(stream, wrap);
    pFields::writeBool(stream, singleLineOnly);
    pFields::writeDouble(stream, width);
    // A copy of the list, so the count written next stays true even if the text changes during
    // yield().
    const std::vector<paragObjRef> paragraphs = chops.items();  // taken once
    stream.writeInt32(int32_t(paragraphs.size()) - 1);
    for (const paragObjRef& p : paragraphs) {
        textUtils::writeParagObj(store, stream, p, version);
        textUtils::yield();
    }
    pFields::writeBool(stream, defaultParagStyle != nullptr);
    if (defaultParagStyle) textUtils::writeParagStyle(store, stream, defaultParagStyle, version);
    pFields::writeBool(stream, defaultTextStyle != nullptr);
    if (defaultTextStyle) textUtils::writeTextStyle(store, stream, defaultTextStyle, version);
}

void pTextPresenter::serializeREAD(ddDepot* store, int32_t length, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "styled text");
    const int32_t version = s.readInt32();
    if (!hasBody(version)) {
        // A version without a body form: kept, and written back alone.
        writeVersion = version;
        return;
    }
    readAll_v100(store, length, s, version);
    // Set only after the body was read without a throw. A text read at 100 is therefore written at
    // 101 from now on.
    writeVersion = textUtils::kStreamVersion;
    // Runs are merged before the layout, so that no line refers to a run
    // that the merge removed.
    for (const paragObjRef& p : chops) {
        const size_t before = p->tString.size();
        p->simplify();
        // Marks the paragraph for layout from its start only when the merge changed the number of
        // runs: three runs merged into two make the old layout refer to runs that are gone.
        if (p->tString.size() != before) p->dirtyAt = 1;
        textUtils::yield();
    }
    recalcAfter(false);
}

void pTextPresenter::readAll_v100(ddDepot* store, int32_t, ddStream& stream, int32_t version) {
    const bool newWrap = pFields::readBool(stream);
    const bool newSingleLine = pFields::readBool(stream);
    const double newWidth = pFields::readDouble(stream);
    // The smallest paragraph takes 5 bytes: the four-byte last index of its runs and the flag for
    // its style.
    const int64_t count = textUtils::countFromLastIndex(stream, stream.readInt32(), 5, "paragraphs");
    std::vector<paragObjRef> paragraphs;
    paragraphs.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        paragObjRef p = paragObj::make();
        textUtils::readParagObj(store, stream, p, version);
        paragraphs.push_back(std::move(p));
        textUtils::yield();
    }
    paragStyleRef parStyle;
    if (pFields::readBool(stream)) {
        parStyle = paragStyle::make();
        textUtils::readParagStyle(store, stream, parStyle, version);
    }
    textStyleRef charStyle;
    if (pFields::readBool(stream)) {
        charStyle = textStyle::make();
        textUtils::readTextStyle(store, stream, charStyle, version);
    }
    // Nothing above this line has changed the object, so a throw in any read leaves the text
    // whole.
    wrap = newWrap;
    singleLineOnly = newSingleLine;
    width = newWidth;
    // An announced count of 0 keeps the paragraphs already there, just as a missing default style
    // keeps the present one.
    if (count > 0) chops = std::move(paragraphs);
    if (parStyle) defaultParagStyle = std::move(parStyle);
    if (charStyle) defaultTextStyle = std::move(charStyle);
}

void pTextPresenter::becomes(const pTextPresenterRef& other) {
    // The cast selects the base class's becomes, and an absent text is refused before anything is
    // copied.
    textPresenter::becomes(std::static_pointer_cast<textPresenter>(plat::require(other)));
}

textPresenterRef pTextPresenter::clone() {
    // Made as a pTextPresenter although the base type is returned, so the copy can itself be
    // stored.
    pTextPresenterRef c = make();
    c->becomes(self());
    return c;
}
