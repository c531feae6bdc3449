/*
 * Creates linear and aligned dimensions from two extension line origins and a dimension line
 * location. Both commands share askOrigins for the origins and append for the rest: the new
 * dimension gets its normal and variable overrides first, joins the current space, and is then
 * opened again to print its measurement. A linear dimension also needs a rotation, from a keyword
 * or from where the location lies. That rotation is held in user coordinates until the dimension
 * is constructed.
 */
#include "db/AcDbAlignedDimension.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRotatedDimension.h"
#include "db/acdbRToS.h"
#include "db/resbuf.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/acedUcs.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/EditingCommands.h"

#include <algorithm>
#include <cwchar>
#include <numbers>
#include <optional>

namespace {

struct Origins {
    AcGePoint3d first;
    AcGePoint3d second;
};

int askOrigins(Origins& origins)
{
    // The flags last for one input call, so they are set again before the second point.
    acedInitGet(RSG_NONULL, nullptr);
    const int status = CommandInput::getPoint(L"\nSpecify first extension line origin: ", origins.first);
    if (status != RTNORM)
        return status;
    acedInitGet(RSG_NONULL, nullptr);
    return CommandInput::getPoint(L"\nSpecify second extension line origin: ", origins.second, &origins.first);
}

// How far a value lies outside a range; 0 inside it.
double outside(double value, double a, double b)
{
    // For the range 2 to 6, a value of 9 gives 3, 1 gives 1 and 4 gives 0. The ends may come in
    // either order.
    return std::max({std::min(a, b) - value, value - std::max(a, b), 0.0});
}

// The direction DIMLINEAR picks from where the dimension line goes: beside the origins a vertical
// dimension, above or below them a horizontal one (in the user coordinate system).
double pickedRotation(const Origins& origins, const AcGePoint3d& location)
{
    const AcGePoint3d a = worldToUcs(origins.first);
    const AcGePoint3d b = worldToUcs(origins.second);
    const AcGePoint3d at = worldToUcs(location);
    // For origins (0,0) and (10,0), a location at (13,1) is 3 outside in x and 1 in y, so the
    // dimension is vertical; (5,4) is 0 and 4 outside, so it is horizontal. A tie, such as a
    // location inside both ranges, gives horizontal.
    const bool vertical = outside(at.x, a.x, b.x) > outside(at.y, a.y, b.y);
    return vertical ? std::numbers::pi / 2.0 : 0.0;
}

// A header value as the variable's kind; none for a kind the header cannot hold.
std::optional<DimValue> asDimValue(const resbuf& current, const DimValue& kind)
{
    // The header gives whole numbers and switches alike as RTSHORT, so the style's value decides
    // which of the two is built. The result therefore has the same kind as the style's value and
    // can be compared with it.
    if (current.restype == RTREAL && std::holds_alternative<double>(kind))
        return DimValue(current.resval.rreal);
    if (current.restype == RTSHORT && std::holds_alternative<Adesk::Int16>(kind))
        return DimValue(static_cast<Adesk::Int16>(current.resval.rint));
    if (current.restype == RTSHORT && std::holds_alternative<bool>(kind))
        return DimValue(current.resval.rint != 0);
    return std::nullopt;
}

// A CAD host makes a dimension with the drawing's current dimension variables: where one differs
// from the dimension's style, the dimension keeps it as its own override.
void takeCurrentVariables(AcDbDimension& dimension, const AcDbDatabase& database)
{
    for (size_t i = 0; i < static_cast<size_t>(DimVar::kCount); ++i) {
        const auto var = static_cast<DimVar>(i);
        resbuf current{};
        if (database.getSysVar(DimensionVariables::name(var), current) != Acad::eOk)
            continue;
        const DimValue styled = dimension.dimVar(var);
        const std::optional<DimValue> value = asDimValue(current, styled);
        // A string value is allocated for the caller and has to be freed here. Nothing refers to
        // it by now, as asDimValue makes no value from a string.
        if (current.restype == RTSTR)
            acutDelString(current.resval.rstring);
        if (value && *value != styled)
            dimension.setDimVar(var, *value);
    }
}

// The new dimension joins the current space; its measured text is shown as a CAD host shows it.
void append(AcDbDimension* created)
{
    created->setNormal(CommandInput::ucsNormal());
    if (const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase())
        takeCurrentVariables(*created, *database);
    // The dimension is reached through its id from here on. If it was not added, the open fails
    // and no text is printed.
    AcDbObjectPointer<AcDbDimension> dimension(appendToCurrentSpace(created), AcDb::kForRead);
    if (dimension.openStatus() != Acad::eOk)
        return;
    double measured = 0.0;
    ACHAR text[kRToSMaxLength + 1] = L"";
    // DIMDEC is read from the dimension, so an override taken over above counts; 2 places are used
    // if the value is of another kind.
    const Adesk::Int16* decimals = std::get_if<Adesk::Int16>(&dimension->dimVar(DimVar::kDimdec));
    if (dimension->measurement(measured) == Acad::eOk &&
        acdbRToS(measured, AcDbUnits::kDecimal, decimals ? *decimals : 2, text) == RTNORM)
        Transcript::instance().line(std::wstring(L"Dimension text = ") + text);
}

AcDbObjectId currentDimensionStyle()
{
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database ? database->dimstyle() : AcDbObjectId::kNull;
}

} // namespace

void EditingCommands::dimLinear()
{
    Origins origins;
    if (!CommandInput::answered(askOrigins(origins)))
        return;
    // Stays empty until a keyword is chosen, which tells a rotation of 0 asked for from none asked
    // for. A later keyword replaces an earlier one.
    std::optional<double> rotation;
    AcGePoint3d location;
    for (;;) {
        // Set on every pass, because a keyword answer leads to a new prompt and the earlier
        // settings are used up.
        acedInitGet(RSG_NONULL, L"Horizontal Vertical Rotated");
        const int status = CommandInput::getPoint(
            L"\nSpecify dimension line location or [Horizontal/Vertical/Rotated]: ", location, &origins.second);
        if (status == RTNORM)
            break;
        if (status != RTKWORD) {
            CommandInput::answered(status);
            return;
        }
        ACHAR keyword[32] = L"";
        acedGetInput(keyword);
        if (std::wcscmp(keyword, L"Horizontal") == 0) {
            rotation = 0.0;
        } else if (std::wcscmp(keyword, L"Vertical") == 0) {
            rotation = std::numbers::pi / 2.0;
        } else {
            double angle = 0.0;
            const int answered =
                CommandInput::getAngle(L"\nSpecify angle of dimension line <0>: ", origins.second, angle);
            // RTNONE is tested first because answered is false for it, while Enter here means the
            // default angle of 0.
            if (answered != RTNONE && !CommandInput::answered(answered))
                return;
            rotation = angle;
        }
    }
    // The location can settle the direction only now that the loop has ended with a point; a
    // rotation from a keyword goes before it.
    const double ucsRotation = rotation.value_or(pickedRotation(origins, location));
    append(new AcDbRotatedDimension(CommandInput::planeAngle(ucsRotation), origins.first, origins.second, location,
                                    nullptr, currentDimensionStyle()));
}

// No direction is asked for: an aligned dimension measures along the line through its two origins.
void EditingCommands::dimAligned()
{
    Origins origins;
    if (!CommandInput::answered(askOrigins(origins)))
        return;
    AcGePoint3d location;
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(
            CommandInput::getPoint(L"\nSpecify dimension line location: ", location, &origins.second)))
        return;
    append(new AcDbAlignedDimension(origins.first, origins.second, location, nullptr, currentDimensionStyle()));
}
