#pragma once
// The bytes of a text value (UTF-8), kept in the store's value pool. A story
// read from its file makes tens of thousands of short texts one after the
// other; through the general allocator each text's bytes cost a search on
// making and a page of the heap touched one at a time. In the pool they are
// cut from the stretches the read has made ready, beside the value objects.
//
// It is a string of the standard library in every other way: it reads as a
// std::string_view, converts to a std::string (a copy), is assigned and
// compared with a std::string, a view or a C string.
#include <string>
#include <string_view>

#include "store/ddValuePool.h"

using ddTextBase = std::basic_string<char, std::char_traits<char>, ddPoolAllocator<char>>;

class ddText : public ddTextBase {
public:
    ddText() = default;
    ddText(const ddText&) = default;
    ddText(ddText&&) noexcept = default;
    ddText& operator=(const ddText&) = default;
    ddText& operator=(ddText&&) noexcept = default;
    explicit ddText(const char* s) : ddTextBase(s) {}
    explicit ddText(std::string_view s) : ddTextBase(s.data(), s.size()) {}
    explicit ddText(const std::string& s) : ddTextBase(s.data(), s.size()) {}
    explicit ddText(ddTextBase&& s) noexcept : ddTextBase(std::move(s)) {}
    ddText& operator=(const char* s) {
        assign(s);
        return *this;
    }
    ddText& operator=(std::string_view s) {
        assign(s.data(), s.size());
        return *this;
    }
    ddText& operator=(const std::string& s) {
        assign(s.data(), s.size());
        return *this;
    }

    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }
    std::string_view view() const { return std::string_view(data(), size()); }

    friend bool operator==(const ddText& a, const ddText& b) { return a.view() == b.view(); }
    friend bool operator==(const ddText& a, const std::string& b) { return a.view() == std::string_view(b); }
    friend bool operator==(const ddText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ddText& a, const char* b) { return a.view() == std::string_view(b); }
    // Joined with a std::string or a C string: a std::string (messages, traces).
    friend std::string operator+(std::string a, const ddText& b) { return a.append(b.data(), b.size()); }
    friend std::string operator+(const char* a, const ddText& b) { return std::string(a).append(b.data(), b.size()); }
    friend std::string operator+(const ddText& a, const std::string& b) { return a.str().append(b); }
    friend std::string operator+(const ddText& a, const char* b) { return a.str().append(b); }
};
