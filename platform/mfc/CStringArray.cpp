/*
 * Wraps a vector of strings behind signed indexes. Element access goes through checked, which
 * rejects a bad index before it is cast to an unsigned size. Growing or removing moves elements,
 * so references from ElementAt do not outlive such calls.
 */
#include "mfc/CStringArray.h"

#include <algorithm>
#include <stdexcept>
#include <string>

size_t CStringArray::checked(INT_PTR index) const
{
    if (index < 0 || index >= GetSize())
        throw std::out_of_range("CStringArray: index " + std::to_string(index) + " outside an array of " +
                                std::to_string(GetSize()) + " elements");
    return static_cast<size_t>(index);
}

void CStringArray::SetSize(INT_PTR newSize, INT_PTR)
{
    // A negative size empties the array.
    items_.resize(static_cast<size_t>(std::max<INT_PTR>(newSize, 0)));
}

const CString& CStringArray::GetAt(INT_PTR index) const { return items_[checked(index)]; }

void CStringArray::SetAt(INT_PTR index, const CString& value) { items_[checked(index)] = value; }

CString& CStringArray::ElementAt(INT_PTR index) { return items_[checked(index)]; }

INT_PTR CStringArray::Add(const CString& value)
{
    items_.push_back(value);
    return GetUpperBound();
}

INT_PTR CStringArray::Append(const CStringArray& other)
{
    const INT_PTR first = GetSize();
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return first;
}

void CStringArray::Copy(const CStringArray& other)
{
    if (this != &other)
        items_ = other.items_;
}

void CStringArray::InsertAt(INT_PTR index, const CString& value, INT_PTR count)
{
    if (index < 0)
        throw std::out_of_range("CStringArray::InsertAt: negative index " + std::to_string(index));
    // Inserting past the end first fills the gap with empty strings: index 5 in an array of 2 adds
    // three, then the value.
    if (index > GetSize())
        items_.resize(static_cast<size_t>(index));
    items_.insert(items_.begin() + index, static_cast<size_t>(std::max<INT_PTR>(count, 0)), value);
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    if (count <= 0)
        return;
    // Both ends are checked before erasing, so a bad range throws with the array unchanged. With 5
    // elements, RemoveAt(3, 2) checks 3 and 4.
    checked(index);
    checked(index + count - 1);
    items_.erase(items_.begin() + index, items_.begin() + index + count);
}
