/*
 * Ties double-clicks on a label to the DESCREDIT command. The label class holds only a plain
 * pointer to the editor object owned here, so adding creates the object first and removing
 * detaches it before it is freed.
 */
#include "KOBAR_DblClickBezVerlegt.h"

#include "QZTRBezVerlegt.h"

#include "GlobalCommandInput.h"
#include "PickfirstSelection.h"

#include "ap/AcApDocManager.h"
#include "rx/AcRxClass.h"

#include <memory>

namespace {

std::unique_ptr<KOBAR_DblClickBezVerlegt> editor;

} // namespace

void KOBAR_DblClickBezVerlegt::startEdit(AcDbEntity* entity, AcGePoint3d)
{
    if (entity == nullptr || !entity->isKindOf(QZTRBezVerlegt::desc()))
        return;
    // The selection is set while the entity pointer is still usable; after close() it must not be
    // touched.
    setPickfirstEntity(entity);
    entity->close();
    AcApDocManager* documents = acDocManager;
    if (documents->curDocument() == nullptr)
        return;
    documents->sendStringToExecute(documents->curDocument(), globalCommandInput(L"DESCREDIT"), true, true, true);
}

void addDescrDoubleClickEditor()
{
    AcRxClass* labelClass = QZTRBezVerlegt::desc();
    if (labelClass == nullptr)
        return;
    editor = std::make_unique<KOBAR_DblClickBezVerlegt>();
    labelClass->addX(AcDbDoubleClickEdit::desc(), editor.get());
}

void removeDescrDoubleClickEditor()
{
    if (editor == nullptr)
        return;
    // Another editor may have been put on the class since; only our own is taken off.
    AcRxClass* labelClass = QZTRBezVerlegt::desc();
    if (labelClass != nullptr && labelClass->queryX(AcDbDoubleClickEdit::desc()) == editor.get())
        labelClass->delX(AcDbDoubleClickEdit::desc());
    editor.reset();
}
