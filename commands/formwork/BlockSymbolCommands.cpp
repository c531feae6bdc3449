// BLOCKMAN: a symbol of the library chosen in the block manager, inserted at the scale its mode
// asks for and placed by the user. BLOCKCHANGE: selected block references, height points and
// coordinate points show another block definition of the drawing.
#include "BlockSymbolSettings.h"
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "KOBAR_BlockChangeDlg.h"
#include "KOBAR_BlockmanDlg.h"
#include "SymbolInsertion.h"
#include "SymbolLibrary.h"

#include "CommandInput.h"
#include "CommandNames.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kBlockChangePrompt = 42;

// Looks a block definition up by name in the working database; an empty name, a table that does
// not open and an unknown name all give the null id. The tests run in that order, so the table is
// asked only once it is open.
AcDbObjectId blockDefinition(const CString& name)
{
    AcDbObjectPointer<AcDbBlockTable> table(acdbHostApplicationServices()->workingDatabase()->blockTableId(),
                                            AcDb::kForRead);
    AcDbObjectId blockId;
    if (name.IsEmpty() || table.openStatus() != Acad::eOk || table->getAt(name, blockId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return blockId;
}

} // namespace

void blockManagerCommand(KOBAR_ArxService& service)
{
    // The choices are copied out before the scope ends, so dialog and resources are gone when the
    // insertion starts.
    INT_PTR result = IDCANCEL;
    CString path;
    CString mode;
    {
        FormworkDialogResources resources;
        KOBAR_BlockmanDlg dialog(service, nullptr);
        result = dialog.DoModal();
        path = dialog.chosenPath();
        mode = dialog.chosenMode();
    }
    if (result != IDOK) {
        service.loadDwgData();
        return;
    }
    // Read after the dialog has closed, so a scale stored while it was open already counts.
    const double userScale = service.getDblData(kBlkmanLastScale);
    const double factor = symbolInsertionFactor(mode, service.getDrawingScale(), service.getDrawingUnit(), userScale,
                                                isModelSpaceActive());
    insertSymbolBlock(service, path, factor, userScale, mode);
}

void blockChangeCommand(KOBAR_ArxService& service)
{
    printFormworkText(service, kBlockChangePrompt);
    // The selection comes before the dialog, which is not shown at all when nothing was selected.
    const std::optional<AcDbObjectIdArray> selected = selectOfTypes({L"INSERT", L"QZTRCOORDPOINT", L"QZTRHPOINT"});
    if (!selected || selected->isEmpty())
        return;
    CString name;
    {
        FormworkDialogResources resources;
        KOBAR_BlockChangeDlg dialog(service, nullptr);
        if (dialog.DoModal() != IDOK)
            return;
        name = dialog.blockName();
    }
    // The name is resolved once for all selected objects; if it is not found, none of them is
    // changed.
    const AcDbObjectId blockId = blockDefinition(name);
    if (blockId.isNull())
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        // An object that cannot be opened for write is passed over, and the rest still get the new
        // definition.
        if (reference.openStatus() == Acad::eOk)
            reference->setBlockTableRecord(blockId);
    }
}
