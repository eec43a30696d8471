#pragma once
// File utilities shared by everything that reads or writes files: the field
// codecs of the binary formats, picture <-> PNG conversion, the question boxes
// and the file-name helpers. The parts of this module that need the canvas
// live with their users: the print and page setup dialogs in
// docframe/printerDialogs.h, the screenshots in devtools/snapShots.h.
//
// The field codecs work on a stored value's byte stream (ddStream) at its
// position; numbers are big-endian. A count that does not fit in the bytes
// left is refused with ddStreamError before anything is allocated.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/gui/FileDialogs.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/GraphicsFwd.h"
#include "store/ddStream.h"
#include "store/ddText.h"

namespace fileUtils {

// ---- Texts and language of the application. The product layer sets both
// hooks at start-up; until then a key stands for its own text and the
// language is 0 (English).
extern std::function<std::string(const std::string& key)> textHook;
extern std::function<int()> languageHook;
std::string MU(const std::string& key);
int applicationLanguage();
// A name as a box shows it, in the edition's quotation marks: « Conte » in
// French (no-break spaces inside), “Story” in English.
std::string quotedName(const std::string& name);

// ---- Field codecs.
// Count (Int32) then that many bytes, taken as UTF-8 as they are.
std::string readUTF8(ddStream& stream);
// The same into a pooled text, its bytes read straight into their place.
void readUTF8(ddStream& stream, ddText& into);
void writeUTF8(ddStream& stream, const std::string& text);
void writeUTF8(ddStream& stream, const ddText& text);
// Red, green, blue: one byte each.
plat::Color readColor(ddStream& stream);
void writeColor(ddStream& stream, const plat::Color& colour);
// Count (Int32, the upper bound + 1) then the elements in width 1, 2 or 4
// bytes. A negative count reads as 0; for another width only the count is
// read and the list gets that many zeros.
void readIntegerArray(ddStream& stream, std::vector<int32_t>& list, int32_t width);
void writeIntegerArray(ddStream& stream, const std::vector<int32_t>& list, int32_t width);
void copyIntegerArray(std::vector<int32_t>& destination, const std::vector<int32_t>& source);

// ---- PNG. A gamma below -1 asks for the component's default (0.0); any
// other is narrowed to single precision. The component ignores it.
float pngGamma(double gamma);
// The decoded picture (with its mask when mask is set and the PNG has
// transparency), or null when the data is not a PNG.
plat::PictureRef strpng2picture(const std::string& png, bool mask, double gamma);
// PNG data, or "" (with a trace line) when the picture cannot be encoded.
std::string picture2strpng(const plat::PictureRef& picture, double gamma);
// Null, after the read-error box, when the file cannot be opened.
plat::PictureRef openAsPNG(const plat::FolderItem& file, bool mask, double gamma);
// Writes the PNG in place of the file, or creates it, through a temporary
// file and one rename (plat::writeWholeFile: a read-only file, a folder or a
// device is refused, a link is followed); the write-error box when it cannot
// be written; false when nothing was written.
bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma);

// ---- Question boxes. Answers: 1 the action button, 2 the alternate button,
// 0 cancel (or any other way of closing the box).
int32_t queryDialog(const std::string& message, const std::string& explanation, const std::string& action,
                    const std::string& cancel, const std::string& alternate);
// kind 1: the file does not exist; any other: the file is not a story.
int32_t queryDlogNotFound(const plat::FolderItem& file, int32_t kind);
int32_t queryDlogSave(const std::string& documentName);
int32_t queryDlogRevert(const std::string& documentName);

// ---- Save dialogs. The framework's save dialog for the request, with the
// extension of its first filter added to a name chosen without it
// ("conte" gives "conte.jux"); when the name chosen or so made is a file
// that exists, the replace question comes first (the dialog itself asks
// none), and Cancel shows the dialog again. A folder,
// device or pipe, chosen or met by the name so made, is refused at once with
// the write-error box and its reason, before any question, and the dialog
// comes back. Nothing when the user cancels the dialog.
std::optional<plat::FolderItem> showSaveDialog(plat::FileDialogRequest request);
// The file with the filter's extension (".jux"), unless its name ends with
// one of the filter's extensions already, in any letter case.
plat::FolderItem withFilterExtension(const plat::FolderItem& file, const plat::FileTypeFilter& filter);

// ---- Picture open dialog: a chosen picture file of any format the platform
// reads (JPEG, GIF, TIFF, PNG, BMP, ...; the old Mac PICT format cannot be
// read here), as a 32-bit picture without mask, turned upright as its
// orientation says, within the platform's size limits; its PNG form is
// started on a worker at once, so that the next save need not encode it.
// Null when the dialog is cancelled; a file that is not a picture, is
// damaged or too large gets the read-error box with that reason, and null.
plat::PictureRef GetPictureDiaBox();
// The dialog's filters: every readable picture first, then one per common
// format that can be read here.
std::vector<plat::FileTypeFilter> pictureFileFilters();

// ---- Help PDFs.
// Whether the application's folder holds a "pdf" folder with something in
// it; set by checkFolderPDF at start-up, read by the Help menu.
extern bool JUXhasFolderPDF;
void checkFolderPDF();
// Opens the help PDF of that name, found beside the application or in its
// "pdf" folder, with the system's default application; otherwise the
// not-found box. Only a plain file name ending in ".pdf" is accepted (no
// folder parts), so a name can never reach outside those two folders.
void openAcrobatPDF(const std::string& fileName);

// ---- File names.
// "T_" + yyyymmddhhmmss of now + the extension ("." put in front when missing).
std::string inventTemporaryFileName(const std::string& extension);
// The same for a given local time as "YYYY-MM-DD HH:MM:SS".
std::string inventTemporaryFileName(const std::string& extension, const std::string& localDateTime);
// The name cut before its last "."; unchanged without "." or when the last
// "." is its first character.
std::string withoutExtension(const std::string& fileName);

}  // namespace fileUtils
