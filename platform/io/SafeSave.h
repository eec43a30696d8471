#pragma once
// The safe save, for saves that must never destroy the only copy: check what
// the save would replace, hold the file's lock, write a temporary file beside
// it (TempFiles.h), then put it over the target in one rename and flush the
// folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/io/FolderItem.h"

namespace plat {

// What a save over a file would replace, checked before anything is written.
struct SaveTarget {
    // The file the new content takes the place of: the file given, with its
    // symbolic links followed (a link to nothing names the file it would
    // make), so that the link stays a link and its target gets the content.
    FolderItem file;
    // 0 when it may be replaced; otherwise why not, as an errno value.
    int error = 0;
    // The refusal is for what the file is, not for who may write it: a
    // folder (EISDIR), a device, a pipe or a socket (EINVAL).
    bool notRegular = false;
    // The refusal is for the file's own permission (EACCES, EPERM).
    bool readOnly = false;
    // The refusal is for a link of the kind the system's protected links are
    // not followed (EACCES):
    // in a sticky folder others may write in (every user, or the folder's
    // group: a class's folder), a link made by another
    // user than the saver and the folder's owner. file is then the link,
    // linkTarget what it points to, as it is written in the link.
    bool foreignLink = false;
    std::string linkTarget;
    // The refusal is for a file of another user in a sticky folder (EPERM):
    // only its owner (or the folder's) may replace it there, whatever its
    // permission bits say.
    bool othersInSharedFolder = false;
};

// Refuses a link another user planted in a shared sticky folder (followed
// only as the system's protected links are), a file that exists but is not a regular file, one on a read-only
// file system (EROFS), one the process may not write, and one whose
// permission bits let no one write it: root could write it, but a file
// marked read-only is kept as its owner marked it. ELOOP for a chain of more
// than 40 links.
SaveTarget checkSaveTarget(const FolderItem& target);

// Puts from in place of to (replacing to, in one step on the same disk),
// then flushes the folder to disk, so that the rename outlives a power cut.
// from already has to's group, owner and mode (createSiblingFile gave them
// through its descriptor); nothing is changed by name.
// False when the rename fails; to's LastErrorCode then holds the errno value
// and both files are left as they were.
bool replaceFile(const FolderItem& from, FolderItem& to);

// Flushes an open file's written bytes to the disk (fsync); the errno value,
// 0 when done. The file's path is only for the observer below.
int syncFile(int descriptor, const FolderItem& file);
// Flushes a folder's entries (a rename, a new file) to the disk; best effort.
void syncFolder(const FolderItem& folder);
// Told of every file or folder flushed to disk, in order; tests watch that a
// save flushes its temporary file before the rename and the folder after it.
using SyncObserver = std::function<void(const FolderItem&)>;
void setSyncObserver(SyncObserver observer);

// What tells one state of a file on disk from another: its identity (device
// and inode: a save by rename makes a new one), size and modification time.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// Whether a replace of the file by this process gives it another owner: it
// belongs to another user, and only root may give it back (replaceFile
// keeps its group and mode).
bool ownerChangesOnReplace(const FolderItem& file);
// The stamp of the file its links name; exists is false when there is none.
FileStamp fileStamp(const FolderItem& file);

// An advisory write lock (an open file description's, F_OFD_SETLK with
// F_WRLCK, which only a descriptor open for writing may take; a reader's
// flock or read lock never stops a save) a save holds on the file it replaces, and on the
// file it writes, from its first write until the folder's flush after the
// rename has ended, so that two saves of one file never interleave:
// two windows, two copies of the program, or two computers on a shared
// folder whose file system carries the lock. Let go when it goes.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    // Another save holds the file's lock: this one must not go on.
    bool busy() const { return busy_; }
    bool held() const { return fd_ >= 0; }
    // The stamp of the file the lock holds, taken from the lock's own
    // descriptor: whatever the file's name is now (a save's temporary file
    // once renamed); exists is false when no lock is held.
    FileStamp stamp() const;

private:
    friend SaveLock lockForSave(const FolderItem& file);
// Whether another save (of this program or another copy of it, here or on
// another computer) holds the file's lock now.
bool saveHoldsLock(const FolderItem& file);
    int fd_ = -1;
    bool busy_ = false;
};
// Takes the lock of the file itself (its links already followed, as
// checkSaveTarget gives it), never waiting: busy when another save holds it.
// A file that does not exist yet, or cannot be opened, has no lock to take:
// neither held nor busy (the stamps still tell a change).
SaveLock lockForSave(const FolderItem& file);
// Whether another save (of this program or another copy of it, here or on
// another computer) holds the file's lock now.
bool saveHoldsLock(const FolderItem& file);


// The folder a save's temporary file lies in, held by a descriptor of its
// own from just after the file was made: the folder may be renamed or
// removed while the save runs (the writer moves it in a file browser), and
// the file is still found, and removed, in it.
class SaveFolder {
public:
    // Holds the folder of made, when made is in it as the file the lock
    // holds (the lock taken on made); otherwise holds nothing.
    SaveFolder(const FolderItem& made, const SaveLock& madeLock);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    bool held() const { return fd_ >= 0; }
    // The folder is still where it was (its path names it) and still holds
    // the file: false once it was moved, renamed or removed.
    bool inPlace() const;
    // Removes the file from the folder, whatever the folder's name is now.
    void removeFile() const;

private:
    int fd_ = -1;
    std::string name_;
    FolderItem folder_;
    FileStamp made_;
};

class FileBinaryStream;

// One safe save of a file, the steps every save of the program takes in this
// order (the story's save, ddFile::write, and every whole file, writeWholeFile):
// the target checked, its lock taken and the file as found stamped, a
// temporary file made beside it, locked too and its folder held, the content
// written into it and closed (flushed to the disk), then the file put over
// the target in one rename, only while the target is still the file found
// and the folder still in place. The temporary file is removed unless it
// took the target's place. Between the steps the caller may give up (a
// question answered No, a conflict it tells): nothing was replaced.
class SafeSave {
public:
    // Checks what the save would replace (checkSaveTarget).
    explicit SafeSave(const FolderItem& target);
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    const SaveTarget& target() const { return target_; }
    // The target may not be replaced (target().error says why).
    bool refused() const { return target_.error != 0; }
    // Takes the file's lock (lockForSave), held until the save ends, and
    // stamps the file as found; false when another save holds the lock.
    bool lock();
    const FileStamp& found() const { return found_; }
    // Makes the temporary file beside the target, open for writing; null
    // when none could be made (made().LastErrorCode() says why).
    std::shared_ptr<FileBinaryStream> begin();
    const FolderItem& made() const { return made_; }

    // Once the content is written and its stream closed: the temporary file
    // takes the target's place, unless the folder was moved or removed
    // meanwhile, or the target is no longer the file found (saved meanwhile
    // by a writer that takes no lock).
    enum class Outcome { Replaced, FolderMoved, ChangedMeanwhile, RenameFailed };
    Outcome finish();
    // The written file as it was before the rename, from its own descriptor.
    const FileStamp& written() const { return written_; }
    // The folder of the temporary file was moved or removed during the save.
    bool folderMoved() const;

private:
    void removeMade();
    SaveTarget target_;
    SaveLock lock_;
    FileStamp found_;
    FolderItem made_;
    bool begun_ = false, placed_ = false;
    SaveLock madeLock_;
    std::unique_ptr<SaveFolder> madeFolder_;
    FileStamp written_;
};

// The bytes as the whole file, through SafeSave: another save holding the
// file's lock refuses this one with EWOULDBLOCK, a file saved meanwhile by
// a writer that takes no lock with EBUSY, a folder moved meanwhile with
// ENOENT; the old file stays whole when anything fails. The reason of a
// failure (the system's text, for traces), empty on success; target's
// LastErrorCode then holds the errno value of the failing call.
std::string writeWholeFile(FolderItem& target, const std::string& bytes);

}  // namespace plat
