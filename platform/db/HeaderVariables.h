#pragma once
#include "db/AcCmColor.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <string>
#include <vector>

class AcDbDwgFiler;
class BinaryFiler;
class DumpFiler;

// The header variables a drawing saves, with their types, defaults and valid ranges. Variables of
// a newer program that this one does not know are kept as read and written back unchanged.
class HeaderVariables {
public:
    enum Variable {
        kClayer,
        kCeltype,
        kTextstyle,
        kDimstyle,
        kCecolor,
        kCelweight,
        kCeltscale,
        kLtscale,
        kDimscale,
        kTextsize,
        kInsunits,
        kLunits,
        kLuprec,
        kAunits,
        kAuprec,
        kTilemode,
        kSortents,
        kInsbase,
        kMeasurement,
        kOrthomode,
        kDimlfac,
        kDimtol,
        kDimlunit,
        kVariableCount
    };
    enum class Type : Adesk::UInt8 { kInt16 = 1, kReal = 2, kPoint = 3, kId = 4, kColor = 5 };

    struct Value {
        Adesk::Int16 int16 = 0;
        double real = 0.0;
        AcGePoint3d point;
        AcDbObjectId id;
        AcCmColor color;
        bool operator==(const Value& other) const = default;
    };

    HeaderVariables();

    static const ACHAR* name(Variable variable);
    static Type type(Variable variable);
    // Case-insensitive; kVariableCount when no variable has the name.
    static Variable find(const ACHAR* name);
    // A value inside the variable's range (an id is not checked here).
    static bool isValid(Variable variable, const Value& value);

    const Value& get(Variable variable) const { return values_[variable]; }
    void set(Variable variable, const Value& value) { values_[variable] = value; }

    // The header section of the drawing file: count, then name, type, length and value of each.
    void writeTo(AcDbDwgFiler* filer) const;
    // Answers false with the reason when a length or type does not fit.
    bool readFrom(BinaryFiler* filer, std::wstring& problem);
    // One line per variable for the dump.
    void dumpTo(DumpFiler* filer) const;

    // One value as undo files it.
    static void writeValue(AcDbDwgFiler* filer, Type type, const Value& value);
    static void readValue(AcDbDwgFiler* filer, Type type, Value& value);

private:
    struct Unknown {
        std::wstring name;
        Adesk::UInt8 type;
        std::vector<Adesk::UInt8> bytes;
    };
    std::vector<Value> values_;
    std::vector<Unknown> unknown_;
};
