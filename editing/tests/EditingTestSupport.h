#pragma once
// Shared pieces of the editing tests: a document window whose undo stack the
// undo commands find, and a catcher of trace lines.
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/undos.h"
#include "foundation/trace.h"
#include "platform/gui/Window.h"

namespace editingTest {

// A document with its window and canvas, registered for the undo commands.
class TestDocument : public undoDocumentABLE, public std::enable_shared_from_this<TestDocument> {
public:
    explicit TestDocument(int32_t limit = 8) : stack(undoStack::make(limit)) {}
    static std::shared_ptr<TestDocument> make(int32_t limit = 8) {
        auto d = std::make_shared<TestDocument>(limit);
        d->window = std::make_unique<plat::Window>("doc", 300, 200);
        d->canvas = uiCanvas::make(d->window.get());
        undos::registerDocumentWindow(d->window.get(), d);
        return d;
    }
    ~TestDocument() override {
        if (window) undos::unregisterDocumentWindow(window.get());
    }
    undoStackRef undoMem() override { return stack; }
    bool changed() override { return hasChanged; }
    void setChanged(bool flag) override { hasChanged = flag; }
    // The save of the document framework: the flag goes, the stack notes the state.
    void save() {
        hasChanged = false;
        stack->markSaved();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }

    undoStackRef stack;
    bool hasChanged = false;
    std::unique_ptr<plat::Window> window;
    uiCanvasRef canvas;
};

// Collects the trace lines while it lives.
class TraceCatcher : public trace::ListSink {
public:
    TraceCatcher() : previous_(trace::putplace) { trace::putplace = this; }
    ~TraceCatcher() override { trace::putplace = previous_; }
    void AddRow(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return int(lines.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 0; }
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    trace::ListSink* previous_;
};

}  // namespace editingTest
