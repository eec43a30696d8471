#pragma once
// The update check of the application: its one HTTP client and checker, the
// automatic check at start-up (switched off by the file "autoupdate.not" in
// the preferences folder, and for every account of the computer by its
// administrator's settings) and the two Help menu commands.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/downloadManager.h"
#include "app/versionChecker.h"
#include "platform/io/FolderItem.h"

namespace globApp {

inline constexpr const char* kNoAutoCheckFileName = "autoupdate.not";
// The administrator's file in the machine settings folder: its line
// "automatic-check = on" lets each account's switch decide.
inline constexpr const char* kMachineUpdateSettingsFileName = "updates.conf";
// The platform the request names.
inline constexpr const char* kPlatformName = "Linux";

// Whether the computer lets each account's switch decide the automatic
// check: a program that is not installed (a build's folder) does; an
// installed one only when its administrator's file says "on". Without the
// file, unreadable, or with any other value, no account's program asks by
// itself.
bool machineAllowsAutoCheck();
// An address on a reserved example domain (example.org, .example, .test,
// .invalid ...): a placeholder, never asked.
bool isPlaceholderAddress(const std::string& url);
// The update addresses of the text table are placeholders: no request is
// made, and the Help menu has no update items.
bool updateAddressesArePlaceholders();
// The Help menu's items whose addresses are placeholders in this build: the
// two visits and the two update items.
std::vector<std::string> placeholderMenuItems();

// The two instances, made by the start-up, kept until the application quits.
extern downloadManagerRef dlManager;
extern versionCheckerRef vChecker;
// The switch file; nil until the automatic check has run, and nil when the
// preferences folder cannot be had.
extern std::optional<plat::FolderItem> fileFlagNoWebCheck;
// The run-once counter of the automatic check (the start-up sets it to 1).
extern int32_t AutoCheckOnce;

// Sets the check mark of the Help menu's "HelpAutoVerifyUpdate" item; the
// menu bar sets it when it has that item. Unset: there is no Help menu.
extern std::function<void(bool checked)> setAutoVerifyCheckMark;

// Makes the one HTTP client (it sends nothing by itself).
void makeUpdateClient();
// Makes the one checker.
void makeVersionChecker();
// Lets both go (at the end of the run, and between tests).
void releaseUpdateCheck();

// Once per run: unless switched off or without a network, starts the
// request and returns at once; traces how long that took.
void startAutoCheckUpdate();
// The check mark follows the switch file: checked when the automatic check is on.
void enableAutoCheckUpdate();

// Help > HelpAutoVerifyUpdate: creates the switch file (two bytes "no") or
// deletes it; takes effect at the next start; nothing when the computer
// says off. Answers true (handled).
bool HelpAutoVerifyUpdate_Action();
// Help > HelpUpdateSoftware: the check asked for by the user. Answers true.
bool HelpUpdateSoftware_Action();

}  // namespace globApp
