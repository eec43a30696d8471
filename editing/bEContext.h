#pragma once
// A snapshot of a text editor's selection: the editor and copies of its
// caret and of the other end of its selection (inactive: no selection).
// The two locators are the snapshot's own and are only ever copied into or
// out of. Taking, copying and applying change no text and call no hook.
#include <memory>

#include "editing/uiTextEditor.h"
#include "text/layout/textLocator.h"

class bEContext;
using bEContextRef = std::shared_ptr<bEContext>;

class bEContext {
public:
    std::weak_ptr<uiTextEditor> ed;  // the editor it belongs to; not owned
    textLocatorRef chBegin = textLocator::make();
    textLocatorRef chEnd = textLocator::make();

    bEContext() = default;
    // A snapshot of the editor (NilObjectException for none).
    explicit bEContext(const uiTextEditorRef& editor);
    virtual ~bEContext() = default;
    static bEContextRef make() { return std::make_shared<bEContext>(); }
    static bEContextRef make(const uiTextEditorRef& editor) { return std::make_shared<bEContext>(editor); }

    // The editor and copies of its two locators.
    virtual void snap(const uiTextEditorRef& editor);
    // The other's editor and copies of its locators.
    virtual void becomes(const bEContextRef& other);
    // The editor's locators become copies of the snapshot's; they are placed
    // again at the editor's next draw. No redraw, no hook, no activation.
    virtual void apply(const uiTextEditorRef& editor);
    virtual void dump();
};
