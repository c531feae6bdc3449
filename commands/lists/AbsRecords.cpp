#include "AbsRecords.h"

#include "AbsFieldText.h"

#include "KOBAR_Diameters.h"
#include "NarrowValues.h"
#include "PieceCounts.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "GeometryHelpers.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr const wchar_t* kFlatShape = L"BF2D";
constexpr const wchar_t* kHelix = L"BFWE";
constexpr const wchar_t* kChair = L"BF3D";
constexpr Adesk::UInt8 kHelixType = 0;
// A type-3 chair with a rounded part: its legs are no straight pieces the format can carry.
constexpr Adesk::UInt8 kRoundableChairType = 3;
// Angles of bar shapes keep one decimal, without trailing zeros.
constexpr int kAngleDecimals = 1;
constexpr int kWithoutTrailingZeros = 2;

// What every record of one shape carries: the header fields before the position and those after
// the weight, each written once.
struct ShapeHeader {
    int number = 0;
    int multi = 0;
    double weightPerMetre = 0.0;
    // "@Hj" project "@r" drawing number "@i" index.
    std::wstring project;
    // "@d" diameter "@g" steel grade "@s" mandrel "@v@".
    std::wstring material;
};

// One bar group: its position text ("1" or "1.2"), the cut length of one bar in whole mm, the
// number of bars and the geometry block.
struct BarGroup {
    CString position;
    long long length = 0;
    long long count = 0;
    CString geometry;
};

// The value as the number texts write it with that many decimals; a whole number (most lengths and
// angles of a bar are) reads the same without the conversion.
CString decimalText(double value, int decimals, int mode)
{
    const double whole = std::round(value);
    if (std::fabs(value - whole) < 1e-9 && std::fabs(whole) < 1e15 && (decimals == 0 || mode == kWithoutTrailingZeros))
        return intToString(static_cast<long long>(whole));
    return doubleToString(value, decimals, mode);
}

CString millimetres(double value)
{
    return decimalText(value, 0, 0);
}

CString angleText(double degrees)
{
    // A tiny negative angle would read "-0".
    if (std::fabs(degrees) < 0.05)
        degrees = 0.0;
    return decimalText(degrees, kAngleDecimals, kWithoutTrailingZeros);
}

// The mandrel diameter of the norm's bend of the diameter: m x d for the multiple m at 180 degrees.
int mandrelDiameter(KOBAR_ArxService& service, int diameter)
{
    const double radius = service.getBendingRadius(diameter, kKobarPi);
    return static_cast<int>(std::floor(2.0 * (radius - diameter) + 1e-6));
}

ShapeHeader shapeHeader(KOBAR_ArxService& service, const KOBAR_AbsData& data, const KOBAR_Diameters& diameters,
                        int number, int multi, int diameter)
{
    ShapeHeader header;
    header.number = number;
    header.multi = multi;
    header.weightPerMetre = diameters.getWeightPerMetre(diameter);
    header.project = L"@Hj" + absFieldText(data.project).str() + L"@r" + absFieldText(data.drawingNumber).str() +
                     L"@i" + absFieldText(data.drawingIndex).str();
    header.material = L"@d" + intToString(diameter).str() + L"@g" + absFieldText(data.steelGrade).str() + L"@s" +
                      intToString(mandrelDiameter(service, diameter)).str() + L"@v@";
    return header;
}

// The position of record k (from 1) of a shape written in several records.
CString positionOf(const ShapeHeader& header, int k)
{
    return intToString(header.number) + L"." + intToString(k);
}

CString record(const wchar_t* type, const ShapeHeader& header, const BarGroup& group, bool& noGeometry)
{
    std::wstring text;
    text.reserve(header.project.size() + header.material.size() + group.geometry.GetLength() + 64);
    text += type;
    text += header.project;
    text += L"@p";
    text += group.position.str();
    text += L"@l";
    text += intToString(group.length).str();
    text += L"@n";
    text += intToString(group.count).str();
    text += L"@e";
    text += doubleToString(static_cast<double>(group.length) / 1000.0 * header.weightPerMetre, 3, 0).str();
    text += header.material;
    text += group.geometry.str();
    if (group.geometry == L"G") {
        text += L"@";
        noGeometry = true;
    }
    text += L"C";
    CString record(std::move(text));
    record += intToString(getAbsChecksum(record));
    record += L"@\r\n";
    return record;
}

// "G", then per element "l" (straight) or "r" (arc), the length or radius in whole mm, "@w" and
// the angle.
CString bendingGeometry(const AcGeDoubleArray& values, const AcGeDoubleArray& angles, const AcDbIntArray& arcFlags)
{
    CString geometry = L"G";
    for (int i = 0; i < values.length() && i < angles.length() && i < arcFlags.length(); ++i) {
        geometry += arcFlags[i] != 0 ? L"r" : L"l";
        geometry += millimetres(values[i]) + L"@w" + angleText(angles[i]) + L"@";
    }
    return geometry;
}

CString helixGeometry(int radius, int angle, const AcArray<int>& turns, const AcArray<int>& pitches)
{
    CString geometry = L"Gr" + intToString(radius) + L"@w" + intToString(angle) + L"@";
    for (int j = 0; j < turns.length() && j < pitches.length(); ++j)
        geometry += L"n" + intToString(turns[j]) + L"@g" + intToString(pitches[j]) + L"@";
    return geometry;
}

CString barShapeRecords(KOBAR_ArxService& service, const QZTRPosHeraus& shape, const KOBAR_AbsData& data,
                        const KOBAR_Diameters& diameters, bool& noGeometry)
{
    const ShapeHeader header = shapeHeader(service, data, diameters, shape.number(), shape.multi(), shape.diameter());
    CString records;
    if (shape.isRunningMeter()) {
        // Full stock bars first, then the rest: each a straight bar.
        const long long pieces = multipliedPieces(shape.getPieces(), header.multi);
        AcDbIntArray counts;
        AcDbIntArray lengths;
        shape.getAbsLfmData(counts, lengths);
        for (int k = 0; k < counts.length(); ++k)
            records += record(kFlatShape, header,
                              {positionOf(header, k + 1), lengths[k], multipliedPieces(counts[k], pieces),
                               L"Gl" + intToString(lengths[k]) + L"@w0@"},
                              noGeometry);
        return records;
    }
    if (shape.hasDelta()) {
        // One record per bar (or bundle) of its own length; the count is not multiplied by the
        // pieces: the variants are the pieces.
        const AcArray<int> pieces = shape.getDeltaPieces();
        const AcGeDoubleArray lengths = shape.getDeltaLengths();
        AcArray<AcGeDoubleArray> values;
        AcArray<AcGeDoubleArray> angles;
        AcArray<AcDbIntArray> arcFlags;
        shape.getAbsGeomDataOfVariants(values, angles, arcFlags);
        for (int k = 0; k < pieces.length() && k < lengths.length(); ++k) {
            const CString geometry =
                k < values.length() ? bendingGeometry(values[k], angles[k], arcFlags[k]) : CString(L"G");
            records += record(kFlatShape, header,
                              {positionOf(header, k + 1), std::llround(lengths[k]),
                               multipliedPieces(header.multi, pieces[k]), geometry},
                              noGeometry);
        }
        return records;
    }
    return record(kFlatShape, header,
                  {intToString(header.number), shape.getLength(), multipliedPieces(shape.getPieces(), header.multi),
                   getAbsPosGeometry(shape, -1)},
                  noGeometry);
}

CString specialShapeRecords(KOBAR_ArxService& service, const QZTRDivHeraus& shape, const KOBAR_AbsData& data,
                            const KOBAR_Diameters& diameters, bool& noGeometry)
{
    const ShapeHeader header = shapeHeader(service, data, diameters, shape.number(), shape.multi(), shape.diameter());
    const long long pieces = multipliedPieces(shape.getPieces(), header.multi);
    const bool helix = shape.type() == kHelixType;
    // A helix longer than one stock bar is bent in coil sections; without a stock length it is
    // written whole, never left out.
    if (helix && shape.isLfm() && shape.item_d() > 0) {
        int radius = 0;
        int angle = 0;
        AcDbIntArray counts;
        AcGeDoubleArray lengths;
        AcArray<AcDbIntArray> turns;
        AcArray<AcDbIntArray> pitches;
        shape.getAbsCoilData(radius, angle, counts, lengths, turns, pitches);
        const int sections = counts.length();
        CString records;
        for (int k = 0; k < sections; ++k)
            records += record(kHelix, header,
                              {sections >= 2 ? positionOf(header, k + 1) : intToString(header.number),
                               clampedTo<int>(lengths[k]), multipliedPieces(counts[k], pieces),
                               helixGeometry(radius, angle, turns[k], pitches[k])},
                              noGeometry);
        return records;
    }
    return record(helix ? kHelix : kChair, header,
                  {intToString(header.number), shape.getLength(), pieces, getAbsDivGeometry(shape)}, noGeometry);
}

} // namespace

CString getAbsRecords(KOBAR_ArxService& service, AcDbObjectId shapeId, const KOBAR_AbsData& data,
                      const KOBAR_Diameters& diameters, bool& noGeometry)
{
    AcDbObjectPointer<AcDbEntity> entity(shapeId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return CString();
    if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object()))
        return barShapeRecords(service, *shape, data, diameters, noGeometry);
    if (const QZTRDivHeraus* shape = QZTRDivHeraus::cast(entity.object()))
        return specialShapeRecords(service, *shape, data, diameters, noGeometry);
    return CString();
}

CString getAbsPosGeometry(const QZTRPosHeraus& shape, int variant)
{
    AcGeDoubleArray values;
    AcGeDoubleArray angles;
    AcDbIntArray arcFlags;
    shape.getAbsGeomData(values, angles, arcFlags, variant);
    return bendingGeometry(values, angles, arcFlags);
}

CString getAbsDivGeometry(const QZTRDivHeraus& shape)
{
    if (shape.type() == kRoundableChairType && shape.item_d() != 0)
        return L"G";
    if (shape.type() == kHelixType) {
        int radius = 0;
        int angle = 0;
        AcDbIntArray turns;
        AcDbIntArray pitches;
        shape.getAbsGeomData(radius, angle, turns, pitches);
        return helixGeometry(radius, angle, turns, pitches);
    }
    AcDbIntArray x;
    AcDbIntArray y;
    AcDbIntArray z;
    shape.getAbsGeomData(x, y, z);
    CString geometry = L"G";
    for (int i = 0; i < x.length() && i < y.length() && i < z.length(); ++i)
        geometry += L"x" + intToString(x[i]) + L"@y" + intToString(y[i]) + L"@z" + intToString(z[i]) + L"@";
    return geometry;
}

int getAbsChecksum(const CString& text)
{
    unsigned long sum = 0;
    for (const wchar_t c : text.str())
        sum += static_cast<unsigned long>(c);
    return 96 - static_cast<int>(sum % 32);
}
