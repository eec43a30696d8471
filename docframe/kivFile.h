#pragma once
// A document's binding to its disk file: the store file (ddFile) over the
// document's store, the document's name taken from the file's name, and
// the default name of a new file.
//
// Reads and writes go through the store file, which never writes over the
// bound file in place (a temporary file beside it takes its place in one
// rename once everything was written).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/FolderItem.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"

class kivFile;
using kivFileRef = std::shared_ptr<kivFile>;

class kivFile {
public:
    kivFile() = default;
    virtual ~kivFile() = default;
    static kivFileRef make() { return std::make_shared<kivFile>(); }

    // Binds the file named withExtension(name) in the application's folder.
    // A new empty store when store is nil. False, with the binding empty,
    // when it cannot bind.
    virtual bool open(const std::string& name, const ddDepotRef& store);
    // Binds the given file; docName becomes its name without extension. A
    // new empty store when store is nil. False for no file (nothing changes)
    // or when it cannot bind (the binding is then empty).
    virtual bool open(const std::optional<plat::FolderItem>& file, const ddDepotRef& store);
    // Binds the preference file name + ".vPref" in the application's folder
    // (type "application/kivPref"); true also when the file does not exist yet.
    virtual bool openPref(const std::string& name, const ddDepotRef& store);

    // The store file's read of the bound file and what it met
    // (ddFile::read), when it exists on disk (an empty report otherwise, the
    // store unchanged). The box the read gives (ddReadReport::box) is shown
    // here. Raises NilObjectException when nothing is bound.
    virtual ddReadReport read();
    // True when the last read did not give the file's content (not a store
    // file, damaged, unreadable): see ddFile::readFailed.
    bool readFailed() const { return ddf && ddf->readFailed(); }
    bool readNotAStoreFile() const { return ddf && ddf->readFailure() == "not a store file"; }
    // Writes the whole store to the bound file; the store file's count, more
    // than 0 exactly when everything was written and the file replaced (the
    // old file is then gone, else it is as it was). Raises NilObjectException
    // when nothing is bound. conflicted: see ddFile::write. The owner
    // question and the failure box of the save are shown here.
    virtual int32_t write(bool* conflicted = nullptr);
    // name + the document extension (kiv::docFileExtension).
    virtual std::string withExtension(const std::string& name) const;
    // True when a file is bound and exists on disk.
    virtual bool exists() const;

    // The store the binding reads into and writes; null when nothing is bound.
    ddDepotRef depot() const { return ddf ? ddf->depot : nullptr; }

    ddFileRef ddf;                         // null when no disk file is bound
    std::optional<plat::FolderItem> vf;    // the bound disk file
    std::string docName;                   // the document's name, without extension
    bool isPref = false;

private:
    bool bind(const plat::FolderItem& file, const ddDepotRef& store, const std::string& type,
              const std::string& extension);
};
