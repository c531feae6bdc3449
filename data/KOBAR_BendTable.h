#pragma once
// The mandrel multiples of one norm: for bends up to a row's angle, a bar of a diameter up to a
// threshold is bent about a mandrel of that threshold's multiple times the bar diameter.
#include "mfc/CString.h"
#include "rx/AcArray.h"

class KOBAR_ApplData;

class KOBAR_BendTable {
public:
    // Reads the rows of the norm (tbl_Appl_Bend_Diameter) in the order of their angles. A load that
    // finds no rows leaves the table empty; a table that never found rows counts as not loaded.
    void load(KOBAR_ApplData& data, const CString& norm);
    bool isLoaded() const { return loaded_; }
    // The norm asked for last.
    const CString& norm() const { return norm_; }

    // The multiple for a bar diameter and a bend angle in degrees: the first row whose angle
    // reaches it (the first row when none does), the first threshold that reaches the diameter;
    // 0 when there is none.
    double lookup(int diameter, double angle) const;

private:
    AcArray<int> angles_;
    AcArray<AcArray<int>> thresholds_;
    AcArray<AcArray<int>> multiples_;
    CString norm_;
    bool loaded_ = false;
};
