#pragma once
#include <cstdint>
#include <string>

namespace plat {
// The current local date and time as "YYYY-MM-DD HH:MM:SS".
std::string SQLDateTimeNow();

// A calendar day.
struct Date {
    int32_t year = 2000;
    int32_t month = 1;  // 1 to 12
    int32_t day = 1;    // 1 to 31
};
// Today, local time.
Date Today();
// The day in the long form of a language, 0 English ("Thursday, December 17,
// 2026"), anything else French ("jeudi 17 décembre 2026"); "" for a day
// that does not exist.
std::string LongDate(const Date& date, int32_t language);
}  // namespace plat
