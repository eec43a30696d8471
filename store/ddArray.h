#pragma once
// An ordered list of whole numbers kept in one record (type code 1): as a rule
// the identifier numbers of objects (0 standing for none), in their order.
// A list may know its owner, which refills it before it is written or dumped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "store/ddNumbers.h"
#include "store/ddSerializable.h"

class ddID;
using ddIDRef = std::shared_ptr<ddID>;

class ddArray;
using ddArrayRef = std::shared_ptr<ddArray>;

class ddArray : public plat::Object, public ddSerializable {
public:
    ddArray() = default;
    static ddArrayRef make() { return std::make_shared<ddArray>(); }

    // The numbers; the first few lie inside the list (see ddNumbers).
    ddNumbers a;

    // The owner told before writing and dumping; none for a list read from a
    // file until its owner binds it again. Not owned: the owner holds the list.
    std::weak_ptr<ddSerialNoticable> oups;
    void setOups(const ddSerialNoticableRef& owner) { oups = owner; }

    // The last index; -1 when empty.
    int32_t uBound() const { return int32_t(a.size()) - 1; }
    // The element at index (0 .. uBound); OutOfBoundsException outside.
    int32_t get(int32_t index) const;
    void append(int32_t value) { a.push_back(value); }
    // The identifier's number, or 0 for none.
    void append(const ddIDRef& id);
    // Takes the element at index out; later ones move down. OutOfBoundsException outside.
    void remove(int32_t index);
    void empty() { a.clear(); }
    // The store's identifier of the element's number (looked up, never made);
    // none for 0 or a number the store does not know.
    ddIDRef get(ddDepot* store, int32_t index) const;
    bool isNotEmpty() const { return !a.empty(); }
    // "ddArray[3,0,12]", or "ddArray[<empty>]".
    std::string toStr() const;

    int32_t serializTYP() const override { return 1; }
    // Tells the owner first, then gives toStr.
    std::string serializeDUMP() override;
    // Appends the elements of a body: the last index, then that many plus one
    // numbers. A last index below -1, or one that promises more numbers than
    // the body length or the stream holds, throws ddStreamError and leaves the
    // list as it was.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    int32_t serializeVALUE() const override { return 0; }
    // Tells the owner first, then writes the last index and the elements.
    void serializeWRITE(ddDepot* store, ddStream& stream) override;

private:
    void tellOwner();
};
