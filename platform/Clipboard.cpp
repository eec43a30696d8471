/*
 * Reads go straight to the system clipboard, while writes gather in a QMimeData of this object's
 * own until Close publishes them in one go. Text, a picture and raw data set on one object
 * therefore arrive together, as forms of the same content. What was set here can't be read back
 * before Close. The destructor calls Close too.
 */
#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <memory>

#include "platform/PaintSurface_p.h"
#include "platform/Picture.h"

namespace plat {

struct Clipboard::Impl {
    std::unique_ptr<QMimeData> out;  // what Close publishes; null while nothing was set
    bool closed = false;
    QMimeData& pending() {
        if (!out) out = std::make_unique<QMimeData>();
        return *out;
    }
};

namespace {

// Null without an application clipboard. The data belongs to the clipboard, so callers use it at
// once and don't keep the pointer.
const QMimeData* current() {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->mimeData(QClipboard::Clipboard) : nullptr;
}

// Counts bytes, not characters: four letters of which one takes two bytes in UTF-8 make 5 and are
// refused.
bool validType(const std::string& type) { return type.size() == 4; }

}  // namespace

Clipboard::Clipboard() : d_(new Impl) {}

Clipboard::~Clipboard() {
    Close();
    delete d_;
}

// Case is lost here: "TEXT" and "Text" share one format ending in "text".
std::string Clipboard::mimeTypeOf(const std::string& type) {
    return "application/x-juxzerore-" + QString::fromUtf8(type.data(), qsizetype(type.size())).toLower().toStdString();
}

bool Clipboard::TextAvailable() const {
    const QMimeData* m = current();
    return m && m->hasText();
}

std::string Clipboard::Text() const {
    const QMimeData* m = current();
    if (!m || !m->hasText()) return {};
    return m->text().toStdString();
}

void Clipboard::setText(const std::string& utf8) {
    d_->pending().setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

bool Clipboard::PictureAvailable() const {
    const QMimeData* m = current();
    return m && m->hasImage();
}

PictureRef Clipboard::Picture() const {
    const QMimeData* m = current();
    if (!m || !m->hasImage()) return nullptr;
    QImage img = qvariant_cast<QImage>(m->imageData());
    if (img.isNull()) return nullptr;
    return pictureFromImage(img);
}

void Clipboard::setPicture(const PictureRef& picture) {
    if (!picture) return;
    const QImage& img = *static_cast<const QImage*>(picture->nativeImage());
    d_->pending().setImageData(img.copy());
}

bool Clipboard::AddRawData(const std::string& data, const std::string& type) {
    if (!validType(type)) return false;
    d_->pending().setData(QString::fromStdString(mimeTypeOf(type)),
                          QByteArray(data.data(), qsizetype(data.size())));
    return true;
}

bool Clipboard::RawDataAvailable(const std::string& type) const {
    const QMimeData* m = current();
    return validType(type) && m && m->hasFormat(QString::fromStdString(mimeTypeOf(type)));
}

std::string Clipboard::RawData(const std::string& type) const {
    // This check also ensures that current() is not null on the next line.
    if (!RawDataAvailable(type)) return {};
    QByteArray b = current()->data(QString::fromStdString(mimeTypeOf(type)));
    return std::string(b.constData(), size_t(b.size()));
}

void Clipboard::Close() {
    // Publishes once: the destructor's call ends here after an explicit Close, and what is set
    // after Close stays unpublished.
    if (d_->closed) return;
    d_->closed = true;
    // With nothing set, the clipboard keeps what it holds.
    if (!d_->out) return;
    QClipboard* c = QGuiApplication::clipboard();
    if (c) c->setMimeData(d_->out.release(), QClipboard::Clipboard);  // the clipboard takes it
    d_->out.reset();
}

}  // namespace plat
