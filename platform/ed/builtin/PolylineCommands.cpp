// 3DPOLY and CONVERTPOLY: the 3D polyline drawn point by point, and lightweight polylines turned
// into 2D polylines of the old form (Heavy) and back (Light).
#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/resbuf.h"
#include "ed/Transcript.h"
#include "ed/acedUcs.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"

#include <memory>

namespace {

// The entity in place of the polyline, beside it in its block: properties and xdata go along. A
// polyline that other objects are tied to (reactors, an extension dictionary) stays as it is.
bool replaceBy(AcDbEntity& polyline, AcDbEntity* replacement)
{
    std::unique_ptr<AcDbEntity> owned(replacement);
    if (!polyline.reactors()->isEmpty() || !polyline.extensionDictionary().isNull())
        return false;
    AcDbObjectPointer<AcDbBlockTableRecord> block(polyline.ownerId(), AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return false;
    owned->setPropertiesFrom(&polyline);
    if (resbuf* xdata = polyline.xData()) {
        owned->setXData(xdata);
        acutRelRb(xdata);
    }
    if (polyline.erase() != Acad::eOk)
        return false;
    if (block->appendAcDbEntity(owned.get()) != Acad::eOk) {
        polyline.erase(false);
        return false;
    }
    owned.release()->close();
    return true;
}

// The converted entity, or null when the entity is not of the kind the option converts. Only the
// host's own kinds: a class built on a polyline keeps its form.
AcDbEntity* converted(const AcDbEntity& entity, bool toHeavy)
{
    if (toHeavy && entity.isA() == AcDbPolyline::desc())
        return AcDb2dPolyline::fromLightweight(*AcDbPolyline::cast(&entity));
    if (!toHeavy && entity.isA() == AcDb2dPolyline::desc())
        return AcDb2dPolyline::cast(&entity)->toLightweight().release();
    return nullptr;
}

} // namespace

void threeDPolyCommand()
{
    CommandAnswer start = askPoint(L"\nSpecify start point of polyline: ");
    if (start.status != RTNORM)
        return;
    AcGePoint3dArray points{start.point};
    bool closed = false;
    for (;;) {
        const bool canClose = points.length() >= 3;
        CommandAnswer next = askPoint(canClose ? L"\nSpecify endpoint of line or [Close/Undo]: "
                                               : L"\nSpecify endpoint of line or [Undo]: ",
                                      &points.last(), canClose ? L"Close Undo" : L"Undo");
        if (next.status == RTKWORD && next.text == L"Undo") {
            if (points.length() > 1)
                points.removeLast();
            continue;
        }
        if (next.status == RTKWORD && next.text == L"Close")
            closed = true;
        if (next.status != RTNORM)
            break;
        points.append(next.point);
    }
    // What was drawn stays, also when the command ends with Escape.
    if (points.length() < 2)
        return;
    for (AcGePoint3d& point : points)
        point = ucsToWorld(point);
    appendToCurrentSpace(new AcDb3dPolyline(points, closed));
}

void convertPolyCommand()
{
    const CommandAnswer option =
        askKeyword(L"\nEnter polyline conversion option [Heavy/Light] <Light>: ", L"Heavy Light");
    if (option.status != RTKWORD && option.status != RTNONE) {
        CommandInput::answered(option.status);
        return;
    }
    const bool toHeavy = option.status == RTKWORD && option.text == L"Heavy";
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) != RTNORM)
        return;
    int done = 0;
    int kept = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk)
            continue;
        AcDbEntity* replacement = converted(*entity, toHeavy);
        if (replacement == nullptr)
            continue;
        if (replaceBy(*entity, replacement))
            ++done;
        else
            ++kept;
    }
    const std::wstring kinds = toHeavy ? L" from light weight to heavy weight." : L" from heavy weight to light weight.";
    Transcript::instance().line(std::to_wstring(done) + (done == 1 ? L" polyline" : L" polylines") + L" converted" +
                                kinds);
    if (kept > 0)
        Transcript::instance().line(std::to_wstring(kept) + (kept == 1 ? L" polyline is tied to other objects and stays as it is."
                                                                       : L" polylines are tied to other objects and stay as they are."));
}
