#pragma once
// The application's menu commands (the handlers it registers by item name)
// and its menu enabling, which runs before the front window's.
namespace globApp {

// Registers the ten application handlers, in their order, and the
// application's enabling, with the platform.
void _ApplicationAddMenuHandlers();

// The application's enabling: About while the splash is not on screen, the
// update items, Open Recent when the recent list holds a file, then the
// document items from the front story window (also when another kind of
// window lies in front of it): Save when its story changed; Import, Close,
// Save As, Page Setup, Print and the two find items when there is one; with
// none, the exports and every item of the Edit and Format menus are off; then
// the Window menu's items.
void EnableMenuItems();

// The actions; each answers true (handled).
bool _AppleAboutMe_Action();
bool _FileNew_Action();
bool _FileOpen_Action();
bool _HelpGoWeb_Action();
bool _HelpOpenPDF_Action();
bool _HelpGoWebJux_Action();
bool _SearchText_Action();
bool _SearchTextNext_Action();

}  // namespace globApp
