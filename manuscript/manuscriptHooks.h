#pragma once
// What the manuscript view needs of the folders above it: the magic hat,
// the linking-words button and palette, the two menu buttons, the note
// tool's button and the paragraph styles dialog. app/wiring.cpp sets them;
// an unset hook leaves a gap in the button row (or no dialog) and a trace.
#include <functional>
#include <memory>

#include "canvas/uiInterfaces.h"

class drelEditView;
class drelPage;

// A dialog of the manuscript view, opened each time the canvas shows it.
class manuscriptDialogABLE {
public:
    virtual ~manuscriptDialogABLE() = default;
    virtual void open(const uiEventRef& ev) = 0;
};

namespace manuscriptHooks {

using viewButtonMaker = std::function<uiSpriteRef(const std::shared_ptr<drelEditView>& view,
                                                  const uiSpriteRef& display)>;

extern std::function<uiSpriteRef(const uiSpriteRef& display)> magicHatButton;
extern viewButtonMaker linkingWordsButton;
extern std::function<uiSpriteRef(const std::shared_ptr<drelEditView>& view)> linkingWordsPalette;
extern viewButtonMaker elastickerMenuButton;
extern viewButtonMaker noteToolButton;
extern viewButtonMaker styleMenuButton;
extern std::function<uiSpriteRef(const std::shared_ptr<drelPage>& page)> stylesDialog;

// Every hook back to unset (tests).
void reset();

}  // namespace manuscriptHooks
