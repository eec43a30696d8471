#pragma once
// The styled text stream: the readers and writers of the four elements of
// styled text (character style, paragraph style, run, paragraph) in the
// value bodies of the store. They belong to module textUtils; they live with
// the store because they read and write its value bodies and a character
// style's attached value is itself a stored value.
//
// Each takes the stream version from its caller: 101 carries the style
// numbers and the attached value; any other version is the form of 100.
// They work sequentially at the stream's position and write no version,
// tag or length of their own.
//
// Readers fill the element they are given only once all its fields have
// been read: a damaged stream throws ddStreamError and leaves the element as
// it was. Every count and length is checked against the bytes that are left
// before anything is allocated.
#include <cstdint>

#include "store/ddStream.h"
#include "text/model/paragObj.h"
#include "text/model/paragStyle.h"
#include "text/model/textString.h"
#include "text/model/textStyle.h"

class ddDepot;

namespace textUtils {

// The version that carries style numbers and attached values.
constexpr int32_t kStreamVersion = 101;
// How deep attached values may hold further attached values (a style whose
// attached value is a style, and so on); deeper is refused as damage.
constexpr int kMaxNesting = 16;

// Font name, size (Int16), colour, bold, italic, underline; at 101 the style
// number and the attached value (its type code, then its own body; 0 when
// there is none or when it cannot be stored). An absent style raises
// plat::NilObjectException.
void writeTextStyle(ddDepot* store, ddStream& stream, const textStyleRef& style, int32_t version);
// The number and the attached value are cleared at every version before the
// fields of 101 are read. An attached value of a type code that the value
// factory does not know (or of a negative code, which has no body) stays
// empty and nothing more is read for it.
void readTextStyle(ddDepot* store, ddStream& stream, const textStyleRef& style, int32_t version);

// Name, page feed, alignment, the six lengths (first-line, left, right
// indents, space before, after, line spacing), the two tab lists (one byte,
// then four bytes an element); at 101 the style number, which other versions
// leave as it was. A negative list count reads as an empty list.
void writeParagStyle(ddDepot* store, ddStream& stream, const paragStyleRef& style, int32_t version);
void readParagStyle(ddDepot* store, ddStream& stream, const paragStyleRef& style, int32_t version);

// The text, whether it has a style, then the style. Without one the run's
// style is left as it was.
void writeTextString(ddDepot* store, ddStream& stream, const textStringRef& run, int32_t version);
void readTextString(ddDepot* store, ddStream& stream, const textStringRef& run, int32_t version);

// The last run index (-1: no runs), the runs, whether it has a paragraph
// style, then the style. -1 leaves the paragraph's runs as they were, and
// no style leaves its style as it was; an index below -1 is damage.
void writeParagObj(ddDepot* store, ddStream& stream, const paragObjRef& paragraph, int32_t version);
void readParagObj(ddDepot* store, ddStream& stream, const paragObjRef& paragraph, int32_t version);

// The number of elements (index + 1) that a last index read from the stream
// announces, each taking at least minBytes: ddStreamError for an index
// below -1 or for more elements than the bytes left can hold.
int64_t countFromLastIndex(ddStream& stream, int32_t lastIndex, int64_t minBytes, const char* what);

}  // namespace textUtils
