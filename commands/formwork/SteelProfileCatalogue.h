#pragma once
// The catalogue of rolled steel sections: one table per profile family in the read-only database
// Steelprofiles.db3, its rows listed by designation and read into the dimensions of one profile.
#include "SqliteDatabase.h"

#include "mfc/CString.h"
#include "mfc/CStringArray.h"

// The dimensions of a profile in mm. The angle families keep the leg length in h, and the second
// leg (an equal angle's same leg) in b.
struct SteelProfileDimensions {
    double h = 0.0;
    double b = 0.0;
    double s = 0.0;
    double t = 0.0;
    double r1 = 0.0;
    double r2 = 0.0;
};

// The families in the order their index is stored and listed.
enum SteelProfileFamily : int {
    kFamilyHEA,
    kFamilyHEB,
    kFamilyHEM,
    kFamilyIPE,
    kFamilyINP,
    kFamilyUNP,
    kFamilyEqualAngle,
    kFamilyUnequalAngle,
    kSteelProfileFamilyCount
};

// The index itself when it names a family, else the first family: a stored index may come from
// another installation's catalogue.
int validSteelProfileFamily(int family);
CString steelProfileFamilyName(int family);
CString steelProfileFamilyTable(int family);
CString steelProfileFamilyPrefix(int family);

class SteelProfileCatalogue {
public:
    // Opens the database for reading; a missing file is never created.
    bool open(const CString& path);
    void close();
    bool isOpen() const { return database_.isOpen(); }

    // Reads the family's whole table in its order and lists its designations ("HE-B 200",
    // "U-NP 200x75x8.5"). False when the table is missing, empty or cannot be read; the list is
    // empty then.
    bool loadFamily(int family);
    const CStringArray& designations() const { return designations_; }
    int rowCount() const { return table_.rows; }

    // The text of a cell of the loaded table; empty for a column the table lacks or a row outside it.
    CString cellValue(const CString& column, int row) const;
    // The dimensions of a row of the loaded table, by the columns its family reads; what a row
    // lacks reads as 0.
    SteelProfileDimensions readProfile(int row) const;

private:
    int wholeNumber(const wchar_t* column, int row) const;
    double real(const wchar_t* column, int row) const;

    SqliteDatabase database_;
    SqlTableResult table_;
    CStringArray designations_;
    int family_ = kFamilyHEA;
};
