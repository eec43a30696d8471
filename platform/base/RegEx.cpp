#include "platform/base/RegEx.h"

#include <QRegularExpression>
#include <QString>

namespace plat {

struct RegEx::Impl {
    QRegularExpression expression;
    QString text;
    qsizetype next = -1;        // where the next search starts (UTF-16 units); -1: no text
    qsizetype countedUpTo = 0;  // UTF-16 units already converted to bytes
    int64_t bytesUpTo = 0;

    // The byte offset of a position at or after the last one asked for: the
    // text between them is measured once, so a run of matches stays linear.
    int64_t bytesAt(qsizetype pos) {
        if (pos < countedUpTo) {
            countedUpTo = 0;
            bytesUpTo = 0;
        }
        bytesUpTo += text.mid(countedUpTo, pos - countedUpTo).toUtf8().size();
        countedUpTo = pos;
        return bytesUpTo;
    }

    std::optional<RegExMatch> from(qsizetype start) {
        if (start < 0 || start > text.size()) return std::nullopt;
        // The text came from UTF-8 through QString, so it is valid UTF-16:
        // the engine need not check the whole text again at every match,
        // which would make a run of matches quadratic.
        QRegularExpressionMatch m =
            expression.match(text, start, QRegularExpression::NormalMatch,
                             QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!expression.isValid()) throw RegExError(expression.errorString().toStdString());
        if (!m.hasMatch()) {
            next = -1;
            return std::nullopt;
        }
        const qsizetype s = m.capturedStart(0), e = m.capturedEnd(0);
        next = e > s ? e : e + 1;
        RegExMatch r;
        r.startByte = bytesAt(s);
        const QString matched = m.captured(0);
        r.text = matched.toStdString();
        r.lengthBytes = int64_t(r.text.size());
        return r;
    }
};

RegEx::RegEx(const std::string& pattern) : d_(std::make_unique<Impl>()) {
    d_->expression.setPattern(QString::fromStdString(pattern));
    if (!d_->expression.isValid()) throw RegExError(d_->expression.errorString().toStdString());
}

RegEx::~RegEx() = default;

bool RegEx::isValidPattern(const std::string& pattern, std::string* message) {
    QRegularExpression e(QString::fromStdString(pattern));
    if (!e.isValid() && message) *message = e.errorString().toStdString();
    return e.isValid();
}

std::optional<RegExMatch> RegEx::search(const std::string& text) {
    d_->text = QString::fromStdString(text);
    d_->countedUpTo = 0;
    d_->bytesUpTo = 0;
    return d_->from(0);
}

std::optional<RegExMatch> RegEx::searchAgain() { return d_->next < 0 ? std::nullopt : d_->from(d_->next); }

}  // namespace plat
