#pragma once
// Number conversions shared by the whole program.
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat {

// A double converted to a 32-bit integer: the fraction is dropped toward zero;
// values outside the range saturate and NaN gives 0 (never undefined behaviour).
inline int32_t toInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int64_t toInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2233720368547748e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline double Round(double v) { return std::round(v); }
inline int32_t RoundInt(double v) { return toInt32(std::round(v)); }
inline double Floor(double v) { return std::floor(v); }
inline double Ceil(double v) { return std::ceil(v); }

}  // namespace plat
