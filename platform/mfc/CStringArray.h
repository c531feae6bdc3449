#pragma once
// The toolkit's array of strings. An index outside the array throws std::out_of_range.
#include "mfc/CString.h"
#include "win/WinTypes.h"

#include <vector>

class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return items_.empty(); }
    // New elements are empty strings; growBy is the toolkit's allocation hint and has no effect.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);

    const CString& GetAt(INT_PTR index) const;
    void SetAt(INT_PTR index, const CString& value);
    CString& ElementAt(INT_PTR index);
    CString& operator[](INT_PTR index) { return ElementAt(index); }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }

    INT_PTR Add(const CString& value);
    // Returns the index of the first appended element.
    INT_PTR Append(const CStringArray& other);
    void Copy(const CStringArray& other);
    void InsertAt(INT_PTR index, const CString& value, INT_PTR count = 1);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    void RemoveAll() { items_.clear(); }

private:
    size_t checked(INT_PTR index) const;

    std::vector<CString> items_;
};
