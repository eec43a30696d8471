#pragma once
// The one application-wide registry of mouse tools. It makes one instance
// of every tool at start-up, numbers them (0 the null tool, 1 select, 2 text
// edit, 3 to 6 reserved inert tools, 7 centring, 8 zoom, 9 pan, 10
// elasticker, 11 note, 12 plan elasticker, 13 to 18 the rectangle tools of
// kinds 1 to 6), knows the current tool and makes the tool buttons, whose
// clicks reach it through one delegate. There is one current tool for the
// whole application.
//
// The tools of the manuscript and the plan (10 to 12) come from factories
// that those layers set before initTheTools; an unset factory registers an
// inert tool in their place, so the numbers stay the same.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "docframe/toolButtonABLE.h"

class uiSprite;

// The responder of every tool button made by newBtnForTool: the button's
// tool becomes current and the current view is told.
class delegateToolChanger : public ActionnABLE {
public:
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
};

namespace theTools {

// The registry, in registry order: the index is the tool number.
extern std::vector<uiSpriteRef> toolList;
extern std::vector<std::string> toolAccel;
// The rectangle tools at the index of their kind (1 to 6); slot 0 empty.
extern std::array<uiSpriteRef, 7> theCreateSet;
extern int32_t currentTool;
extern int32_t tempBackup;
extern bool doneOnce;
extern ActionnABLERef delegateChanger;

extern uiSpriteRef theNULL, theSelecting, theEditing, theBoxEditing, theLinking, theSpacing, theClicking,
    theCentering, theZooming, thePanning, theElasticker, theNotetaking, theElasCreator;

// Set by the layers above before initTheTools (unset: an inert tool).
extern std::function<uiSpriteRef()> elastickerFactory;
extern std::function<uiSpriteRef()> notetakerFactory;
extern std::function<uiSpriteRef()> elasPlannerFactory;
// Makes a tool button of the given icon with the delegate as responder
// (kind "tool", toggling, with its greyed icon, no location); set by the
// canvas buttons. Unset: no button.
extern std::function<toolButtonABLERef(const std::string& iconName, const ActionnABLERef& responder)> buttonMaker;

// Builds the registry once (a second call only writes a trace line).
void initTheTools();
// Appends the tool and its accelerator text.
void registerTool(const uiSpriteRef& tool, const std::string& accelerator);
// The current tool; nil before initTheTools.
uiSpriteRef curTool();
int32_t curToolIndex();
void privSetTool(int32_t number);
// A registered tool other than the null tool becomes current; nil writes a
// trace line, anything else is ignored.
void setTool(const uiSpriteRef& tool);
// 0 to the last number: that tool becomes current; others are ignored.
void setTool(int32_t number);
// The tool's number, -1 when it is not registered.
int32_t isToolRegistered(const uiSpriteRef& tool);
// A tool button that makes the tool current; nil (and a trace line) for an
// unregistered tool or when no button can be made. display may be nil.
toolButtonABLERef newBtnForTool(const std::string& iconName, const uiSpriteRef& tool, const uiSpriteRef& display,
                                const std::string& rollOverText);
// The null tool for the length of a tool button's press or a menu; the
// remembered tool comes back with temporaryBack. While the null tool is
// already current, the remembered tool is kept, so an unpaired second call
// cannot leave the null tool current for good.
void temporaryNone();
void temporaryBack();

// Empties the registry as at program start (tests).
void resetForTesting();

}  // namespace theTools
