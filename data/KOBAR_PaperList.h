#pragma once
// The paper formats of the application (tbl_Appl_Papersizes), upright, in tenths of a millimetre,
// smallest first, and the choice of the format that holds a sheet.
#include "mfc/CString.h"
#include "rx/AcArray.h"

class KOBAR_ReferenceData;

class KOBAR_PaperList {
public:
    // Empties the list and reads it again; true when the table gave formats.
    bool load(KOBAR_ReferenceData& reference);
    int count() const { return names_.length(); }
    const CString& nameAt(int index) const { return names_[index]; }
    int widthAt(int index) const { return widths_[index]; }
    int heightAt(int index) const { return heights_[index]; }

    // The first format at least as wide and as high as asked, else the last; width and height
    // become its size. Empty name and the size unchanged for an empty list.
    CString findClosestPaperFormat(int& width, int& height) const;
    // The format that holds the size best, upright or turned (then turned is set and the size is
    // the format's in the drawing's orientation). Heights above maxHeight (tenths of a millimetre;
    // 0 for none) are looked up at maxHeight, so that roll formats are not asked for.
    CString findClosestPaper(int& width, int& height, bool& turned, int maxHeight) const;

private:
    AcArray<CString> names_;
    AcArray<int> widths_;
    AcArray<int> heights_;
};
