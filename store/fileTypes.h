#pragma once
// The application's file types: the one table of every kind of file the
// program opens or writes, with its type name, its extensions, and the Mac
// type and creator it is stamped with. Other code names a type by its name
// ("document/jux"); fileTypeNames finds a file's type from this table.
#include <string>
#include <vector>

namespace FileTypes {

struct FileType {
    std::string Name;
    // Extensions separated by ";", as registered (".u8;utf8": the second
    // without its dot).
    std::string Extensions;
    std::string MacType;
    std::string MacCreator;
    // The extensions in lower case, without dots.
    std::vector<std::string> extensionList() const;
};

// The fourteen types, in the order they are made and registered.
const std::vector<FileType>& table();

// The variables of the types, each valid for the run.
extern const FileType& pText;
extern const FileType& pApplication_ddFile;
extern const FileType& pApplication_kivFile;
extern const FileType& pApplication_kivPref;
extern const FileType& pDocument_Jux;
extern const FileType& pImageGif;
extern const FileType& pImageJpeg;
extern const FileType& pImagePict;
extern const FileType& pImageXBmp;
extern const FileType& pImageTiff;
extern const FileType& pSpecialAny;
extern const FileType& pU8;
extern const FileType& pImagePng;
extern const FileType& pHtml;

// The start-up's registration of the table (before the application object
// exists): from then on the type names are known. Calling it again changes
// nothing.
void _Initialize();
bool initialized();
// The type of that name (case-blind); nil when no type has it.
const FileType* byName(const std::string& name);

}  // namespace FileTypes
