#pragma once
// The system clipboard. A handle reads what the clipboard holds when it is
// taken; what is set through it becomes the clipboard's content, all at once,
// when the handle is closed (a handle that set nothing leaves the clipboard
// alone). Text is UTF-8 here and UTF-16 on the system's side; private data of
// a four-character type travels as a MIME type of this application.
#include <cstdint>
#include <string>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/Picture.h"

namespace plat {

class Clipboard {
public:
    Clipboard();
    ~Clipboard();  // closes the handle when Close was not called
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool TextAvailable() const;
    std::string Text() const;  // "" when there is none
    void setText(const std::string& utf8);

    bool PictureAvailable() const;
    // No picture when there is none (no refusal either), or it cannot be
    // read or is past the picture limits (the refusal says which). Another
    // program's picture is read as a file's bytes: turned as its orientation
    // says.
    PictureRead Picture() const;
    void setPicture(const PictureRef& picture);

    // Private data of a four-character type (other lengths are refused: false).
    bool AddRawData(const std::string& data, const std::string& type);
    bool RawDataAvailable(const std::string& type) const;
    std::string RawData(const std::string& type) const;

    // Publishes what was set; later calls do nothing.
    void Close();

    // The MIME type under which private data of that type travels.
    static std::string mimeTypeOf(const std::string& type);
    // How many times the clipboard's content changed, whoever changed it
    // (this program or another): a reader that saw another count reads it
    // again. Counted from the first call.
    static uint64_t changes();
    // How many handles fetched what the clipboard holds (its text, picture or
    // private data), since the program started; all the fetches of one
    // handle count once, and asking what is offered counts none. Each fetch
    // of another program's clipboard is a round trip to that program.
    static uint64_t reads();

private:
    void noteRead() const;
    struct Impl;
    Impl* d_;
};

}  // namespace plat
