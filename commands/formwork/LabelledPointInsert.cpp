/*
 * Checks the coordinate system first, so a failed check skips the template lookup.
 */
#include "LabelledPointInsert.h"

#include "TemplateBlocks.h"

AcDbObjectId labelledPointBlock(KOBAR_ArxService& service, const wchar_t* templateName)
{
    if (!service.checkUcsSystem())
        return AcDbObjectId::kNull;
    return getTemplateBlock(service, templateName);
}
