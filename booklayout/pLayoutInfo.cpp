/*
 * Turns the book geometry into a fixed run of bytes and back, and gives the store a factory for
 * making the value. Reading and writing each list the fields for themselves, so a change to the
 * order in one must be made in the other. Doubles that can't be used are replaced one by one while
 * the rest of the record is kept.
 */
#include "booklayout/pLayoutInfo.h"

#include <cmath>

#include "store/valueFactory.h"
#include "store/ddValuePool.h"
#include "store/pFields.h"

namespace {

// A stored double where any finite value will do.
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
// A stored margin or gap: finite and not negative.
double lengthOr(double v, double fallback) { return std::isfinite(v) && v >= 0 ? v : fallback; }

}  // namespace

void pLayoutInfo::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "layout information");
    // Everything is read before anything changes: a short body throws and
    // leaves the values as they were.
    double d[15];
    for (double& v : d) v = pFields::readDouble(s);
    const uint8_t sheets = pFields::readByte(s);
    const bool recto = pFields::readBool(s);
    const bool back = pFields::readBool(s);
    const bool cover = pFields::readBool(s);

    // The fallbacks come from a fresh record, not from what this object held before.
    const layoutInfo defaults(kEditingRes);
    // Zero is refused as well, unlike for the margins, because lengths are scaled by this value.
    editingRes = std::isfinite(d[0]) && d[0] > 0 ? d[0] : defaults.editingRes;
    fontScale = finiteOr(d[1], defaults.fontScale);
    margBetween = lengthOr(d[2], defaults.margBetween);
    margHoriz[0] = lengthOr(d[3], defaults.margHoriz[0]);
    margHoriz[1] = lengthOr(d[4], defaults.margHoriz[1]);
    margVerti[0] = lengthOr(d[5], defaults.margVerti[0]);
    margVerti[1] = lengthOr(d[6], defaults.margVerti[1]);
    for (int i = 0; i < kStyles; ++i) pageHeight[size_t(i)] = finiteOr(d[7 + i], defaults.pageHeight[size_t(i)]);
    pageWidth = finiteOr(d[12], defaults.pageWidth);
    paperPageWidth = finiteOr(d[13], defaults.paperPageWidth);
    paperPageHeight = finiteOr(d[14], defaults.paperPageHeight);
    pagesBySheet = sheets;  // brought into 1..2 by the next preparePage
    rectoVerso = recto;
    withBack = back;
    withCover = cover;
}

void pLayoutInfo::serializeWRITE(ddDepot*, ddStream& s) {
    // Positions match those read: the five heights are at 7 to 11, the page width at 12.
    const double d[15] = {editingRes,    fontScale, margBetween, margHoriz[0], margHoriz[1],
                          margVerti[0],  margVerti[1],  pageHeight[0], pageHeight[1], pageHeight[2],
                          pageHeight[3], pageHeight[4], pageWidth,     paperPageWidth, paperPageHeight};
    for (double v : d) pFields::writeDouble(s, v);
    // Only the low byte is kept, which loses nothing for 1 or 2.
    pFields::writeByte(s, uint8_t(pagesBySheet & 0xFF));
    pFields::writeBool(s, rectoVerso);
    pFields::writeBool(s, withBack);
    pFields::writeBool(s, withCover);
}

namespace booklayoutValues {

void registerAll() {
    // The factory makes a value with default geometry; serializeREAD then fills it.
    valueFactory::registerFactory(pLayoutInfo::kTypeCode,
                                 [](ddDepot*) -> ddSerializableRef { return ddMakeValue<pLayoutInfo>(); });
}

}  // namespace booklayoutValues
