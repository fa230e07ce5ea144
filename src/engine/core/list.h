#pragma once

#include <algorithm>
#include <vector>

namespace engine {

[[noreturn]] void throwIndexError(long index, long count);

/// `value % count`, which throws rather than crashes when the count is 0.
inline int checkedRemainder(int value, int count) {
    if (count == 0) throwIndexError(value, 0);
    return count == -1 ? 0 : value % count;
}

/// A vector that counts in ints and throws on an index out of range. As with any vector, walk a copy of it when the
/// loop may change it.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List(Vector items) : Vector(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }

    decltype(auto) operator[](long index) { return Vector::operator[](checked(index)); }
    decltype(auto) operator[](long index) const { return Vector::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }

    /// -1 when it is not there.
    int indexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }

    void insertAt(int index, T item) {
        if (index != count()) checked(index);
        this->insert(this->begin() + index, std::move(item));
    }
    void removeAt(int index) { this->erase(this->begin() + checked(index)); }
    /// Removes the first match, and tells whether there was one.
    bool remove(const T& item) {
        const int index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

private:
    long checked(long index) const {
        if (index < 0 || index >= count()) throwIndexError(index, count());
        return index;
    }
};

}  // namespace engine
