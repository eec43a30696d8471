// The story's window.
#include "story/DocumentWindow.h"
#include "story/drelDocument.h"

kivDocumentWindowRef drelDocument::newWindow() { return std::make_shared<DocumentWindow>(); }

void drelDocument::initWindow(const std::string& title) {
    kivDocument::initWindow(title);
    // A story translated while it opened differs from its file until saved,
    // and no undo leads back to the file's state.
    if (translatedOnOpen) changedWithoutUndo();
}
