#pragma once
// The open-document registry: the story documents open in the shell, in the
// order they were registered (the order of the Window menu), with the
// shell's two ways of getting a story: a new untitled one, and one opened
// from a file (the open dialog when none is given, the revert question when
// it is open already).
//
// A file is one canonical absolute path, letter case kept: on this system
// "Conte.jux" and "conte.jux" are two files.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "docframe/kivDocument.h"
#include "platform/io/FolderItem.h"

namespace globApp {

// The registered documents, oldest first.
extern std::vector<kivDocumentRef> documentList;
// The last untitled number handed out (0 before the first).
extern int32_t nextNumber;
// The file a start-up request asked for, and the file chosen in the open
// dialog while it is opened; documentOpen clears it.
extern std::optional<plat::FolderItem> selectedFolderItem;

// How the shell makes a story document: new with its untitled number, or
// from a file. Set in wiring (the story document); tests set their own.
extern std::function<kivDocumentRef(int32_t untitledNumber)> newStoryDocument;
extern std::function<kivDocumentRef(const plat::FolderItem& file)> openStoryDocument;

// Makes a new untitled story, shown, and registers it; null when no story
// could be made.
kivDocumentRef documentNew();
// Opens file; without one the file remembered at start-up, else the one
// picked in the open dialog. A file already open asks whether to revert to
// the saved story (Revert closes the window and reads the file again;
// Cancel changes nothing). A story that could not be opened leaves nothing
// behind: not registered, not among the recent files.
void documentOpen(std::optional<plat::FolderItem> file);
// The open dialog on story files, then documentOpen of the file picked.
void documentOpenSelectFile();
// Appends the document unless it (or a story of its file) is registered:
// then its Window-menu item, and the splash window leaves the screen.
void documentRegister(const kivDocumentRef& document);
// The story's window in front with the keyboard (its canvas has it), so that
// the menu bar and its shortcuts act on it: a story shown by New, Open or
// Open Recent, or chosen in the Window menu. Nothing for a story without a
// window on screen.
void bringStoryInFront(const kivDocumentRef& document);
// Removes exactly this document (never another of the same file).
void documentUnregister(const kivDocumentRef& document);
// The index of the document itself when it is registered; else of the
// first registered story of the same file; -1 when none.
int32_t documentListIndexOf(const kivDocumentRef& document);
// The registered story of that file; null when none, and always for the
// application's picture library file.
kivDocumentRef documentIsRegistered(const plat::FolderItem& file);
// After Save As: the new file among the recent files, and the document's
// Window-menu item renamed.
void documentChangeName(const kivDocumentRef& document);
int32_t untitledNumber();

// The file's one form: canonical absolute path, letter case kept.
std::string canonicalPath(const plat::FolderItem& file);
bool sameFile(const plat::FolderItem& a, const plat::FolderItem& b);

// Back to the start of a run (tests).
void resetDocumentRegistry();

}  // namespace globApp
