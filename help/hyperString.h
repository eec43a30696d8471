#pragma once
// A link run of a help page: a styled run that also carries a help link kind
// and a destination, and remembers where it was last drawn so that the help
// bubble can tell which link lies under the mouse.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bRect.h"
#include "text/model/textString.h"

class hyperString;
using hyperStringRef = std::shared_ptr<hyperString>;

// The help link kinds (`mode`).
namespace helpLink {
inline constexpr int32_t page = 0;  // dest: a help page code
inline constexpr int32_t view = 1;  // dest: a zone key ("Zon1", "Zon3a"...)
inline constexpr int32_t pdf = 2;   // dest: the file name of a help PDF
inline constexpr int32_t web = 3;   // dest: a web address (no page makes one)
}  // namespace helpLink

class hyperString : public textString {
public:
    std::string dest;
    // Where the run was last drawn: its first part, or the whole run.
    bRectRef zone;
    int32_t mode = 0;
    // The last continuation part drawn on a following line; empty and
    // undefined after the run was last drawn whole.
    bRectRef zone2;

    // Sets nothing: such a run has no zone until define or a drawing.
    hyperString() = default;
    hyperString(int32_t mode, const std::string& dest, const std::string& text, const textStyleRef& style);
    ~hyperString() override = default;

    static hyperStringRef make(int32_t mode, const std::string& dest, const std::string& text,
                               const textStyleRef& style) {
        return std::make_shared<hyperString>(mode, dest, text, style);
    }

    // Mode and destination; creates an undefined zone when there is none.
    virtual void define(int32_t mode, const std::string& dest);
    // Also the text, and the style when one is given (absent keeps the run's).
    virtual void define(int32_t mode, const std::string& dest, const std::string& text, const textStyleRef& style);

    // Draws as a plain run, then records the part's rectangle: in zone when
    // the part begins the run (start <= 1), else in zone2. A part that a line
    // break ends inside the run is drawn without its trailing spaces.
    void vDraw(const bGraphicsRef& g, double x, double y, int start, int count, bool apply) override;
    // Draws the whole run: zone is its rectangle, zone2 is emptied.
    void vDraw(const bGraphicsRef& g, double x, double y, bool apply) override;

    // Whether the point lies in zone or in a defined zone2, edges included.
    // A run never drawn answers nowhere.
    virtual bool overMe(int32_t x, int32_t y) const;

    // " <a href:'dest' class:mode rect:[...]>text</a>" for the traces.
    std::string toStr() const override;
    // A page link is an anchor to the prefix followed by the destination;
    // the other kinds are spans of class "bulleURL" + the kind.
    std::string toHtml(const std::string& linkPrefix) const override;

private:
    void ensureZones();
    // The characters of the part that are drawn: all of them, but the
    // trailing spaces of a part that stops before the run's end.
    int brokenPartLength(int start, int count) const;
    void recordPart(const bGraphicsRef& g, double x, double y, const bRectRef& into);
};
