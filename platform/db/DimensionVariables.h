#pragma once
// The dimension variables (DIMxxx) a dimension style holds and a dimension may override: one
// table of names, kinds, ranges and defaults drives storage, checks and filing.
#include "db/AcCmColor.h"
#include "db/AcDbObjectId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

class AcDbDwgFiler;

// The variables, each with the code it is filed under. Codes never change: new variables are
// appended.
enum class DimVar : Adesk::Int16 {
    kDimalt = 0, // alternate units shown
    kDimaltf,    // alternate unit factor
    kDimapost,   // alternate unit prefix/suffix, "[]" for the value
    kDimasz,     // arrow size
    kDimblk,     // arrow block name ("" = closed filled)
    kDimclrd,    // dimension line colour
    kDimclre,    // extension line colour
    kDimclrt,    // text colour
    kDimdec,     // decimals of the primary value
    kDimdle,     // dimension line extension past ticks
    kDimdsep,    // decimal separator
    kDimexe,     // extension line beyond the dimension line
    kDimexo,     // extension line offset from the origin
    kDimgap,     // gap around the text
    kDimlfac,    // factor on measured lengths
    kDimlunit,   // linear unit format (2 = decimal)
    kDimpost,    // primary prefix/suffix, "<>" for the value
    kDimrnd,     // rounding of measured lengths
    kDimscale,   // overall scale of sizes
    kDimtad,     // text placement above the line
    kDimtol,     // tolerances shown
    kDimtxsty,   // text style
    kDimtxt,     // text height
    kDimzin,     // zero suppression
    kCount
};

using DimValue = std::variant<double, Adesk::Int16, bool, std::wstring, AcCmColor, AcDbObjectId>;

// The template a full set of variables starts from.
enum class DimStyleDefaults { kMetricIso25, kImperialStandard };

class DimensionVariables {
public:
    // An empty set: the overrides of a dimension before any is made.
    DimensionVariables() = default;
    // Every variable at the template's value.
    explicit DimensionVariables(DimStyleDefaults defaults);

    static const ACHAR* name(DimVar var);

    bool has(DimVar var) const { return values_[index(var)].has_value(); }
    // The value, or nullptr when the set does not hold the variable.
    const DimValue* find(DimVar var) const;
    // eInvalidInput for a value of the wrong kind or outside the variable's range.
    Acad::ErrorStatus set(DimVar var, DimValue value);
    void clear(DimVar var) { values_[index(var)].reset(); }

    // The variables the set holds, each with its code and kind. Reading sets the variables the
    // record holds and leaves the others as they are; it passes over variables of a later version
    // it does not know, and answers eMakeMeProxy for a kind it cannot read.
    void dwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

    bool operator==(const DimensionVariables& other) const = default;

private:
    static size_t index(DimVar var) { return static_cast<size_t>(var); }

    std::array<std::optional<DimValue>, static_cast<size_t>(DimVar::kCount)> values_;
};

// The host's named accessors of the dimension variables, for any class that holds them. The
// class answers `const DimValue& dimVar(DimVar) const` (a full value, valid while the class is
// open and unchanged) and `Acad::ErrorStatus setDimVar(DimVar, DimValue)`, each with its own
// open checks.
template <class Owner> class DimensionVariableAccess {
public:
    bool dimalt() const { return get<bool>(DimVar::kDimalt); }
    Acad::ErrorStatus setDimalt(bool value) { return put(DimVar::kDimalt, value); }
    double dimaltf() const { return get<double>(DimVar::kDimaltf); }
    Acad::ErrorStatus setDimaltf(double value) { return put(DimVar::kDimaltf, value); }
    const ACHAR* dimapost() const { return text(DimVar::kDimapost); }
    Acad::ErrorStatus setDimapost(const ACHAR* value) { return putText(DimVar::kDimapost, value); }
    double dimasz() const { return get<double>(DimVar::kDimasz); }
    Acad::ErrorStatus setDimasz(double value) { return put(DimVar::kDimasz, value); }
    // The arrow's block name as set ("_small", "_oblique", "_none"); empty for the closed arrow.
    const ACHAR* dimblkName() const { return text(DimVar::kDimblk); }
    Acad::ErrorStatus setDimblk(const ACHAR* value) { return putText(DimVar::kDimblk, value); }
    AcCmColor dimclrd() const { return get<AcCmColor>(DimVar::kDimclrd); }
    Acad::ErrorStatus setDimclrd(const AcCmColor& value) { return put(DimVar::kDimclrd, value); }
    AcCmColor dimclre() const { return get<AcCmColor>(DimVar::kDimclre); }
    Acad::ErrorStatus setDimclre(const AcCmColor& value) { return put(DimVar::kDimclre, value); }
    AcCmColor dimclrt() const { return get<AcCmColor>(DimVar::kDimclrt); }
    Acad::ErrorStatus setDimclrt(const AcCmColor& value) { return put(DimVar::kDimclrt, value); }
    int dimdec() const { return get<Adesk::Int16>(DimVar::kDimdec); }
    Acad::ErrorStatus setDimdec(int value) { return putInt(DimVar::kDimdec, value); }
    double dimdle() const { return get<double>(DimVar::kDimdle); }
    Acad::ErrorStatus setDimdle(double value) { return put(DimVar::kDimdle, value); }
    ACHAR dimdsep() const { return static_cast<ACHAR>(get<Adesk::Int16>(DimVar::kDimdsep)); }
    Acad::ErrorStatus setDimdsep(ACHAR value) { return putInt(DimVar::kDimdsep, static_cast<int>(value)); }
    double dimexe() const { return get<double>(DimVar::kDimexe); }
    Acad::ErrorStatus setDimexe(double value) { return put(DimVar::kDimexe, value); }
    double dimexo() const { return get<double>(DimVar::kDimexo); }
    Acad::ErrorStatus setDimexo(double value) { return put(DimVar::kDimexo, value); }
    double dimgap() const { return get<double>(DimVar::kDimgap); }
    Acad::ErrorStatus setDimgap(double value) { return put(DimVar::kDimgap, value); }
    double dimlfac() const { return get<double>(DimVar::kDimlfac); }
    Acad::ErrorStatus setDimlfac(double value) { return put(DimVar::kDimlfac, value); }
    int dimlunit() const { return get<Adesk::Int16>(DimVar::kDimlunit); }
    Acad::ErrorStatus setDimlunit(int value) { return putInt(DimVar::kDimlunit, value); }
    const ACHAR* dimpost() const { return text(DimVar::kDimpost); }
    Acad::ErrorStatus setDimpost(const ACHAR* value) { return putText(DimVar::kDimpost, value); }
    double dimrnd() const { return get<double>(DimVar::kDimrnd); }
    Acad::ErrorStatus setDimrnd(double value) { return put(DimVar::kDimrnd, value); }
    double dimscale() const { return get<double>(DimVar::kDimscale); }
    Acad::ErrorStatus setDimscale(double value) { return put(DimVar::kDimscale, value); }
    int dimtad() const { return get<Adesk::Int16>(DimVar::kDimtad); }
    Acad::ErrorStatus setDimtad(int value) { return putInt(DimVar::kDimtad, value); }
    bool dimtol() const { return get<bool>(DimVar::kDimtol); }
    Acad::ErrorStatus setDimtol(bool value) { return put(DimVar::kDimtol, value); }
    AcDbObjectId dimtxsty() const { return get<AcDbObjectId>(DimVar::kDimtxsty); }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId value) { return put(DimVar::kDimtxsty, value); }
    double dimtxt() const { return get<double>(DimVar::kDimtxt); }
    Acad::ErrorStatus setDimtxt(double value) { return put(DimVar::kDimtxt, value); }
    int dimzin() const { return get<Adesk::Int16>(DimVar::kDimzin); }
    Acad::ErrorStatus setDimzin(int value) { return putInt(DimVar::kDimzin, value); }

private:
    const Owner& owner() const { return static_cast<const Owner&>(*this); }
    template <class T> const T& get(DimVar var) const { return std::get<T>(owner().dimVar(var)); }
    const ACHAR* text(DimVar var) const { return get<std::wstring>(var).c_str(); }
    Acad::ErrorStatus put(DimVar var, DimValue value)
    {
        return static_cast<Owner&>(*this).setDimVar(var, std::move(value));
    }
    Acad::ErrorStatus putText(DimVar var, const ACHAR* value)
    {
        return value == nullptr ? Acad::eInvalidInput : put(var, std::wstring(value));
    }
    Acad::ErrorStatus putInt(DimVar var, int value)
    {
        if (value < INT16_MIN || value > INT16_MAX)
            return Acad::eInvalidInput;
        return put(var, static_cast<Adesk::Int16>(value));
    }
};
