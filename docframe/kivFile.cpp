#include "docframe/kivFile.h"

#include "docframe/kiv.h"
#include "platform/core/Exceptions.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileNames.h"

bool kivFile::bind(const plat::FolderItem& file, const ddDepotRef& store, const std::string& type,
                   const std::string& extension) {
    vf = file;
    ddf = ddFile::make(store);
    // A folder is no document file.
    bool ok = !file.isFolder() && ddf->linkDirect(*vf, type, extension);
    if (!ok) {
        vf.reset();
        ddf = nullptr;
    }
    return ok;
}

bool kivFile::open(const std::string& name, const ddDepotRef& store) {
    docName = name;
    return bind(plat::FolderItem::applicationFolder().Child(withExtension(name)), store, kiv::docFileType(),
                kiv::docFileExtension());
}

bool kivFile::open(const std::optional<plat::FolderItem>& file, const ddDepotRef& store) {
    if (!file || file->path().empty()) return false;
    docName = fileUtils::withoutExtension(file->Name());
    return bind(*file, store, kiv::docFileType(), kiv::docFileExtension());
}

bool kivFile::openPref(const std::string& name, const ddDepotRef& store) {
    isPref = true;
    docName = name;
    // The Mac file type "KIVp" has no meaning on this system.
    return bind(plat::FolderItem::applicationFolder().Child(name + ".vPref"), store, "application/kivPref", ".vPref");
}

ddReadReport kivFile::read() {
    plat::require(ddf, "kivFile.read: no file bound");
    if (!exists()) return {};
    // What the read has to tell (why the file cannot be read, a picture left
    // out) is shown here, before the document goes on.
    const ddReadReport report = ddf->read();
    fileMessages::show(report.box);
    return report;
}

int32_t kivFile::write(bool* conflicted) {
    plat::require(ddf, "kivFile.write: no file bound");
    // Mac file type and creator codes have no meaning on this system. The
    // owner question and the failure box of the save are shown here.
    const int32_t count = ddf->write(conflicted, fileMessages::askOwnerChanges);
    fileMessages::show(ddf->writeFailure());
    return count;
}

std::string kivFile::withExtension(const std::string& name) const { return name + kiv::docFileExtension(); }

bool kivFile::exists() const { return vf && ddf && vf->Exists() && !vf->isFolder(); }

