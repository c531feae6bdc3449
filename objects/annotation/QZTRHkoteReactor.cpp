/*
 * Passes a height mark's changes on to the points it lists: a modification marks the points
 * modified, so that they draw again, while erasing writes the last level into each point that can
 * be opened and cuts its link.
 */
#include "QZTRHkoteReactor.h"

#include "AnnotationDrawing.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRHkoteReactor, AcDbEntityReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

void QZTRHkoteReactor::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    const QZTRHkote* mark = QZTRHkote::cast(object);
    if (!erasing || mark == nullptr || isCommandUndo())
        return;
    const CString level = mark->getHpointText();
    for (const AcDbObjectId& id : mark->getHpointIds()) {
        // Opening fails for an erased point, as the third argument is false; that point is passed
        // over and the others still get their text.
        AcDbObjectPointer<QZTRHpoint> point(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (point.openStatus() != Acad::eOk)
            continue;
        point->setTextOver(fillLevelText(point->textOver(), level));
        point->setHkoteId(AcDbObjectId::kNull);
    }
}

void QZTRHkoteReactor::modified(const AcDbObject* object)
{
    if (const QZTRHkote* mark = QZTRHkote::cast(object))
        for (const AcDbObjectId& id : mark->getHpointIds())
            markEntityModified(id);
}
