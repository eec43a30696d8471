/*
 * Formats the local time with strftime; a four-digit year gives 19 characters plus the terminator.
 */
#include "platform/DateTime.h"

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
}  // namespace plat
