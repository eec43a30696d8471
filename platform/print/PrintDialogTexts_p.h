#pragma once
// Private to platform/: the edition's texts put into the print and page
// setup dialogs while they show.
#include "platform/print/PrintDialogTexts.h"

class QWidget;

namespace plat {

namespace detail {

// For its lifetime: every window that shows (the dialog, the printer's
// Properties it opens) and every part of one that shows (a tab) reads the
// edition's texts where its own are among the given English ones.
class DialogTextsScope {
public:
    DialogTextsScope();
    ~DialogTextsScope();
    DialogTextsScope(const DialogTextsScope&) = delete;
    DialogTextsScope& operator=(const DialogTextsScope&) = delete;

private:
    class Filter;
    Filter* filter_ = nullptr;
};

// Puts the edition's texts into the widget and every widget inside it.
void translateDialogTexts(QWidget* root);

}  // namespace detail

}  // namespace plat
