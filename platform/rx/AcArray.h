/*
 * Wraps a std::vector behind int indexes, with edits that return the array so that they can be
 * chained. Searches all go through findFrom, so contains, find and remove agree on what counts as
 * equal and on how a start index is read. Negative logical and physical lengths count as zero, but
 * positions given to the edits are used as they come and must be valid. Inserting, removing or
 * growing may invalidate references, iterators and the pointer from asArrayPtr.
 */
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

// The host's dynamic array: index-based, with the grow length the host lets callers tune.
template <typename T> class AcArray {
public:
    AcArray(int physicalLength = 0, int growLength = 8) : growLength_(growLength)
    {
        items_.reserve(static_cast<size_t>(std::max(physicalLength, 0)));
    }
    // Braces pick this constructor for an array of numbers: AcArray<int>{3, 8} holds the items 3
    // and 8, while AcArray<int>(3, 8) is empty with room for three.
    AcArray(std::initializer_list<T> items) : items_(items) {}

    int length() const { return static_cast<int>(items_.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(items_.capacity()); }
    int growLength() const { return growLength_; }
    AcArray& setGrowLength(int growLength)
    {
        growLength_ = growLength;
        return *this;
    }
    bool isEmpty() const { return items_.empty(); }
    // Growing adds value-initialised items, so an int array taken from 2 to 4 ends in two zeros;
    // shrinking drops the tail but keeps the capacity.
    AcArray& setLogicalLength(int n)
    {
        items_.resize(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }
    AcArray& setPhysicalLength(int n)
    {
        items_.reserve(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }

    T& operator[](int i) { return items_[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
    // Checked, unlike operator[]: a negative index becomes a huge size_t, so at(-1) throws
    // std::out_of_range just as an index past the end does.
    T& at(int i) { return items_.at(static_cast<size_t>(i)); }
    const T& at(int i) const { return items_.at(static_cast<size_t>(i)); }
    T& first() { return items_.front(); }
    const T& first() const { return items_.front(); }
    T& last() { return items_.back(); }
    const T& last() const { return items_.back(); }
    const T* asArrayPtr() const { return items_.data(); }
    T* asArrayPtr() { return items_.data(); }

    int append(const T& value)
    {
        items_.push_back(value);
        return length() - 1;
    }
    AcArray& append(const AcArray& other)
    {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return *this;
    }
    AcArray& insertAt(int i, const T& value)
    {
        items_.insert(items_.begin() + i, value);
        return *this;
    }
    AcArray& removeAt(int i)
    {
        items_.erase(items_.begin() + i);
        return *this;
    }
    // Both ends are included, hence the + 1: from 1 to 3 in an array of five removes three items
    // and leaves the first and the last.
    AcArray& removeSubArray(int from, int to)
    {
        items_.erase(items_.begin() + from, items_.begin() + to + 1);
        return *this;
    }
    bool remove(const T& value, int start = 0)
    {
        int i = findFrom(value, start);
        if (i < 0)
            return false;
        removeAt(i);
        return true;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast()
    {
        items_.pop_back();
        return *this;
    }
    AcArray& removeAll()
    {
        items_.clear();
        return *this;
    }
    AcArray& setAll(const T& value)
    {
        std::fill(items_.begin(), items_.end(), value);
        return *this;
    }
    AcArray& reverse()
    {
        std::reverse(items_.begin(), items_.end());
        return *this;
    }
    AcArray& swap(int i, int j)
    {
        std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
        return *this;
    }

    bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
    bool find(const T& value, int& index, int start = 0) const
    {
        index = findFrom(value, start);
        return index >= 0;
    }
    int find(const T& value) const { return findFrom(value, 0); }
    // A negative start searches from 0; a start at or past the end gives -1. Items compare by
    // their own ==, so doubles must match exactly.
    int findFrom(const T& value, int start) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if (items_[static_cast<size_t>(i)] == value)
                return i;
        return -1;
    }

    // Only the items count, in their order; capacity and grow length may differ.
    bool operator==(const AcArray& other) const { return items_ == other.items_; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
    int growLength_ = 8;
};

using AcDbIntArray = AcArray<int>;
using AcGeDoubleArray = AcArray<double>;
