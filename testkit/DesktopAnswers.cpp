/*
 * Plays the desktop's part in tests: each answer function records what it was asked, and the
 * dialog and box ones then take the next answer from a queue the test filled beforehand. Records
 * and queues live for the whole process, so one test's leftovers reach the next unless
 * clearMessageBoxes is called between them.
 */
#include "testkit/DesktopAnswers.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/io/FolderItem.h"

namespace plat::testing {
namespace {
std::deque<int>& answers() {
    static std::deque<int> a;
    return a;
}
}  // namespace

std::deque<std::optional<FolderItem>>& fileAnswers() {
    static std::deque<std::optional<FolderItem>> a;
    return a;
}

std::vector<FileDialogRequest>& shownFileDialogs() {
    static std::vector<FileDialogRequest> v;
    return v;
}

// Replaces whatever answers were still waiting; it does not add to them.
void answerNextFileDialogs(std::vector<std::optional<FolderItem>> a) { fileAnswers().assign(a.begin(), a.end()); }

// The first reason that applies is returned, so the later checks can count on a whole path with a
// file name. Passing the error code keeps a failed look at the disk from throwing; it counts as
// "no" instead.
std::string whyTheRealDialogNeverAnswers(const FileDialogRequest& r, const FolderItem& answer) {
    namespace fs = std::filesystem;
    const fs::path& p = answer.path();
    std::error_code e;
    if (!p.is_absolute()) return "a path that is not whole";
    const std::string name = p.filename().string();
    // A path ending in a slash, such as "/tmp/", has an empty file name.
    if (name.empty()) return "a path without a file name";
    if (r.save) {
        if (fs::is_directory(p, e)) return "a folder that exists (the save dialog opens it)";
        // Both sides count bytes, not letters: with a limit of 255, a name of 200 two-byte letters
        // is 400 and too long.
        if (name.size() > NAME_MAX) return "a name longer than a folder allows (the save dialog stays up)";
        return "";
    }
    if (!fs::exists(p, e)) return "a file that does not exist (the open dialog says it is not found)";
    if (fs::is_directory(p, e)) return "a folder (the open dialog opens it)";
    return "";
}

std::optional<FolderItem> answerFileDialog(const FileDialogRequest& r) {
    shownFileDialogs().push_back(r);
    if (fileAnswers().empty()) return std::nullopt;
    auto a = fileAnswers().front();
    fileAnswers().pop_front();
    // A queued cancel has no path to check. An unfit answer marks the test as failed but is still
    // handed back, so the test runs on.
    if (a) {
        const std::string why = whyTheRealDialogNeverAnswers(r, *a);
        if (!why.empty())
            ADD_FAILURE() << "the " << (r.save ? "save" : "open") << " dialog's double answers " << a->NativePath()
                          << ", which the real dialog never hands back: " << why;
    }
    return a;
}

std::deque<std::optional<FolderItem>>& folderAnswers() {
    static std::deque<std::optional<FolderItem>> a;
    return a;
}

std::vector<FolderDialogRequest>& shownFolderDialogs() {
    static std::vector<FolderDialogRequest> v;
    return v;
}

void answerNextFolderDialogs(std::vector<std::optional<FolderItem>> a) {
    folderAnswers().assign(a.begin(), a.end());
}

// Works as answerFileDialog does, but the queued folder is handed back unchecked.
std::optional<FolderItem> answerFolderDialog(const FolderDialogRequest& r) {
    shownFolderDialogs().push_back(r);
    if (folderAnswers().empty()) return std::nullopt;
    auto a = folderAnswers().front();
    folderAnswers().pop_front();
    return a;
}

std::vector<MessageBoxRequest>& shownMessageBoxes() {
    static std::vector<MessageBoxRequest> v;
    return v;
}

// Empties the waiting answers as well as the records, for every kind of dialog, so call it before
// queueing answers, not after.
void clearMessageBoxes() {
    shownMessageBoxes().clear();
    answers().clear();
    shownFileDialogs().clear();
    fileAnswers().clear();
    shownURLs().clear();
    openedFolders().clear();
    shownFolderDialogs().clear();
    folderAnswers().clear();
}

void answerNextMessageBoxes(std::vector<int> a) { answers().assign(a.begin(), a.end()); }

// With {1, 0} queued, the first box gets 1, the second 0 and a third its own default button.
int answerBox(const MessageBoxRequest& r) {
    shownMessageBoxes().push_back(r);
    if (!answers().empty()) {
        int a = answers().front();
        answers().pop_front();
        return a;
    }
    return r.defaultButton;
}

std::vector<std::string>& shownURLs() {
    static std::vector<std::string> v;
    return v;
}

bool answerShowURL(const std::string& address) {
    shownURLs().push_back(address);
    return true;
}

std::vector<OpenedFolder>& openedFolders() {
    static std::vector<OpenedFolder> v;
    return v;
}

bool answerOpenFolder(const FolderItem& folder) {
    // The time is stored with the folder so that a test can measure the wait before it was opened.
    openedFolders().push_back({folder, Microseconds()});
    return true;
}

}  // namespace plat::testing
