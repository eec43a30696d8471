#pragma once
// Regular expressions over the platform's engine (Perl-compatible syntax):
// the first match from the start of a text, then each next match from the
// end of the previous one, with the match's start as a byte offset into the
// text as given (UTF-8). A pattern the engine refuses raises RegExError with
// the engine's message; so does a search that fails.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace plat {

class RegExError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RegExMatch {
    int64_t startByte = 0;   // where the whole match begins, in bytes
    int64_t lengthBytes = 0;
    std::string text;        // the matched text
};

class RegEx {
public:
    // Raises RegExError for a pattern the engine refuses.
    explicit RegEx(const std::string& pattern);
    ~RegEx();
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    // Whether the engine accepts the pattern, and its message when it does not.
    static bool isValidPattern(const std::string& pattern, std::string* message = nullptr);

    // The first match in the text, none when there is none.
    std::optional<RegExMatch> search(const std::string& text);
    // The next match in the same text, from the end of the previous one (an
    // empty match moves on by one character); none when there is no more.
    std::optional<RegExMatch> searchAgain();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
