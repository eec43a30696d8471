#pragma once
// The whole numbers of a stored list, in order: a vector of int32_t whose
// first few numbers lie inside the object itself. Most stored lists are
// short (a view's flags, a few identifiers), and a story file holds tens of
// thousands of them: inside the list they cost no block of the general
// allocator of their own, and a list read from a file is one block of the
// value pool, not two blocks in two places.
//
// It offers the part of std::vector's interface that lists are used through
// (iterators are plain pointers, invalidated as a vector's are), compares
// equal to a vector of the same numbers and converts to one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

class ddNumbers {
public:
    using value_type = int32_t;
    using size_type = size_t;
    using iterator = int32_t*;
    using const_iterator = const int32_t*;
    using reference = int32_t&;
    using const_reference = const int32_t&;

    // The numbers kept inside the object; a longer list moves to a block of its own.
    static constexpr uint32_t kInside = 6;

    ddNumbers() noexcept : in_{} {}
    ddNumbers(std::initializer_list<int32_t> numbers) : ddNumbers() { assign(numbers.begin(), numbers.end()); }
    explicit ddNumbers(const std::vector<int32_t>& numbers) : ddNumbers() {
        assign(numbers.data(), numbers.data() + numbers.size());
    }
    ddNumbers(const ddNumbers& other) : ddNumbers() { assign(other.begin(), other.end()); }
    ddNumbers(ddNumbers&& other) noexcept : ddNumbers() { take(other); }
    ~ddNumbers() { release(); }

    ddNumbers& operator=(const ddNumbers& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    ddNumbers& operator=(ddNumbers&& other) noexcept {
        if (this != &other) {
            release();
            size_ = 0;
            cap_ = kInside;
            take(other);
        }
        return *this;
    }
    ddNumbers& operator=(std::initializer_list<int32_t> numbers) {
        assign(numbers.begin(), numbers.end());
        return *this;
    }
    ddNumbers& operator=(const std::vector<int32_t>& numbers) {
        assign(numbers.data(), numbers.data() + numbers.size());
        return *this;
    }
    operator std::vector<int32_t>() const { return std::vector<int32_t>(begin(), end()); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return cap_; }
    int32_t* data() { return inside() ? in_ : out_; }
    const int32_t* data() const { return inside() ? in_ : out_; }
    int32_t* begin() { return data(); }
    int32_t* end() { return data() + size_; }
    const int32_t* begin() const { return data(); }
    const int32_t* end() const { return data() + size_; }
    int32_t& operator[](size_t i) { return data()[i]; }
    const int32_t& operator[](size_t i) const { return data()[i]; }
    int32_t& front() { return data()[0]; }
    int32_t& back() { return data()[size_ - 1]; }
    const int32_t& front() const { return data()[0]; }
    const int32_t& back() const { return data()[size_ - 1]; }

    void clear() { size_ = 0; }
    void reserve(size_t n) {
        if (n > cap_) grow(n);
    }
    void push_back(int32_t n) {
        if (size_ == cap_) grow(size_t(size_) + 1);
        data()[size_++] = n;
    }
    void pop_back() { --size_; }
    void resize(size_t n, int32_t value = 0) {
        reserve(n);
        if (n > size_) std::fill(data() + size_, data() + n, value);
        size_ = uint32_t(n);
    }
    void assign(size_t n, int32_t value) {
        clear();
        resize(n, value);
    }
    void assign(const int32_t* first, const int32_t* last) {
        const size_t n = size_t(last - first);
        clear();
        reserve(n);
        if (n) std::memmove(data(), first, n * sizeof(int32_t));
        size_ = uint32_t(n);
    }
    // Before pos; returns where the number now is.
    int32_t* insert(const int32_t* pos, int32_t n) {
        const size_t at = size_t(pos - begin());
        if (size_ == cap_) grow(size_t(size_) + 1);
        int32_t* p = data();
        std::memmove(p + at + 1, p + at, (size_ - at) * sizeof(int32_t));
        p[at] = n;
        ++size_;
        return p + at;
    }
    // Returns where the number after it now is.
    int32_t* erase(const int32_t* pos) { return erase(pos, pos + 1); }
    int32_t* erase(const int32_t* first, const int32_t* last) {
        int32_t* p = data();
        const size_t at = size_t(first - p), n = size_t(last - first);
        std::memmove(p + at, p + at + n, (size_ - at - n) * sizeof(int32_t));
        size_ -= uint32_t(n);
        return p + at;
    }

    friend bool operator==(const ddNumbers& a, const ddNumbers& b) { return same(a, b.begin(), b.size()); }
    friend bool operator==(const ddNumbers& a, const std::vector<int32_t>& b) { return same(a, b.data(), b.size()); }
    friend bool operator==(const std::vector<int32_t>& b, const ddNumbers& a) { return same(a, b.data(), b.size()); }

private:
    bool inside() const { return cap_ == kInside; }
    static bool same(const ddNumbers& a, const int32_t* b, size_t n) {
        return a.size() == n && (n == 0 || std::memcmp(a.data(), b, n * sizeof(int32_t)) == 0);
    }
    // Room for at least n numbers in a block of its own (a list outgrows its
    // inside room at most once): doubled, as a vector grows.
    void grow(size_t n) {
        if (n > size_t(UINT32_MAX)) throw std::bad_array_new_length();
        const size_t room = std::max<size_t>(n, std::min<size_t>(size_t(cap_) * 2, UINT32_MAX));
        auto* block = static_cast<int32_t*>(::operator new(room * sizeof(int32_t)));
        if (size_) std::memcpy(block, data(), size_ * sizeof(int32_t));
        release();
        out_ = block;
        cap_ = uint32_t(room);
    }
    void release() noexcept {
        if (!inside()) ::operator delete(out_);
    }
    // Takes other's numbers; other is left empty (this one holds none of its own).
    void take(ddNumbers& other) noexcept {
        size_ = other.size_;
        cap_ = other.cap_;
        if (other.inside())
            std::memcpy(in_, other.in_, sizeof(in_));
        else
            out_ = other.out_;
        other.size_ = 0;
        other.cap_ = kInside;
    }

    uint32_t size_ = 0;
    uint32_t cap_ = kInside;  // kInside while the numbers lie inside, else the block's room
    union {
        int32_t in_[kInside];
        int32_t* out_;
    };
};
static_assert(sizeof(ddNumbers) == 32);
