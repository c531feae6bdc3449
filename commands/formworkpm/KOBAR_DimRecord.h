#pragma once
// The "QZTR_Bemlin" records of one dimension for the length of one property call: the dimension's
// own record (drawing unit and scale, drawing space, and twelve values that override its style's,
// -1 where the style's value holds) and its style's record (the same twelve values). Nothing is
// kept between calls: each builds one, reads and maybe writes, and drops it.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

// The twelve values in the records' order.
enum class DimValue12 {
    kLeex, kCunit, kUmod, kAtype, kClra, kAsz, kSup, kRnd, kDec, kZin, kZbm, kHmod,
};
inline constexpr int kDimValueCount = 12;

class KOBAR_DimRecord {
public:
    explicit KOBAR_DimRecord(AcDbObjectId dimensionId) : dimensionId_(dimensionId) {}

    // The dimension's record as stored; false without extension dictionary or record.
    bool readRecord();
    // The dimension's record, taking only the values that are not -1.
    bool readOverrides();
    // The style's record as stored.
    bool readStyleItems();
    // Writes the full record and sets the dimension's overall scale and arrows from it. The
    // dimension is opened for write before anything is written: when it cannot be, nothing
    // changes and the answer is false.
    bool writeRecord();

    // The value the dimension shows: its override where it has one, else its style's.
    bool effectiveValue(DimValue12 which, double& value);
    bool scale(int& value);
    bool unit(int& value);
    // Replace one value (or the unit) of the dimension's record and write it; false without a
    // record or when the write failed. A new scale goes the way of every scale change (EntityScale).
    bool setValue(DimValue12 which, double value);
    bool setUnit(int value);

private:
    bool readItems(bool overridesOnly);

    AcDbObjectId dimensionId_;
    int unit_ = 1;
    int scale_ = 1;
    CString spaceHandle_;
    double values_[kDimValueCount] = {};
};
