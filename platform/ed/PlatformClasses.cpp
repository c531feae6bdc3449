/*
 * Brings the platform's runtime classes and its global service objects into being in one call. It
 * first asks the listed classes for their descriptors, then links the descriptors into a class
 * tree, and last calls the accessors of the shared objects. The order matters: the tree is built
 * from the classes registered by then, and module classes derived from these need their parents in
 * place. The function returns nothing, and what it sets up lives in the runtime's own registries.
 */
#include "ed/PlatformClasses.h"

#include "db/AcDbAlignedDimension.h"
#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbArc.h"
#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbCircle.h"
#include "db/AcDbCurve.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbDimension.h"
#include "db/AcDbEntity.h"
#include "db/AcDbEntityReactor.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLine.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbLinetypeTableRecord.h"
#include "db/AcDbMText.h"
#include "db/AcDbObject.h"
#include "db/AcDbObjectReactor.h"
#include "db/AcDbPlotSettings.h"
#include "db/AcDbPoint.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbRegAppTableRecord.h"
#include "db/AcDbRegion.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbSolid.h"
#include "db/AcDbSortentsTable.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableRecord.h"
#include "db/AcDbText.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "db/AcDbViewport.h"
#include "db/AcDbXrecord.h"
#include "ap/AcApDocManager.h"
#include "ap/AcApDocManagerReactor.h"
#include "ap/AcApDocument.h"
#include "ed/AcDbDoubleClickEdit.h"
#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcEdInputContextReactor.h"
#include "ed/AcEdJig.h"
#include "ed/AcEdUIContext.h"
#include "ed/AcEditor.h"
#include "ed/AcEditorReactor.h"
#include "gi/AcGiDrawable.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxEventReactor.h"
#include "rx/AcRxService.h"

void registerPlatformClasses()
{
    // Each desc is a static member without parameters, so the pointers share one plain function
    // type and a single loop can call them. The returned descriptor is dropped, as the call is
    // made for its effect. A platform class added later needs an entry here as well as its header
    // above; without the entry, a module that names it as a parent may not find it.
    for (AcRxClass* (*describe)() : {
             &AcGiDrawable::desc, &AcDbObject::desc, &AcDbEntity::desc, &AcDbCurve::desc, &AcDbLine::desc, &AcDbPoint::desc,
             &AcDbArc::desc, &AcDbCircle::desc, &AcDbPolyline::desc, &AcDb2dPolyline::desc, &AcDb3dPolyline::desc,
             &AcDbVertex::desc, &AcDb2dVertex::desc, &AcDb3dPolylineVertex::desc, &AcDbText::desc, &AcDbMText::desc,
             &AcDbAttributeDefinition::desc, &AcDbAttribute::desc, &AcDbBlockReference::desc, &AcDbDimension::desc,
             &AcDbRotatedDimension::desc, &AcDbAlignedDimension::desc, &AcDbSolid::desc, &AcDbRegion::desc,
             &AcDbViewport::desc, &AcDbProxyEntity::desc, &AcDbProxyObject::desc, &AcDbDictionary::desc,
             &AcDbXrecord::desc, &AcDbSortentsTable::desc, &AcDbPlotSettings::desc, &AcDbLayout::desc, &AcDbSymbolTable::desc,
             &AcDbSymbolTableRecord::desc, &AcDbBlockTable::desc, &AcDbBlockTableRecord::desc,
             &AcDbLayerTable::desc, &AcDbLayerTableRecord::desc, &AcDbLinetypeTable::desc,
             &AcDbLinetypeTableRecord::desc, &AcDbTextStyleTable::desc, &AcDbTextStyleTableRecord::desc,
             &AcDbDimStyleTable::desc, &AcDbDimStyleTableRecord::desc, &AcDbRegAppTable::desc,
             &AcDbRegAppTableRecord::desc, &AcDbDatabase::desc, &AcDbObjectReactor::desc,
             &AcDbEntityReactor::desc, &AcDbDatabaseReactor::desc, &AcRxEventReactor::desc, &AcRxService::desc, &AcRxDictionary::desc,
             &AcRxDynamicLinker::desc, &AcEditorReactor::desc, &AcEditor::desc, &AcEdCommand::desc,
             &AcEdCommandStack::desc, &AcEdJig::desc, &AcEdUIContext::desc, &AcEdInputContextReactor::desc,
             &AcDbDoubleClickEdit::desc, &AcApDocManagerReactor::desc, &AcApDocument::desc,
             &AcApDocManager::desc})
        describe();
    // Has to follow the loop: it links the registered classes to their parents by name, and a
    // class described after it would stay outside the tree until it is built again.
    acrxBuildClassHierarchy();
    // The pointers that these four calls return are dropped too; the calls are made so that the
    // objects exist before a module asks for them.
    acrxDynamicLinkerPtr();
    acedEditorPtr();
    acedRegCmdsPtr();
    acDocManagerPtr();
}
