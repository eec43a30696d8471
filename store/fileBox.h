#pragma once
// A box a file operation of the store asks to be shown: a failure, a notice
// or a question. The store composes it (its texts from the text table); the
// layer that called the operation shows it (fileboxes/fileBoxes.h).
#include <string>
#include <vector>

struct FileBox {
    std::string text;                  // the message; empty: no box
    std::string explanation;           // a second, smaller paragraph; may be empty
    std::vector<std::string> buttons;  // captions; empty means one "OK"
    int defaultButton = 0;             // index into buttons
    int cancelButton = -1;             // index answered by Escape, -1 for none
    bool caution = false;              // the caution icon

    bool empty() const { return text.empty(); }
};
