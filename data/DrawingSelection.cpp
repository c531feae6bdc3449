/*
 * Lets the host select by class name and turns the selected entity names into object ids.
 */
#include "DrawingSelection.h"

#include "ResbufChain.h"

#include "db/resbuf.h"
#include "ed/acedSelection.h"

AcDbObjectIdArray entitiesOfType(const wchar_t* typeName)
{
    AcDbObjectIdArray ids;
    const ResbufChain filter(acutBuildList(RTDXF0, typeName, 0));
    ads_name selection = {0, 0};
    if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection) == RTNORM) {
        Adesk::Int32 length = 0;
        acedSSLength(selection, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity = {0, 0};
            AcDbObjectId id;
            if (acedSSName(selection, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
                ids.append(id);
        }
        // The host allows a limited number of open selection sets, so each one obtained is given
        // back.
        acedSSFree(selection);
    }
    return ids;
}
