#include "docframe/docHooks.h"

namespace docHooks {

std::function<int32_t()> documentCount;
std::function<void(const kivDocumentRef&)> documentChangeName;
std::function<void(const kivDocumentRef&)> documentUnregister;
std::function<progressWindowABLERef()> progressWindow;
std::function<uiSpriteRef()> textEditTool;

int32_t callDocumentCount() { return documentCount ? documentCount() : 0; }
void callDocumentChangeName(const kivDocumentRef& document) {
    if (documentChangeName) documentChangeName(document);
}
void callDocumentUnregister(const kivDocumentRef& document) {
    if (documentUnregister) documentUnregister(document);
}
progressWindowABLERef callProgressWindow() { return progressWindow ? progressWindow() : nullptr; }
uiSpriteRef callTextEditTool() { return textEditTool ? textEditTool() : nullptr; }

}  // namespace docHooks
