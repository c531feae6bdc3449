/*
 * Finds a template block in the working drawing or loads it from its template file. Each failing
 * step goes through failWith, which shows the message for that step and yields the null id, so
 * callers need not report the failure again.
 */
#include "TemplateBlocks.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/MessageBox.h"

#include <memory>

namespace {

constexpr int kServiceTextGroup = 1;
constexpr int kNoBlockTableMessage = 150;
constexpr int kUnreadableTemplateMessage = 151;
constexpr int kNotInsertedMessage = 152;

AcDbObjectId failWith(KOBAR_ArxService& service, int message)
{
    MessageBoxW(nullptr, service.getMessageText(kServiceTextGroup, message), service.getMessageTitle(),
                MB_OK | MB_ICONERROR);
    return AcDbObjectId::kNull;
}

} // namespace

AcDbObjectId getTemplateBlock(KOBAR_ArxService& service, const wchar_t* name)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    const CString blockName = CString(L"QZTR_") + name;
    {
        // This scope closes the table before the insert below has to write to it.
        AcDbObjectPointer<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForRead);
        if (table.openStatus() != Acad::eOk)
            return failWith(service, kNoBlockTableMessage);
        AcDbObjectId blockId;
        if (table->getAt(blockName, blockId) == Acad::eOk)
            return blockId;
    }
    const auto source = std::make_unique<AcDbDatabase>(false, true);
    // Block and file share one name: "X" leads to the block QZTR_X and the file QZTR_X.dwg.
    const CString file = service.getApplPath() + L"\\Template\\" + blockName + L".dwg";
    if (source->readDwgFile(file) != Acad::eOk)
        return failWith(service, kUnreadableTemplateMessage);
    AcDbObjectId blockId;
    if (drawing->insert(blockId, blockName, source.get(), true) != Acad::eOk)
        return failWith(service, kNotInsertedMessage);
    return blockId;
}
