#pragma once
// What a book cover reads of its story: the texts and pictures of the
// narrative project's fields. The story document is one (coverSourceOf);
// tests give their own.
#include <memory>
#include <string>

#include "platform/gfx/Picture.h"

class drelDocument;
using drelDocumentRef = std::shared_ptr<drelDocument>;

class coverSourceABLE {
public:
    virtual ~coverSourceABLE() = default;
    // The field's text, empty when the project has none (no placeholder).
    virtual std::string storyInfo(const std::string& key) = 0;
    // The field's picture, null when it holds none.
    virtual plat::PictureRef storyImage(const std::string& key) = 0;
};
using coverSourceABLERef = std::shared_ptr<coverSourceABLE>;

// The story document as a cover source; it raises plat::NilObjectException
// for an absent document.
coverSourceABLERef coverSourceOf(const drelDocumentRef& doc);
