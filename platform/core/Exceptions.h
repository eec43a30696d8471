#pragma once
// The framework's run-time errors. An absent object where one is required
// raises NilObjectException everywhere in the program.
#include <stdexcept>
#include <string>

namespace plat {

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& what) : std::runtime_error(what) {}
};

class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& what = "NilObjectException")
        : RuntimeException(what) {}
};

class OutOfBoundsException : public RuntimeException {
public:
    explicit OutOfBoundsException(const std::string& what = "OutOfBoundsException")
        : RuntimeException(what) {}
};

class IOException : public RuntimeException {
public:
    explicit IOException(const std::string& what, int code = 0)
        : RuntimeException(what), errorCode(code) {}
    int errorCode;
};

// Throws NilObjectException when p is null; returns p so it can wrap an expression.
template <class P>
inline const P& require(const P& p, const char* what = "NilObjectException") {
    if (!p) throw NilObjectException(what);
    return p;
}

}  // namespace plat

using plat::NilObjectException;
