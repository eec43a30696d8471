#pragma once
// One idea card: an ordered list of texts and an ordered list of picture
// files, drawn from an idea bank. The two lists grow independently: text i
// goes with picture i only as far as every line merged into the card had a
// picture column. A picture entry may be null (its bank has no picture
// folder). The story document reads drawn cards; the idea banks make them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/GraphicsFwd.h"
#include "fileboxes/fileBoxes.h"
#include "store/picFile.h"

class hazCard;
using hazCardRef = std::shared_ptr<hazCard>;

class hazCard {
public:
    std::vector<std::string> txt;
    std::vector<picFileRef> pic;

    hazCard() = default;
    explicit hazCard(const std::string& text) { add(text); }
    hazCard(const std::string& text, const picFileRef& file) { add(text, file); }
    explicit hazCard(const picFileRef& file) { add(file); }
    virtual ~hazCard() = default;
    static hazCardRef make() { return std::make_shared<hazCard>(); }

    virtual void empty() {
        txt.clear();
        pic.clear();
    }
    virtual void add(const std::string& text) { txt.push_back(text); }
    virtual void add(const std::string& text, const picFileRef& file) {
        txt.push_back(text);
        pic.push_back(file);
    }
    virtual void add(const picFileRef& file) { pic.push_back(file); }
    // The other card's texts, then its picture entries, each in order.
    virtual void add(const hazCard& other) {
        txt.insert(txt.end(), other.txt.begin(), other.txt.end());
        pic.insert(pic.end(), other.pic.begin(), other.pic.end());
    }
    // The text at that index; empty past the last one.
    virtual std::string text(int32_t index = 0) const {
        if (index < 0 || index >= static_cast<int32_t>(txt.size())) return {};
        return txt[static_cast<size_t>(index)];
    }
    // The picture of that entry, loaded at the first request and kept; null
    // past the last entry, for a null entry or a file that cannot be loaded.
    virtual plat::PictureRef image(int32_t index = 0) const {
        if (index < 0 || index >= static_cast<int32_t>(pic.size())) return nullptr;
        const auto& f = pic[static_cast<size_t>(index)];
        if (!f) return nullptr;
        plat::PictureRef p = f->picture();
        // A picture file that could not be opened is told once.
        fileMessages::show(f->takeFailure());
        return p;
    }
    virtual int32_t uBoundText() const { return static_cast<int32_t>(txt.size()) - 1; }
    virtual int32_t uBoundImage() const { return static_cast<int32_t>(pic.size()) - 1; }
    virtual void dump() const {}
};
