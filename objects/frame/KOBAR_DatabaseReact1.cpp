#include "KOBAR_DatabaseReact1.h"

#include "ObjectsModuleClasses.h"
#include "ObjectsModuleState.h"
#include "ObjectsService.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLayerTableRecord.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(KOBAR_DatabaseReact1, AcDbDatabaseReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {

// The system layer that only STRETCH may show.
constexpr int kHiddenLayer = 1;

// Changes the layer for write access: the notice may come while the layer is still open for
// write (status 83), which is as good as an upgrade; one that fails leaves the layer as it is.
template <class Change> bool changeLayer(AcDbLayerTableRecord* layer, Change change)
{
    const Acad::ErrorStatus status = layer->upgradeOpen();
    if (status != Acad::eOk && status != Acad::eWasOpenForWrite)
        return false;
    change();
    if (status == Acad::eOk)
        layer->downgradeOpen();
    return true;
}

// Thaws and hides the layer; true when it had to be thawed (the drawing then needs a regeneration).
bool keepHidden(AcDbLayerTableRecord* layer)
{
    bool thawed = false;
    if (layer->isFrozen())
        thawed = changeLayer(layer, [&] { layer->setIsFrozen(false); });
    if (!layer->isOff())
        changeLayer(layer, [&] { layer->setIsOff(true); });
    return thawed;
}

void regenerateCurrentDrawing()
{
    if (AcApDocManager* documents = acDocManager)
        documents->sendStringToExecute(documents->curDocument(), L"._regen ", true, false, false);
}

} // namespace

KOBAR_DatabaseReact1::KOBAR_DatabaseReact1(AcDbDatabase* database)
{
    if (database != nullptr)
        attach(database);
}

KOBAR_DatabaseReact1::~KOBAR_DatabaseReact1()
{
    detach();
}

void KOBAR_DatabaseReact1::attach(AcDbDatabase* database)
{
    detach();
    if (database == nullptr)
        return;
    database_ = database;
    database_->addReactor(this);
}

void KOBAR_DatabaseReact1::detach()
{
    if (database_ == nullptr)
        return;
    database_->removeReactor(this);
    database_ = nullptr;
}

void KOBAR_DatabaseReact1::goodbye(const AcDbDatabase* database)
{
    if (database == database_)
        database_ = nullptr;
}

void KOBAR_DatabaseReact1::objectModified(const AcDbDatabase*, const AcDbObject* object)
{
    const CString command = getCommandNames();
    if (command == L"QSAVE" || command == L"CLOSE")
        return;
    KOBAR_ArxService* service = objectsService();
    auto* layer = AcDbLayerTableRecord::cast(object);
    if (layer == nullptr || service == nullptr || isStretchActive())
        return;
    const CString hiddenName = service->getLayerName(kHiddenLayer);
    const ACHAR* name = nullptr;
    layer->getName(name);
    if (hiddenName == L"0" || name == nullptr || hiddenName.CompareNoCase(name) != 0)
        return;
    if (keepHidden(layer))
        regenerateCurrentDrawing();
}
