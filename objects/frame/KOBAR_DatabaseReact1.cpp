#include "KOBAR_DatabaseReact1.h"

#include "DimensionAdaptation.h"
#include "DrawSpaceMembership.h"
#include "ExactClass.h"
#include "HerausContainer.h"
#include "HiddenLayer.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OtherDrawingClones.h"
#include "QZTRBezVerlegt.h"
#include "ScheduleChanges.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDimension.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/BlockNames.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(KOBAR_DatabaseReact1, AcDbDatabaseReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {

// A bar or special shape that comes into model space (drawn, pasted, inserted) is one of the
// drawing's positions; in paper space or a block definition it is not.
void listNewPosition(const AcDbObject* object)
{
    if (!isExactClass(object, L"QZTRPosHeraus") && !isExactClass(object, L"QZTRDivHeraus"))
        return;
    if (object->objectId().isNull() || object->database() != acdbHostApplicationServices()->workingDatabase())
        return;
    if (object->ownerId().isNull() || object->ownerId() != namedBlockId(object->database(), ACDB_MODEL_SPACE))
        return;
    appendToHerausContainer(object->objectId());
}

// A drawing space is a region of model space: an entity that comes there joins the space it names.
// One in a block definition does not (the space would rescale the block for every reference), nor
// one copied in from another drawing, whose names are that drawing's.
bool joinsDrawSpace(const AcDbObject* object)
{
    return !isCloningFromOtherDrawing() && object->database() != nullptr && !object->ownerId().isNull() &&
           object->ownerId() == namedBlockId(object->database(), ACDB_MODEL_SPACE);
}

// Labels changed in a command bring their shape's label up to date when the command ends.
void noteChangedLabel(const AcDbObject* object)
{
    if (object == nullptr || object->isA() == nullptr || object->isA() != QZTRBezVerlegt::desc())
        return;
    if (KOBAR_ArxService* service = objectsService())
        service->addBezVerlegtId(object->objectId());
}

// The host's linear dimensions, by their exact class: the system draws no other kind.
bool isSystemDimensionKind(const AcDbObject* object)
{
    return isExactClass(object, L"AcDbRotatedDimension") || isExactClass(object, L"AcDbAlignedDimension");
}

// A pasted dimension is only noted the first time: the paste modifies it before it has its place.
void adaptOrNoteDimension(const AcDbObject* object, const CString& command)
{
    KOBAR_ArxService* service = objectsService();
    if (command == L"PASTECLIP" && service != nullptr && !service->hasDimensionId(object->objectId())) {
        service->addDimensionId(object->objectId());
        return;
    }
    // The host hands the dimension over still open for write, inside its own modification notice.
    adaptDimension(const_cast<AcDbDimension*>(AcDbDimension::cast(object)));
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
    // Registered last, once all it needs is there: a reactor whose attach ran short of memory is
    // on no database's list when it goes.
    ScheduleChanges::follow(database);
    try {
        database->addReactor(this);
    } catch (...) {
        ScheduleChanges::forget(database);
        throw;
    }
    database_ = database;
}

void KOBAR_DatabaseReact1::detach()
{
    if (database_ == nullptr)
        return;
    database_->removeReactor(this);
    ScheduleChanges::forget(database_);
    database_ = nullptr;
}

void KOBAR_DatabaseReact1::goodbye(const AcDbDatabase* database)
{
    ScheduleChanges::forget(database);
    if (database == database_)
        database_ = nullptr;
}

void KOBAR_DatabaseReact1::objectAppended(const AcDbDatabase* database, const AcDbObject* object)
{
    if (database == nullptr)
        return;
    listNewPosition(object);
    noteChangedLabel(object);
    if (joinsDrawSpace(object))
        addToDrawSpace(object);
    ScheduleChanges::note(object);
    if (AcDbLayerTableRecord::cast(object) != nullptr)
        noteNewLayer(object->objectId());
}

void KOBAR_DatabaseReact1::objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased)
{
    if (database == nullptr)
        return;
    // U and REDO bring back the drawing space's member list as the command left it; taken out here
    // as well, unrecorded, REDO would restore the list without the members it brings back.
    if (!erased)
        noteChangedLabel(object);
    else if (!isCommandUndo())
        removeFromDrawSpace(object);
    ScheduleChanges::note(object);
}

void KOBAR_DatabaseReact1::objectModified(const AcDbDatabase*, const AcDbObject* object)
{
    const CString command = getCommandNames();
    if (isSaveCommand(command) || command == L"CLOSE")
        return;
    noteChangedLabel(object);
    ScheduleChanges::note(object);
    // U and REDO bring back a dimension and its record as they were, each in its turn: adapted in
    // between, the dimension would take the scale of a record that is not yet back. One cloned in
    // from another drawing is adapted once its ids are its own, as the clone ends: until then its
    // record is found through the drawing it came from.
    if (isSystemDimensionKind(object) && !isCommandUndo() && !isCloningFromOtherDrawing())
        adaptOrNoteDimension(object, command);
    guardHiddenLayer(object);
}
