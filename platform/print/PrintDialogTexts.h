#pragma once
// The print and page setup dialogs' texts that the system's translations
// leave in English, in the edition's language: the program gives each of
// them (as the dialog shows it, without its shortcut mark) with its own.
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace plat {

// English text, the edition's text; empty (the English edition): the
// dialogs show their texts as they are.
using PrintDialogTexts = std::vector<std::pair<std::string, std::string>>;
void setPrintDialogTexts(PrintDialogTexts texts);
const PrintDialogTexts& printDialogTexts();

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
