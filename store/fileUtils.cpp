/*
 * Gives the rest of the program its field reading and writing, PNG conversion, question boxes,
 * file dialogs, help PDF opening and file-name building. The field readers test a stored count
 * against the bytes left before they allocate, and throw ddStreamError on damage. The file and
 * dialog functions instead report to the user through fileMessages or a box and return null, false
 * or nothing. Box texts pass through MU and quotedName, so they follow the two hooks, which are
 * read at each call. JUXhasFolderPDF stays false until checkFolderPDF has run.
 */
#include "store/fileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/io/BinaryStream.h"
#include "platform/base/DateTime.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/OpenFile.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "store/fileMessages.h"
#include "text/model/textUtils.h"

namespace fileUtils {

std::function<std::string(const std::string& key)> textHook;
std::function<int()> languageHook;

std::string MU(const std::string& key) { return textHook ? textHook(key) : key; }

int applicationLanguage() { return languageHook ? languageHook() : 0; }

std::string quotedName(const std::string& name) {
    if (applicationLanguage() == 1) return "\xC2\xAB\xC2\xA0" + name + "\xC2\xA0\xC2\xBB";
    return "\xE2\x80\x9C" + name + "\xE2\x80\x9D";
}

// ---- Field codecs

namespace {

// Called before memory is taken for a count read from the stream, so a damaged count ends in an
// error rather than a huge allocation.
void need(ddStream& stream, int64_t bytes, const char* what) {
    if (!stream.hasBytes(bytes))
        throw ddStreamError(std::string("damaged data: ") + what + " of " + plat::Str(bytes) + " bytes, only " +
                            plat::Str(stream.bytesLeft()) + " left");
}

// Eight bytes at a time: a store writes hundreds of thousands of texts.
bool isAscii(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        // A byte outside ASCII has its top bit set, and the mask tests that bit in eight bytes at
        // once. The byte order of the machine does not matter, and memcpy allows any alignment.
        if (w & 0x8080808080808080ull) return false;
    }
    // Takes the last zero to seven bytes, which do not fill a word.
    for (; i < n; ++i)
        if ((unsigned char)p[i] >= 0x80) return false;
    return true;
}

}  // namespace

std::string readUTF8(ddStream& stream) {
    int32_t n = stream.readInt32();
    // Must come before the conversion to size_t, where -1 would become an enormous length.
    if (n < 0) throw ddStreamError("damaged data: a text of negative length " + plat::Str(int64_t(n)));
    need(stream, n, "a text");
    std::string out(size_t(n), '\0');
    if (n > 0) stream.readBytes(out.data(), size_t(n));
    return out;
}

void readUTF8(ddStream& stream, ddText& into) {
    int32_t n = stream.readInt32();
    if (n < 0) throw ddStreamError("damaged data: a text of negative length " + plat::Str(int64_t(n)));
    need(stream, n, "a text");
    // Filled apart and moved in at the end, so that a read that throws leaves the caller's text as
    // it was.
    ddText out;
    out.resize(size_t(n));
    if (n > 0) stream.readBytes(out.data(), size_t(n));
    into = std::move(out);
}

namespace {

// Plain ASCII is UTF-8 already and is written as it is (no copy); anything
// else goes through the check.
void writeUTF8Bytes(ddStream& stream, std::string_view text) {
    auto put = [&stream](std::string_view utf8) {
        // The count is in bytes of the text actually written, after any conversion, not in
        // characters: "é" in UTF-8 counts 2.
        stream.writeInt32(int32_t(utf8.size()));
        if (!utf8.empty()) stream.writeBytes(utf8.data(), utf8.size());
    };
    if (isAscii(text))
        put(text);
    else
        put(textUtils::asUTF8(std::string(text)));
}

}  // namespace

void writeUTF8(ddStream& stream, const std::string& text) { writeUTF8Bytes(stream, text); }

void writeUTF8(ddStream& stream, const ddText& text) { writeUTF8Bytes(stream, text.view()); }

plat::Color readColor(ddStream& stream) {
    need(stream, 3, "a colour");
    uint8_t b[3];
    stream.readBytes(b, 3);
    return plat::Color(b[0], b[1], b[2]);
}

void writeColor(ddStream& stream, const plat::Color& colour) {
    uint8_t b[3] = {colour.r, colour.g, colour.b};
    stream.writeBytes(b, 3);
}

void readIntegerArray(ddStream& stream, std::vector<int32_t>& list, int32_t width) {
    // Held in 64 bits so that the product with the width below cannot overflow: 2147483647
    // elements of 4 bytes would not fit in 32.
    int64_t m = std::max<int32_t>(stream.readInt32(), 0);
    bool known = width == 1 || width == 2 || width == 4;
    // For an unknown width one byte per element is still required to be left, though none is read.
    // This keeps the list of zeros no longer than the data that announces it.
    need(stream, m * (known ? width : 1), "a list");
    list.assign(size_t(m), 0);
    if (!known) return;
    for (int64_t i = 0; i < m; ++i) {
        uint8_t b[4] = {0, 0, 0, 0};
        stream.readBytes(b, size_t(width));
        // One-byte elements are unsigned and two-byte elements signed: the byte FF gives 255, the
        // bytes FF FE give -2.
        if (width == 1)
            list[size_t(i)] = b[0];
        else if (width == 2)
            list[size_t(i)] = int16_t(uint16_t((b[0] << 8) | b[1]));
        else
            list[size_t(i)] =
                int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
    }
}

// Only the low bytes of a value are kept, with no range check. At width 1, 300 is written as 44
// and -1 comes back from readIntegerArray as 255; at width 2, values from -32768 to 32767 come
// back unchanged. For an unknown width the count stands alone.
void writeIntegerArray(ddStream& stream, const std::vector<int32_t>& list, int32_t width) {
    stream.writeInt32(int32_t(list.size()));
    if (width != 1 && width != 2 && width != 4) return;
    for (int32_t v : list) {
        uint32_t u = uint32_t(v);
        if (width == 1) {
            uint8_t b = uint8_t(u);
            stream.writeBytes(&b, 1);
        } else if (width == 2) {
            uint8_t b[2] = {uint8_t(u >> 8), uint8_t(u)};
            stream.writeBytes(b, 2);
        } else {
            stream.writeInt32(v);
        }
    }
}

void copyIntegerArray(std::vector<int32_t>& destination, const std::vector<int32_t>& source) {
    destination = source;
}

// ---- PNG

float pngGamma(double gamma) { return gamma < -1 ? 0.0f : float(gamma); }

plat::PictureRef strpng2picture(const std::string& png, bool mask, double gamma) {
    (void)pngGamma(gamma);
    plat::PictureRef p = plat::Picture::decodePNG(std::vector<uint8_t>(png.begin(), png.end())).picture;
    // The copy is made only when there is a mask to drop; otherwise the decoded picture itself is
    // returned.
    if (p && !mask && p->hasMask()) return mathAndGraphics::duplicatePictureNoMask(p);
    return p;
}

std::string picture2strpng(const plat::PictureRef& picture, double gamma) {
    (void)pngGamma(gamma);
    std::vector<uint8_t> bytes;
    if (picture) bytes = picture->encodePNG();
    // A null picture and a failed encoding both arrive here with no bytes, and the caller sees the
    // same empty string for either.
    if (bytes.empty()) trace::put("<error> picture2string (PNGu.getData)");
    return std::string(bytes.begin(), bytes.end());
}

plat::PictureRef openAsPNG(const plat::FolderItem& file, bool mask, double gamma) {
    plat::FolderItem f = file;
    auto s = plat::FileBinaryStream::openRead(f);
    if (!s) {
        fileMessages::readError(f);
        return nullptr;
    }
    std::string data = s->Read(s->Length());
    s->Close();
    // A file is read as every picture file is: turned as its orientation says.
    (void)pngGamma(gamma);
    // The eight bytes are the PNG signature. A file of another format, or one shorter than that,
    // returns null without a box; only a file that cannot be opened gets one.
    if (data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return nullptr;
    plat::PictureRef p = plat::Picture::decodeImage(std::vector<uint8_t>(data.begin(), data.end())).picture;
    if (p && !mask && p->hasMask()) return mathAndGraphics::duplicatePictureNoMask(p);
    return p;
}

bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma) {
    plat::FolderItem f = file;
    std::string png = picture2strpng(picture, gamma);
    // Stops before the file is touched, so a picture that cannot be encoded leaves an existing
    // file as it was. No box is shown in this case, only the trace line of picture2strpng.
    if (png.empty()) return false;
    const std::string failure = plat::writeWholeFile(f, png);
    if (!failure.empty()) {
        trace::put("fileUtils.saveAsPNG: not written (" + failure + "): " + f.NativePath());
        fileMessages::writeError(f);
        return false;
    }
    return true;
}

// ---- Question boxes

int32_t queryDialog(const std::string& message, const std::string& explanation, const std::string& action,
                    const std::string& cancel, const std::string& alternate) {
    plat::MessageBoxRequest r;
    r.icon = plat::MessageBoxIcon::Caution;
    r.text = message;
    r.explanation = explanation;
    r.buttons.push_back(action.empty() ? " OK " : action);
    // The places of the optional buttons depend on which are given. With all three, the action is
    // 0, the alternate 1 and cancel 2; without an alternate, cancel is 1. A place of -1 means that
    // the button is absent.
    int alternateAt = -1, cancelAt = -1;
    if (!alternate.empty()) {
        alternateAt = int(r.buttons.size());
        r.buttons.push_back(alternate);
    }
    if (!cancel.empty()) {
        cancelAt = int(r.buttons.size());
        r.buttons.push_back(cancel);
    }
    r.defaultButton = 0;
    r.cancelButton = cancelAt;
    int chosen = plat::ShowMessageBox(r);
    if (chosen == 0) return 1;
    // The test for a non-negative choice matters when there is no alternate button: alternateAt is
    // then -1, and a negative result from the box would otherwise count as answer 2.
    if (chosen >= 0 && chosen == alternateAt) return 2;
    return 0;
}

int32_t queryDlogNotFound(const plat::FolderItem& file, int32_t kind) {
    std::string message = quotedName(file.Name()) + MU(kind == 1 ? "dlogNotFound" : "dlogNotJUXDoc");
    if (kind != 1) message += ".";
    // With empty cancel and alternate texts the box has one button, so the answer carries no
    // choice.
    return queryDialog(message, file.NativePath(), " OK ", "", "");
}

int32_t queryDlogSave(const std::string& documentName) {
    // The argument order fixes the answers: bSave gives 1, bClose gives 2 and bCancel gives 0. A
    // caller must take 0 as "keep the document open", not as "do not save".
    return queryDialog(quotedName(documentName) + MU("MESSshouldSave"), MU("closeDocNoSave"), MU("bSave"),
                       MU("bCancel"), MU("bClose"));
}

int32_t queryDlogRevert(const std::string& documentName) {
    return queryDialog(quotedName(documentName) + MU("revert1"), "", MU("bRevert"), MU("bCancel"), "");
}

// ---- Save dialogs

plat::FolderItem withFilterExtension(const plat::FolderItem& file, const plat::FileTypeFilter& filter) {
    // Without an extension to add or a name to add it to, the file is returned unchanged; the last
    // line relies on the filter having at least one extension.
    if (filter.extensions.empty() || file.Name().empty()) return file;
    auto lower = [](std::string t) {
        // The cast is needed because tolower is undefined for negative values, which the bytes of
        // an accented UTF-8 letter are where char is signed.
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string name = lower(file.Name());
    for (const std::string& ext : filter.extensions) {
        const std::string tail = "." + lower(ext);
        // The name must be longer than the ending, so a file called just ".jux" does not count as
        // having the extension. With the filter "jux", "Story.JUX" is kept as it is.
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return file;
    }
    // The extension is added to the whole name and replaces nothing: "notes.txt" becomes
    // "notes.txt.jux".
    return file.Parent().Child(file.Name() + "." + filter.extensions.front());
}

std::optional<plat::FolderItem> showSaveDialog(plat::FileDialogRequest request) {
    request.save = true;
    // The loop ends in three ways: the dialog is cancelled, the name is free, or the user agrees
    // to replace the file. A refused target or a declined replacement opens the dialog again with
    // the last name and folder filled in.
    for (;;) {
        std::optional<plat::FolderItem> chosen = plat::ShowFileDialog(request);
        if (!chosen) return chosen;
        // A folder, a device or a pipe chosen is no name to complete (it
        // would make a stray file beside /dev/null).
        const bool chosenIsFile = !chosen->Exists() || chosen->isRegularFile();
        // From here on the tests use the completed name, since adding the extension can turn a
        // free name into one that exists: "conte" may be free while "conte.jux" is not.
        const plat::FolderItem named =
            chosenIsFile && !request.filters.empty() ? withFilterExtension(*chosen, request.filters.front()) : *chosen;
        // What can never be saved over is refused at once, with its reason,
        // before any question about replacing it; the dialog comes back: no
        // file (a folder, a device, a pipe), a link another user planted in
        // a shared folder, another user's story in a shared sticky folder.
        if (const plat::SaveTarget target = plat::checkSaveTarget(named);
            target.notRegular || target.foreignLink || target.othersInSharedFolder) {
            fileMessages::writeError(named, fileMessages::reasonOf(target));
            // Goes back to the name as the user chose it, without the added extension, since the
            // refusal may concern only the completed name.
            request.defaultName = chosen->Name();
            request.initialFolder = chosen->Parent().NativePath();
            continue;
        }
        // The dialog asks nothing (plat::ShowFileDialog): this question is
        // the only one about a name that exists.
        if (!named.Exists()) return named;
        // Cancel is the default: Return alone replaces no story.
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = quotedName(named.Name()) + MU("fileExistsReplace");
        ask.explanation = named.Parent().NativePath();
        ask.buttons = {MU("bReplace"), MU("bCancel")};
        ask.defaultButton = 1;
        ask.cancelButton = 1;
        // Button 0 is Replace. Closing the box in another way falls through to the dialog, so
        // nothing but that button lets an existing file be returned.
        if (plat::ShowMessageBox(ask) == 0) return named;
        request.defaultName = named.Name();
        request.initialFolder = named.Parent().NativePath();
    }
}

std::vector<plat::FileTypeFilter> pictureFileFilters() {
    const std::vector<std::string> readable = plat::readablePictureExtensions();
    // The comparison is exact, letter case included, so it is asked with the lower-case forms; the
    // capital forms are added by hand below.
    auto canRead = [&](const std::string& ext) {
        return std::find(readable.begin(), readable.end(), ext) != readable.end();
    };
    struct Format {
        const char* name;
        std::vector<std::string> extensions;
    };
    // A phone names its photos in capitals.
    const Format common[] = {{"JPEG", {"jpg", "jpeg"}}, {"HEIC", {"heic", "heif", "HEIC", "HEIF"}},
                             {"GIF", {"gif"}},          {"TIFF", {"tif", "tiff"}},
                             {"PNG", {"png"}},          {"BMP", {"bmp"}}};
    std::vector<plat::FileTypeFilter> out;
    plat::FileTypeFilter all{"", readable};
    if (canRead("heic")) all.extensions.insert(all.extensions.end(), {"HEIC", "HEIF"});
    std::vector<plat::FileTypeFilter> each;
    for (const Format& f : common) {
        // The first extension listed decides for the whole format, so it should be the one the
        // platform's reader reports.
        if (!canRead(f.extensions.front())) continue;
        // Builds the label of the combined filter from the formats that can be read, such as
        // "JPEG, GIF, PNG" when only those three are available.
        all.name += (all.name.empty() ? "" : ", ") + std::string(f.name);
        each.push_back({f.name, f.extensions});
    }
    if (all.name.empty()) all.name = "Pictures";
    out.push_back(all);
    out.insert(out.end(), each.begin(), each.end());
    return out;
}

plat::PictureRef GetPictureDiaBox() {
    plat::FileDialogRequest r;
    r.filters = pictureFileFilters();
    auto chosen = plat::ShowFileDialog(r);
    if (!chosen) return nullptr;
    // The platform's reader turns a photo upright and refuses pictures past
    // its size limits before it decodes them; the copy is 32 bits without
    // mask, drawn over white (an opaque picture is shared, not copied).
    const plat::PictureRead read = plat::OpenPictureFile(*chosen);
    // A null picture here has two causes: the read was refused, or the read went well and the copy
    // could not be made. The message below tells them apart by testing read again.
    plat::PictureRef picture = read ? mathAndGraphics::duplicatePicture(read.picture) : nullptr;
    if (!picture) {
        trace::put("fileUtils.GetPictureDiaBox: not a readable picture: " + chosen->NativePath());
        // A pipe or a device is refused unread, for what it is.
        const bool aFile = chosen->isRegularFile() || !chosen->Exists();
        // When the read itself succeeded but the copy failed, the reason given is TooLarge. A path
        // that no longer exists also counts as a file here, so it gets the reader's own reason
        // rather than the "not a file" text.
        fileMessages::readError(*chosen, aFile ? fileMessages::pictureReason(read ? plat::PictureRefusal::TooLarge : read.refusal)
                                               : fileMessages::reason("fileWhyNotAFile", chosen->isFolder() ? EISDIR : EINVAL));
        return nullptr;
    }
    if (read.madeSmaller) fileMessages::pictureMadeSmaller(*chosen);
    // Its stored form is made meanwhile, so that the next save need not wait.
    picture->prepareEncoding();
    return picture;
}

// ---- Help PDFs

bool JUXhasFolderPDF = false;
void checkFolderPDF() {
    // Cleared first, so that a second call after the folder was removed or emptied does not keep
    // the old answer.
    JUXhasFolderPDF = false;
    plat::FolderItem pdf = plat::FolderItem::applicationFolder().Child("pdf");
    if (!pdf.Exists() || !pdf.isFolder()) return;
    std::error_code ec;
    std::filesystem::directory_iterator it(pdf.path(), ec);
    // A fresh iterator equal to the end one means an empty folder. The error code form does not
    // throw when the folder cannot be opened; that case counts as having no PDFs.
    JUXhasFolderPDF = !ec && it != std::filesystem::directory_iterator();
}

namespace {

bool isPlainPdfName(const std::string& name) {
    // Both kinds of slash are refused on every platform, so the name stays a single path component
    // when it is joined to a folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return false;
    // The system's file calls stop at a zero byte, so a name holding one would stand for another
    // file than the one tested here. Five characters are the least that leave something before
    // ".pdf".
    if (name.find('\0') != std::string::npos || name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = char(std::tolower((unsigned char)c));
    return ext == ".pdf";
}


// The regular file of that name in the folder: the exact name first, then
// one that differs only in letter case (the first in name order when there
// are several). Null when there is none.
std::optional<plat::FolderItem> pdfIn(const plat::FolderItem& folder, const std::string& fileName) {
    if (!folder.Exists() || !folder.isFolder()) return std::nullopt;
    plat::FolderItem exact = folder.Child(fileName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(exact.path(), ec)) return exact;
    const std::string wanted = plat::CaseFold(fileName);
    std::vector<std::string> matches;
    // The error code forms are used for opening and stepping, so an unreadable folder ends the
    // search quietly, with the matches found so far.
    for (std::filesystem::directory_iterator it(folder.path(), ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one entry whose kind cannot be read is skipped without
        // ending the loop.
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        const std::string name = it->path().filename().string();
        if (plat::CaseFold(name) == wanted) matches.push_back(name);
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the choice the same on each run. Between
    // "HELP.pdf" and "Help.pdf" the first wins, since capitals sort before small letters.
    std::sort(matches.begin(), matches.end());
    return folder.Child(matches.front());
}

}  // namespace

void openAcrobatPDF(const std::string& fileName) {
    if (isPlainPdfName(fileName)) {
        plat::FolderItem app = plat::FolderItem::applicationFolder();
        std::optional<plat::FolderItem> found = pdfIn(app, fileName);
        // The "pdf" folder is searched only when the application's own folder has no match, so a
        // file beside the application hides one of the same name there.
        if (!found) found = pdfIn(app.Child("pdf"), fileName);
        if (found) {
            trace::put(std::string("fileUtils.openAcrobatPDF: ") + plat::kDesktopOpener + " " + found->NativePath());
            // Said when the desktop has no opener, or its opener finds no
            // application for a PDF: the box names the file, which the user
            // may open by other means.
            const std::string path = found->NativePath();
            // Holds its own copy of the path, so it stays valid if the opener calls it after this
            // function has returned.
            auto tell = [path] {
                trace::put("<error> fileUtils.openAcrobatPDF: the desktop could not open " + path);
                plat::MsgBox(MU("pdfCannotOpen") + "\n[" + path + "]");
            };
            // A false result means that the opening failed at once, and the message is then shown
            // from here.
            if (!plat::openWithDefaultApplication(*found, tell)) tell();
            return;
        }
    } else {
        trace::put("fileUtils.openAcrobatPDF: refused the name [" + fileName + "]");
    }
    // Reached both for a refused name and for one found in neither folder; the user sees the same
    // box, and the trace tells the two apart.
    plat::MsgBox(MU("docNotFound") + "\n[" + fileName + "]");
}

// ---- File names

std::string inventTemporaryFileName(const std::string& extension) {
    return inventTemporaryFileName(extension, plat::SQLDateTimeNow());
}

std::string inventTemporaryFileName(const std::string& extension, const std::string& localDateTime) {
    // "YYYY-MM-DD HH:MM:SS": keep the digits in order; the year is not padded.
    std::string digits;
    for (char c : localDateTime)
        if (c >= '0' && c <= '9') digits += c;
    // The last ten digits are month, day, hour, minute and second; what stands before them is the
    // year, whatever its length. "2024-03-05 09:07:02" splits into "2024" and "0305090702" and,
    // with "png", gives "T_20240305090702.png".
    std::string year = digits.size() > 10 ? digits.substr(0, digits.size() - 10) : std::string();
    std::string rest = digits.size() > 10 ? digits.substr(digits.size() - 10) : digits;
    size_t firstNonZero = year.find_first_not_of('0');
    // Leading zeros go, so "0987" becomes "987"; a year of zeros only, or none at all, becomes
    // "0".
    year = firstNonZero == std::string::npos ? "0" : year.substr(firstNonZero);
    std::string ext = extension;
    if (ext.empty() || ext[0] != '.') ext = "." + ext;
    return "T_" + year + rest + ext;
}

std::string withoutExtension(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    // ".profile" stays whole, since cutting it would leave an empty name; "a.b.txt" gives "a.b".
    if (dot == std::string::npos || dot == 0) return fileName;
    return fileName.substr(0, dot);
}

}  // namespace fileUtils
