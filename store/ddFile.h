#pragma once
// The store file binding: one store bound to one disk file, read or written
// whole.
//
// A write never goes over the bound file itself: the store is written into a
// temporary file beside it, and only when everything was written does that
// file take the bound file's place, in one rename. A bound file that is a
// symbolic link is followed where the system itself would follow it (not a
// link another user planted in a sticky shared folder, which is refused):
// the temporary file is made beside the file it names, which it replaces,
// and the link stays. A bound file that may not be
// written (its permission bits, for root as well, or a read-only disk) or is
// not a regular file is refused before anything is written. A write that is
// refused or fails leaves the old file as it was, answers 0 and keeps the
// write-error box (the bound file's name, the reason and the system's error
// code) in writeFailure(), for its caller to show. The binding shows nothing
// itself: what a read or a write has to tell or ask goes back to its caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/FolderItem.h"
#include "platform/io/SafeSave.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddReadReport.h"
#include "store/fileBox.h"

class ddFile;
using ddFileRef = std::shared_ptr<ddFile>;

class ddFile {
public:
    // A new empty store when store is nil.
    explicit ddFile(ddDepotRef store = nullptr);
    static ddFileRef make(ddDepotRef store = nullptr) { return std::make_shared<ddFile>(std::move(store)); }

    // Binds the file at that path (none for an empty path); see the other linkDirect.
    bool linkDirect(const std::string& path, const std::string& fileType, const std::string& extension);
    // Binds the file; an empty type keeps the former one, an empty extension
    // keeps the former one or gives ".dd". Answers whether a file is bound.
    bool linkDirect(const plat::FolderItem& file, const std::string& fileType, const std::string& extension);

    // Reads the whole file into the store; answers what the read met: the
    // reader's count, 0 when not bound or when the file cannot be opened or
    // is damaged (the store is then empty), with the failure and the
    // read-error box that names why. A file that is not a store file gives
    // the reader's count and leaves the store empty, with no box; the failure
    // (and readFailed() until the next read) tells both cases apart from a
    // good read. A good read gives the pictures it left out, damaged, and the
    // box that says the story opened without them.
    ddReadReport read();
    // Writes the whole store (see above); the writer's count, or 0 when not
    // bound or when the write failed.
    //
    // Two saves of one file never interleave: the write holds the file's
    // lock (plat::lockForSave) from its first write to its rename, and
    // renames only over the file it found. A write that meets another's lock,
    // or finds the file saved by another meanwhile, replaces nothing: with
    // conflicted given it sets it and shows nothing, for the caller to ask as
    // for a changed file (conflicted then also refuses a file that is no longer
    // as this binding last read or wrote it, see changedOnDisk and
    // acceptDiskVersion); without it, the write-error box says the file is in use.
    //
    // A write also refuses, before anything is written, a file whose folder
    // is no longer the one this binding last read or wrote it in (its device
    // and inode): a USB key pulled while its mount folder stayed, so that
    // the folder now lies on the computer's own disk. With conflicted given
    // it sets it (lastRefusal() says which); without it, the write-error box
    // says the disk is no longer there.
    //
    // A file of another user becomes the saver's when it is replaced (only
    // root keeps its owner): the write asks askOwner the question
    // (fileMessages::ownerChangesBox) before anything is written, and goes on
    // only on true. Without askOwner such a file is not replaced.
    using OwnerQuestion = std::function<bool(const FileBox& question)>;
    // Deletes the backup a save kept, when there is one; traces that there is
    // none otherwise.
    void cleanUp();
    int32_t write(bool* conflicted = nullptr, const OwnerQuestion& askOwner = {});
    // The write-error box of the last write; empty after a write that
    // succeeded or was refused by conflicted or askOwner.
    const FileBox& writeFailure() const { return writeFailure_; }
    // Why the last write set conflicted: another save holds the file now,
    // the file changed since (or while) it was saved, or its disk is gone.
    enum class Refusal { None, AnotherSave, Changed, DiskGone };
    Refusal lastRefusal() const { return lastRefusal_; }
    // Waits, at most maxMs and answering the events meanwhile, for another
    // save of the file to end; true once none holds it.
    bool waitForAnotherSave(int maxMs) const;
    // The file as it is now is the one the next write may replace: the
    // writer answered to replace another's version.
    void acceptDiskVersion();
    // True when the last read did not give the file's content: not a store
    // file, or damaged; readFailure() says which.
    bool readFailed() const { return !readFailure_.empty(); }
    // True when the bound file is no longer as this binding last read or
    // wrote it (another program or another window saved it since); false
    // when it was never read or written here, or is gone.
    bool changedOnDisk() const;
    const std::string& readFailure() const { return readFailure_; }

    BinaryFileRef binfile;
    ddDepotRef depot;
    std::optional<plat::FolderItem> folderFile;
    std::string fileType;
    std::optional<plat::FolderItem> tempFile;
    std::string fileExt;
    std::string tempFileName;  // a temporary file name invented at binding time
    // The former file kept as a backup by a save; a save here goes through a
    // temporary file renamed over the story and keeps none.
    std::optional<plat::FolderItem> oldFile;

private:
    // A write given up for another's save: traced, then told (see write).
    int32_t refuseConflict(bool* conflicted, const std::string& why, Refusal refusal);
    // The folder of the bound file as it is now, by device and inode.
    std::optional<plat::FileStamp> folderIdentity() const;
    // The bound file's folder, known, is no longer there, and the nearest
    // folder above it that is lies on another disk: the folder went with its
    // disk (a USB key taken out, its mount folder removed as the desktop does).
    bool folderGoneWithItsDisk() const;
    Refusal lastRefusal_ = Refusal::None;
    std::optional<plat::FileStamp> knownFolder_;  // the folder as the file was last read or written in it
    // The reason the boxes give for the binary file's failure.
    // A read's failure is told as one (reasonOfRead); a full disk names the
    // folder it is full in.
    std::string shownFailure(const std::string& otherwise, bool reading = false,
                             const plat::FolderItem* folder = nullptr) const;
    // Removes the temporary files that saves of the target cut short left
    // (a process no longer running): when the story is opened and saved.
    static void removeLeftovers(const plat::FolderItem& target);
    std::string readFailure_;
    FileBox writeFailure_;
    std::optional<plat::FileStamp> knownStamp_;  // the file as last read or written here
};
