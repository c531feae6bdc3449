/*
 * Moves entities between the drawing and HostClipboard, the state that the copying and pasting
 * commands share. Copying selects entities, settles a base point and stores both; pasting turns
 * the distance from that base point to the insertion point into a translation. Each paste first
 * makes sure the clipboard has a database, because the prompt's preview and the paste itself read
 * from it. What was pasted becomes the previous selection set, and a failed copy or paste goes
 * through fail, which also marks the running command as failed.
 */
#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/CommandRunner.h"
#include "ed/SelectionSets.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/HostClipboard.h"

namespace {

AcDbDatabase* working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// The text passed in has no final period: the error number and the period are added here.
void fail(const std::wstring& what, Acad::ErrorStatus status)
{
    Transcript::instance().line(what + L" (error " + std::to_wstring(static_cast<int>(status)) + L").");
    CommandRunner::instance().noteFailed();
}

// COPYCLIP's base point: the lower left corner of what the entities cover.
AcGePoint3d lowerLeftOf(const AcDbObjectIdArray& ids)
{
    // The corner is that of the joint box, so no entity need touch it: lower left corners at (2,5)
    // and (4,1) give (2,1). Entities that cannot be opened or have no extents do not count, and if
    // none is left the origin is used.
    AcDbExtents covered;
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        AcDbExtents extents;
        if (entity.openStatus() == Acad::eOk && entity->getGeomExtents(extents) == Acad::eOk)
            covered.addExt(extents);
    }
    return covered.isEmpty() ? AcGePoint3d::kOrigin : covered.minPoint();
}

void copyToClipboard(const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint)
{
    int leftOut = 0;
    // A copy can succeed and still leave entities out; leftOut counts them for the message below.
    const Acad::ErrorStatus status = HostClipboard::instance().copy(ids, basePoint, leftOut);
    if (status != Acad::eOk) {
        fail(L"The objects could not be copied to the clipboard", status);
        return;
    }
    if (leftOut > 0)
        Transcript::instance().line(std::to_wstring(leftOut) + (leftOut == 1 ? L" object was" : L" objects were") +
                                    L" not copied to the clipboard.");
}

bool clipboardHoldsSomething()
{
    if (HostClipboard::instance().database() != nullptr)
        return true;
    Transcript::instance().line(L"The clipboard is empty.");
    return false;
}

// Where the clipboard's base point goes: asked, and the clipboard dragged there as a preview.
int askInsertionPoint(AcGePoint3d& point)
{
    acedInitGet(RSG_NONULL, nullptr);
    const int status = CommandInput::getPoint(L"\nSpecify insertion point: ", point);
    // Only a given point is previewed. Any other status goes back untouched, for the caller to
    // pass to CommandInput::answered.
    if (status == RTNORM) {
        const AcGeVector3d offset = point - HostClipboard::instance().basePoint();
        // The preview changes and draws clones, so the clipboard's own entities stay where they
        // are for the paste that follows.
        DraggedEdits::transforming(HostClipboard::instance().entities(), AcGeMatrix3d::translation(offset)).preview();
    }
    return status;
}

void pasteInto(const AcGeMatrix3d& xform)
{
    AcDbObjectIdArray pasted;
    const Acad::ErrorStatus status = HostClipboard::instance().paste(working(), xform, pasted);
    if (status == Acad::eOk)
        SelectionSets::instance().setPrevious(pasted);
    else
        fail(L"The clipboard could not be pasted", status);
}

} // namespace

void EditingCommands::copyClip()
{
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) == RTNORM)
        copyToClipboard(ids, lowerLeftOf(ids));
}

void EditingCommands::copyBase()
{
    AcGePoint3d basePoint;
    acedInitGet(RSG_NONULL, nullptr);
    if (!CommandInput::answered(CommandInput::getPoint(L"\nSpecify base point: ", basePoint)))
        return;
    AcDbObjectIdArray ids;
    if (CommandSelection::select(ids) == RTNORM)
        copyToClipboard(ids, basePoint);
}

void EditingCommands::pasteClip()
{
    AcGePoint3d point;
    // With a base point of (2,1) and an insertion point of (10,1) everything moves by (8,0), so
    // what was at (3,4) lands at (11,4). An empty clipboard ends the command before the user is
    // asked for a point.
    if (clipboardHoldsSomething() && CommandInput::answered(askInsertionPoint(point)))
        pasteInto(AcGeMatrix3d::translation(point - HostClipboard::instance().basePoint()));
}

void EditingCommands::pasteOrig()
{
    // The identity leaves the entities at the coordinates they have in the clipboard; the base
    // point plays no part.
    if (clipboardHoldsSomething())
        pasteInto(AcGeMatrix3d::kIdentity);
}

// The clipboard as a block of its own (an anonymous one) and a reference to it at the point.
void EditingCommands::pasteBlock()
{
    AcGePoint3d point;
    // The working database is tested first because the insert below is called through it.
    if (working() == nullptr || !clipboardHoldsSomething() || !CommandInput::answered(askInsertionPoint(point)))
        return;
    AcDbObjectId blockId;
    Acad::ErrorStatus status = working()->insert(blockId, L"*U", HostClipboard::instance().database());
    if (status == Acad::eOk) {
        auto* reference = new AcDbBlockReference(point, blockId);
        reference->setNormal(CommandInput::ucsNormal());
        const AcDbObjectId referenceId = appendToCurrentSpace(reference);
        // A null id is all that tells of a failed append, so it is turned into a status and
        // reported in the same way as a failed insert.
        status = referenceId.isNull() ? Acad::eNoDatabase : Acad::eOk;
        if (status == Acad::eOk)
            SelectionSets::instance().setPrevious(AcDbObjectIdArray{referenceId});
    }
    if (status != Acad::eOk)
        fail(L"The clipboard could not be pasted as a block", status);
}
