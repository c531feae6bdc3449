/*
 * Carries out edits on one marker, which is known only by its object id. The three drawing actions
 * get their answer from the user first and open the marker for write afterwards, so it is not held
 * open during a pick. An ended pick or a failed open leaves the marker unchanged.
 */
#include "MeshMarkActions.h"

#include "KOBAR_MeshMarkDlg.h"
#include "MeshModuleState.h"
#include "MeshPick.h"
#include "MeshTexts.h"

#include "QZTRMatte.h"
#include "QZTRMatteMark.h"

#include "GeometryHelpers.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "mfc/CWnd.h"

bool editMeshMark(KOBAR_ArxService& service, AcDbObjectId markId)
{
    // Only a trial open: the pointer's scope ends with the if statement, so the marker is closed
    // again before the dialog starts.
    if (AcDbObjectPointer<QZTRMatteMark> mark(markId, AcDb::kForWrite); mark.openStatus() != Acad::eOk)
        return false;
    // Declared before the dialog, so that it is destroyed after it.
    MeshDialogResources resources;
    KOBAR_MeshMarkDlg dialog(service, markId, CWnd::FromHandle(adsw_acadMainWnd()));
    return dialog.DoModal() == IDOK;
}

void changeMarkMesh(KOBAR_ArxService& service, AcDbObjectId markId)
{
    const AcDbObjectId meshId = pickEntityOfClass(service, kPickMeshPrompt, QZTRMatte::desc(), kNotAKobarMeshText);
    if (meshId.isNull())
        return;
    AcDbObjectPointer<QZTRMatteMark> mark(markId, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->setMeshId(meshId);
}

void addMarkLine(KOBAR_ArxService& service, AcDbObjectId markId)
{
    AcGePoint3d box;
    {
        AcDbObjectPointer<QZTRMatteMark> mark(markId, AcDb::kForRead);
        if (mark.openStatus() != Acad::eOk)
            return;
        box = mark->squarePoint();
    }
    // From the number box, so that the host draws a rubber band from it.
    const AcGePoint3d base = wcsToUcs(box);
    // acedGetPoint takes and returns UCS coordinates, while the marker is read and written in WCS,
    // hence a conversion on each side.
    const ads_point basePoint = {base.x, base.y, base.z};
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetPoint(basePoint, service.getCommandText(kMeshTextGroup, kNewLinePointPrompt), picked) != RTNORM)
        return;
    AcDbObjectPointer<QZTRMatteMark> mark(markId, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->addLinePoint(ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2])));
}

void removeMarkLine(KOBAR_ArxService& service, AcDbObjectId markId)
{
    const EntityPick pick = pickEntityOrRetry(service, meshPrompt(service, kPickLineToRemovePrompt), kNothingHitNote);
    if (pick.result != EntityPick::Result::Picked)
        return;
    // Another entity ends the action with a note; unlike in changeMarkMesh, the user is not asked
    // again.
    if (pick.id != markId) {
        acutPrintf(L"%ls", kNotTheEditedMarkText);
        return;
    }
    AcDbObjectPointer<QZTRMatteMark> mark(markId, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->removeClosestLine(pick.point);
}
