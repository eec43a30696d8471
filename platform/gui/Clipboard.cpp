/*
 * Moves text, pictures and private data between the program and Qt's clipboard. What the setters
 * are given gathers in one pending QMimeData, which Close hands to the clipboard as a whole; the
 * destructor calls Close as well. The getters ask the clipboard afresh at each call and never look
 * at the pending data, so a handle does not read back what it set until it is closed.
 */
#include "platform/gui/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <memory>

#include "platform/gfx/PaintSurface_p.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureReading_p.h"

namespace plat {

struct Clipboard::Impl {
    std::unique_ptr<QMimeData> out;  // what Close publishes; null while nothing was set
    bool closed = false;
    bool read = false;  // the handle asked what the clipboard holds
    QMimeData& pending() {
        if (!out) out = std::make_unique<QMimeData>();
        return *out;
    }
};

namespace {

// The object belongs to the clipboard and may go when the content changes, so callers fetch it
// anew and do not keep it.
const QMimeData* current() {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->mimeData(QClipboard::Clipboard) : nullptr;
}

// Counts bytes, not characters: a type holding "é" in UTF-8 spends two of its four on it.
bool validType(const std::string& type) { return type.size() == 4; }

uint64_t gReads = 0;

}  // namespace

Clipboard::Clipboard() : d_(new Impl) {}

Clipboard::~Clipboard() {
    Close();
    delete d_;
}

void Clipboard::noteRead() const {
    if (d_->read) return;
    d_->read = true;
    ++gReads;
}

uint64_t Clipboard::reads() { return gReads; }

// Lower case makes types that differ only in case share one MIME type: "ABCD" and "abcd" both end
// in "abcd".
std::string Clipboard::mimeTypeOf(const std::string& type) {
    return "application/x-juxzerore-" + QString::fromUtf8(type.data(), qsizetype(type.size())).toLower().toStdString();
}

bool Clipboard::TextAvailable() const {
    const QMimeData* m = current();
    return m && m->hasText();
}

std::string Clipboard::Text() const {
    noteRead();
    const QMimeData* m = current();
    if (!m || !m->hasText()) return {};
    return m->text().toStdString();
}

void Clipboard::setText(const std::string& utf8) {
    d_->pending().setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

namespace {

// The image type another program offers, PNG first; empty when none.
QString offeredImageType(const QMimeData& m) {
    const QStringList formats = m.formats();
    if (formats.contains(QStringLiteral("image/png"))) return QStringLiteral("image/png");
    for (const QString& f : formats)
        if (f.startsWith(QStringLiteral("image/"))) return f;
    return {};
}

}  // namespace

bool Clipboard::PictureAvailable() const {
    const QMimeData* m = current();
    return m && (m->hasImage() || !offeredImageType(*m).isEmpty());
}

PictureRead Clipboard::Picture() const {
    noteRead();
    const QMimeData* m = current();
    if (!m) return {};
    // Another program's picture comes as the bytes of a file: read as a
    // picture file is (its orientation, the limits, a damaged one named so).
    if (const QString type = offeredImageType(*m); !type.isEmpty()) {
        // An offer whose data comes back empty falls through to the image Qt itself can supply
        // below.
        const QByteArray bytes = m->data(type);
        if (!bytes.isEmpty())
            return detail::readPictureBytes(bytes, type == QStringLiteral("image/svg+xml") ? QByteArray("svg") : QByteArray());
    }
    if (!m->hasImage()) return {};
    QImage img = qvariant_cast<QImage>(m->imageData());
    if (img.isNull()) return PictureRead::refused(PictureRefusal::Damaged);
    PictureRef p = pictureFromImage(img);
    if (!p) return PictureRead::refused(PictureRefusal::TooLarge);
    return {std::move(p), PictureRefusal::None, false};
}

void Clipboard::setPicture(const PictureRef& picture) {
    if (!picture) return;
    // Shared with the picture until either changes.
    const QImage& img = *static_cast<const QImage*>(picture->nativeImage());
    d_->pending().setImageData(img);
}

bool Clipboard::AddRawData(const std::string& data, const std::string& type) {
    if (!validType(type)) return false;
    // Text, a picture and several private types can wait side by side in the same object; setting
    // one type again replaces its data.
    d_->pending().setData(QString::fromStdString(mimeTypeOf(type)),
                          QByteArray(data.data(), qsizetype(data.size())));
    return true;
}

bool Clipboard::RawDataAvailable(const std::string& type) const {
    const QMimeData* m = current();
    return validType(type) && m && m->hasFormat(QString::fromStdString(mimeTypeOf(type)));
}

std::string Clipboard::RawData(const std::string& type) const {
    noteRead();
    // This check also ensures that current() is not null on the next line.
    if (!RawDataAvailable(type)) return {};
    QByteArray b = current()->data(QString::fromStdString(mimeTypeOf(type)));
    return std::string(b.constData(), size_t(b.size()));
}

void Clipboard::Close() {
    if (d_->closed) return;
    // Set before anything else, so that the destructor's call after an explicit Close publishes
    // nothing.
    d_->closed = true;
    if (!d_->out) return;
    QClipboard* c = QGuiApplication::clipboard();
    if (c) c->setMimeData(d_->out.release(), QClipboard::Clipboard);  // the clipboard takes it
    // Frees the data when there was no clipboard to take it; after release it is already null.
    d_->out.reset();
}

uint64_t Clipboard::changes() {
    static uint64_t count = 0;
    static bool watched = false;
    // Connects once, at the first call that finds a clipboard; until then the count stays 0.
    if (!watched)
        if (QClipboard* c = QGuiApplication::clipboard()) {
            QObject::connect(c, &QClipboard::dataChanged, c, [] { ++count; });
            watched = true;
        }
    return count;
}

}  // namespace plat
