#pragma once
// What the test main answers in the desktop's place: the message boxes and
// file and folder dialogs the tests caused, the addresses shown, the folders
// opened.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/FolderItem.h"

namespace plat::testing {

// Every message box shown since the last clear, answered with its default button.
std::vector<MessageBoxRequest>& shownMessageBoxes();
void clearMessageBoxes();
// The next boxes are answered with these button indices, in order.
void answerNextMessageBoxes(std::vector<int> answers);

// File dialogs shown since the last clear; each is answered with the next
// queued answer (nothing = cancelled) or, when none is queued, cancelled.
// An answer the real dialogs never hand back fails the test (what they were
// measured to hand back: platform/tests/realFileDialogs_test.cpp): a path
// that is not whole, or without a file name; from the save dialog a folder
// that exists or a name longer than a folder allows; from the open dialog a
// file that does not exist or a folder. The save dialog hands back the name
// as typed (no extension added) and asks nothing about a file that exists.
std::vector<FileDialogRequest>& shownFileDialogs();
void answerNextFileDialogs(std::vector<std::optional<FolderItem>> answers);
// The same for the folder chooser.
std::vector<FolderDialogRequest>& shownFolderDialogs();
void answerNextFolderDialogs(std::vector<std::optional<FolderItem>> answers);

// Addresses opened with plat::ShowURL since the last clear (the test main
// answers them in the browser's place).
std::vector<std::string>& shownURLs();
// Folders opened with plat::openFolderInFileBrowser since the last clear
// (the test main answers them in the file browser's place), with the
// monotonic clock's time of each (plat::Microseconds).
struct OpenedFolder {
    FolderItem folder;
    double at = 0;
};
std::vector<OpenedFolder>& openedFolders();
// The test main's answer to a folder opened: recorded, reported opened.
bool answerOpenFolder(const FolderItem& folder);
// Why the real dialog never hands back that answer to that request; "" when
// it may.
std::string whyTheRealDialogNeverAnswers(const FileDialogRequest& request, const FolderItem& answer);
// The test main's answer to a file dialog: recorded, answered with the next
// queued answer.
std::optional<FolderItem> answerFileDialog(const FileDialogRequest& request);

}  // namespace plat::testing
