/*
 * Reads the local clock for a timestamp and for today's date, and writes a date out in long
 * English or French form.
 */
#include "platform/base/DateTime.h"

#include <QDate>
#include <QLocale>

#include <ctime>

namespace plat {
std::string SQLDateTimeNow() {
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tmv);
    return buf;
}

Date Today() {
    QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

std::string LongDate(const Date& date, int32_t language) {
    QDate d(date.year, date.month, date.day);
    // QDate rejects days the calendar lacks, so 30 February gives an empty string.
    if (!d.isValid()) return {};
    QLocale locale = language == 0 ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                   : QLocale(QLocale::French, QLocale::France);
    return locale.toString(d, QLocale::LongFormat).toStdString();
}
}  // namespace plat
