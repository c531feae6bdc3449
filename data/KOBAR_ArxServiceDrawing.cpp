// The service's operations on the working drawing and the editor: layers and styles, editor
// settings, the id lists of a command, the application's objects in the drawing and the layout
// cover record.
#include "KOBAR_ArxService.h"

#include "CommandNames.h"
#include "DrawingSelection.h"
#include "KOBAR_SymbolRecords.h"
#include "KobarDictionary.h"
#include "KobarMessageBox.h"
#include "ModelSpace.h"
#include "QZTRVisible.h"
#include "RealComparisons.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "ed/acedSysVar.h"
#include "ed/acedUcs.h"
#include "rx/AcRxClass.h"
#include "win/FileApi.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr const wchar_t* kStandardName = L"Standard";
constexpr const wchar_t* kLayerZeroName = L"0";
constexpr const wchar_t* kCoverRecordKey = L"KOBAR_COVER";
// With kCoverDefaultNumber, what getLayoutCoverInfo reports for a layout without a cover record:
// "XX" for the first two texts, "0" for the third and fourth.
constexpr const wchar_t* kCoverDefaultName = L"XX";
constexpr const wchar_t* kCoverDefaultNumber = L"0";
// Group code of a text item.
constexpr short kTextGroup = 1;
// The viewport number of paper space itself.
constexpr short kPaperSpaceViewport = 1;
// The menu's LISP files: active under ".mnl", switched off under ".sav".
constexpr const wchar_t* kMenuFiles[] = {L"\\Menu\\QZTR_Kobar_2012", L"\\Menu\\QZTR_Kobar_2012_DblClk"};

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// The fallback is in place before the record is tried, so a null or erased id, or one of another
// record type, yields it instead of an empty name.
template <class Record> CString recordName(AcDbObjectId id, const wchar_t* fallback)
{
    AcDbObjectPointer<Record> record(id, AcDb::kForRead);
    CString name = fallback;
    if (record.openStatus() == Acad::eOk)
        record->getName(name);
    return name;
}

// Table and the member pointer must name the same symbol table. The id stays null when there is no
// working drawing, when the table cannot be opened or when it has no such name; nothing is
// created.
template <class Table> AcDbObjectId recordIdByName(AcDbObjectId (AcDbDatabase::*tableId)() const, const CString& name)
{
    AcDbDatabase* db = workingDatabase();
    AcDbObjectId id;
    if (db == nullptr)
        return id;
    AcDbObjectPointer<Table> table((db->*tableId)(), AcDb::kForRead);
    if (table.openStatus() == Acad::eOk)
        table->getAt(name, id);
    return id;
}

// A variable that cannot be read gives 0, which callers cannot tell from a variable whose value is
// 0.
short shortVariable(const wchar_t* name)
{
    resbuf value{};
    return acedGetVar(name, &value) == RTNORM ? value.resval.rint : 0;
}

void setShortVariable(const wchar_t* name, short number)
{
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = number;
    acedSetVar(name, &value);
}

// Empty when the variable cannot be read or is not a text.
CString textVariable(const wchar_t* name)
{
    resbuf value{};
    if (acedGetVar(name, &value) != RTNORM || value.restype != RTSTR)
        return CString();
    CString text(value.resval.rstring != nullptr ? value.resval.rstring : L"");
    // acedGetVar allocates the string and leaves it to the caller, so it is released here, after
    // the copy has been taken.
    acutDelString(value.resval.rstring);
    return text;
}

void setTextVariable(const wchar_t* name, const CString& text)
{
    resbuf value{};
    value.restype = RTSTR;
    // The resbuf field is not const, hence the cast; the text belongs to the caller and outlives
    // the call.
    value.resval.rstring = const_cast<ACHAR*>(text.GetString());
    acedSetVar(name, &value);
}

// The upright half of the circle, where texts read from left to right: an angle in (90°, 270°]
// turns a text on its head.
bool isUpsideDownAngle(double angle)
{
    // Expects an angle in [0, 2π), so callers bring it there first: -100° as such would count as
    // readable, as 260° it is on its head. The limits are compared with a tolerance, so rounding
    // does not flip a text: one at 90° stays as it is, one at 270° is turned.
    const double quarter = kFullTurn / 4.0;
    return !isEqualDouble(angle, quarter) &&
           (isEqualDouble(angle, 3.0 * quarter) || (angle > quarter && angle < 3.0 * quarter));
}

// CVPORT is 1 only while paper space itself is current. In model space, or inside a viewport of a
// layout, it is 2 or more and the answer is false.
bool isPaperSpaceCurrent()
{
    return shortVariable(L"CVPORT") == kPaperSpaceViewport;
}

// Null when there is no layout manager or no active layout name. Opening that id then fails, which
// is how the cover functions notice it.
AcDbObjectId currentLayoutId()
{
    AcDbLayoutManager* layouts = acdbLayoutManager();
    std::wstring name;
    if (layouts == nullptr || layouts->getActiveLayoutName(name, false) != Acad::eOk)
        return AcDbObjectId::kNull;
    return layouts->findLayoutNamed(name.c_str());
}

} // namespace

// --- Layers, linetypes and text styles

AcDbObjectId KOBAR_ArxService::getLayerId(int number)
{
    return symbols_->layerByNumber(number);
}

// Goes through the id, so a layer renamed by the user is reported under its present name; "0" when
// the layer cannot be opened.
CString KOBAR_ArxService::getLayerName(int number)
{
    return getLayerName(getLayerId(number));
}

AcDbObjectId KOBAR_ArxService::getStyleId(int number)
{
    return symbols_->styleByNumber(number);
}

CString KOBAR_ArxService::getStyleName(int number)
{
    return getStyleName(getStyleId(number));
}

void KOBAR_ArxService::addLayerAt(int number, AcDbObjectId layerId, bool update)
{
    symbols_->addLayerAt(number, layerId, update);
}

void KOBAR_ArxService::addStyleAt(int number, AcDbObjectId styleId, bool update)
{
    symbols_->addStyleAt(number, styleId, update);
}

void KOBAR_ArxService::loadUserLayers()
{
    symbols_->loadUserLayers();
}

void KOBAR_ArxService::loadUserStyles()
{
    symbols_->loadUserStyles();
}

// Unlike the overload by number, this one looks the name up in the working drawing and leaves the
// drawing unchanged; null when the layer is missing.
AcDbObjectId KOBAR_ArxService::getLayerId(CString name)
{
    return recordIdByName<AcDbLayerTable>(&AcDbDatabase::layerTableId, name);
}

CString KOBAR_ArxService::getLayerName(AcDbObjectId layerId)
{
    return recordName<AcDbLayerTableRecord>(layerId, kLayerZeroName);
}

int KOBAR_ArxService::getLayerColor(CString name)
{
    return getLayerColor(getLayerId(name));
}

// 0 when the layer cannot be opened, which includes the null id that an unknown name leads to in
// the overload above.
int KOBAR_ArxService::getLayerColor(AcDbObjectId layerId)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    return layer.openStatus() == Acad::eOk ? layer->color().colorIndex() : 0;
}

AcDbObjectId KOBAR_ArxService::getLayerNullId()
{
    return getLayerId(CString(kLayerZeroName));
}

bool KOBAR_ArxService::isLayerOn(AcDbObjectId layerId)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    // A frozen layer counts as not on. A layer that cannot be opened counts as on, so a bad id
    // does not make its entities appear hidden.
    return layer.openStatus() != Acad::eOk || (!layer->isOff() && !layer->isFrozen());
}

bool KOBAR_ArxService::isLayerPlotable(AcDbObjectId layerId)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    // As in isLayerOn, a layer that cannot be opened gets the permissive answer.
    return layer.openStatus() != Acad::eOk || layer->isPlottable();
}

AcDbObjectId KOBAR_ArxService::getLinetypeId(AcDbObjectId layerId)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    return layer.openStatus() == Acad::eOk ? layer->linetypeObjectId() : AcDbObjectId::kNull;
}

AcDbObjectId KOBAR_ArxService::getLinetypeId(CString name)
{
    return symbols_->linetypeByName(name);
}

AcDbObjectId KOBAR_ArxService::getStyleId(CString name)
{
    return recordIdByName<AcDbTextStyleTable>(&AcDbDatabase::textStyleTableId, name);
}

CString KOBAR_ArxService::getStyleName(AcDbObjectId styleId)
{
    return recordName<AcDbTextStyleTableRecord>(styleId, kStandardName);
}

CString KOBAR_ArxService::getDimStyleName(AcDbObjectId dimStyleId)
{
    return recordName<AcDbDimStyleTableRecord>(dimStyleId, kStandardName);
}

void KOBAR_ArxService::setCurrentLayer(CString name)
{
    // Must be read before CLAYER is set. There is one place to remember a layer: with A current,
    // setting B and then C leaves B remembered, and getCurrentLayer brings back B, not A.
    savedLayer_ = textVariable(L"CLAYER");
    setTextVariable(L"CLAYER", name);
}

void KOBAR_ArxService::getCurrentLayer()
{
    setTextVariable(L"CLAYER", savedLayer_);
}

// --- Editor settings

bool KOBAR_ArxService::getOrthoMode()
{
    return shortVariable(L"ORTHOMODE") != 0;
}

void KOBAR_ArxService::setOrthoMode(bool on)
{
    setShortVariable(L"ORTHOMODE", on ? 1 : 0);
}

// Pairs with restoreOrthoMode and does not nest, since a second save overwrites the first. With
// ortho off, mode 1 switches it on and the restore switches it off again; with mode 2 neither call
// touches it, so a change the user makes in between remains.
void KOBAR_ArxService::saveOrthoMode(int mode)
{
    orthoSaveMode_ = mode;
    // Read before the mode is applied, otherwise the restore would give back the command's own
    // setting.
    savedOrtho_ = getOrthoMode();
    if (mode == 0 || mode == 1)
        setOrthoMode(mode == 1);
}

void KOBAR_ArxService::restoreOrthoMode()
{
    // Needs a saveOrthoMode before it: the members start as mode 0 and ortho off, so a restore
    // without a save switches ortho off.
    if (orthoSaveMode_ < 2)
        setOrthoMode(savedOrtho_);
}

// In radians; 0 when the variable cannot be read.
double KOBAR_ArxService::getSnapAngle()
{
    resbuf value{};
    return acedGetVar(L"SNAPANG", &value) == RTNORM ? value.resval.rreal : 0.0;
}

void KOBAR_ArxService::setSnapAngle(double angle)
{
    resbuf value{};
    value.restype = RTREAL;
    value.resval.rreal = angle;
    acedSetVar(L"SNAPANG", &value);
}

AcGePoint3d KOBAR_ArxService::getUCSBase()
{
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    return origin;
}

double KOBAR_ArxService::getUCSRotation()
{
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    // The reference axis gives the angle its sense, counterclockwise about world Z. A user X axis
    // along world -Y gives 3π/2; without the reference it would be π/2, the same as for +Y.
    return AcGeVector3d::kXAxis.angleTo(x, AcGeVector3d::kZAxis);
}

bool KOBAR_ArxService::checkUcsSystem()
{
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    // Only the Z axis is compared, so a UCS that is moved or turned about Z passes. The length is
    // that of the difference of two unit vectors: 0 for equal axes, 2 for a Z axis pointing down.
    if ((z.normal() - AcGeVector3d::kZAxis).length() < kKobarTolerance)
        return true;
    kobarMessageBox(getMessageText(1, 20), MB_OK | MB_ICONERROR);
    return false;
}

// With a direction of 200° and a reference of 30° the angle is 170° and the answer true; a
// direction of 10° gives -20°, becomes 340°, and the answer is false. A direction without x and y
// counts as 0°.
bool KOBAR_ArxService::getVectorSide(const AcGeVector3d& direction, double referenceAngle)
{
    double angle = std::atan2(direction.y, direction.x);
    // atan2 gives (-π, π]; the negative half is moved up to reach [0, 2π).
    if (angle < 0.0)
        angle += kFullTurn;
    if (!isEqualDouble(referenceAngle, kFullTurn)) {
        angle -= referenceAngle;
        // A single turn is added, which is enough for reference angles from 0 to 2π; one outside
        // that range can leave the angle outside what isUpsideDownAngle expects.
        if (angle < 0.0)
            angle += kFullTurn;
    }
    return isUpsideDownAngle(angle);
}

bool KOBAR_ArxService::mustBeRotated(double angle)
{
    // One turn is added to a negative angle and none is taken off, so the angle must lie between
    // -2π and 2π. For example -100° becomes 260° and must be rotated, while 460° would not be
    // recognised as 100°.
    return isUpsideDownAngle(angle < 0.0 ? angle + kFullTurn : angle);
}

// The service switches recording off once for all its nested callers, so that the host's own
// count of switches stays balanced.
void KOBAR_ArxService::disableUndoRecord()
{
    // The count rises even without a working drawing, so each disable still needs its enable. The
    // database is asked for anew in both calls, so the outermost pair must run with the same
    // drawing as the working one.
    if (undoOffCount_++ == 0)
        if (AcDbDatabase* db = workingDatabase())
            db->disableUndoRecording(true);
}

void KOBAR_ArxService::enableUndoRecord()
{
    // A surplus enable is ignored; a negative count would keep the next disable from switching
    // recording off.
    if (undoOffCount_ == 0)
        return;
    if (--undoOffCount_ == 0)
        if (AcDbDatabase* db = workingDatabase())
            db->disableUndoRecording(false);
}

void KOBAR_ArxService::resetUndoRecord()
{
    if (undoOffCount_ == 0)
        return;
    // Drops all open levels at once: a count of 3 becomes 1, and the enable takes it to 0 and
    // switches recording on a single time.
    undoOffCount_ = 1;
    enableUndoRecord();
}

bool KOBAR_ArxService::isCommandPlot()
{
    // The whole text is compared, with regard to case, so a longer string that merely contains
    // PLOT does not match.
    const CString command = getCommandNames();
    // -PLOT is PLOT asking on the command line.
    return command == L"PLOT" || command == L"-PLOT" || command == L"BATCHPLOTLAYOUT" || command == L"EXPORTPDF";
}

// --- Id lists

void KOBAR_ArxService::appendDrawSpaceId(AcDbObjectId id)
{
    drawSpaceIds_.append(id);
}

void KOBAR_ArxService::removeDrawSpaceId(AcDbObjectId id)
{
    drawSpaceIds_.remove(id);
}

void KOBAR_ArxService::addBezVerlegtId(AcDbObjectId id)
{
    bezVerlegtIds_.append(id);
}

void KOBAR_ArxService::addDimensionId(AcDbObjectId id)
{
    dimensionIds_.append(id);
}

void KOBAR_ArxService::addErasedId(AcDbObjectId id)
{
    erasedIds_.append(id);
}

// --- The application's objects in the drawing

AcDbObjectId KOBAR_ArxService::activeDrawSpaceId()
{
    // The id setting may still hold a drawing space while the flag is off; drawSpaceId answers
    // regardless of the flag.
    return getIntData(L"drawSpaceActiv") != 0 ? drawSpaceId() : AcDbObjectId::kNull;
}

AcDbObjectId KOBAR_ArxService::drawSpaceId()
{
    return getObjData(L"drawSpaceId");
}

AcDbObjectId KOBAR_ArxService::getPosHerausContainerId()
{
    return kobarEntryId(workingDatabase(), kPosHerausContainerKey);
}

AcDbObjectId KOBAR_ArxService::getMatteContainerId()
{
    return kobarEntryId(workingDatabase(), kMatteContainerKey);
}

// The first matching reactor wins; null when the entity is null or has none.
AcDbObjectId KOBAR_ArxService::getPosHerausReactor(const AcDbEntity* entity)
{
    if (entity == nullptr)
        return AcDbObjectId::kNull;
    // The object module's link reactors; this module knows them by name only.
    for (void* reactor : *entity->reactors()) {
        // The array mixes pointers to transient reactors with object ids stored as pointers. Only
        // the persistent ones may be turned into an id, so the test has to come first.
        if (!acdbIsPersistentReactor(reactor))
            continue;
        const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
        // The class is taken from the id, so the reactor object need not be opened. The names are
        // compared exactly: a class derived from one of the two would not be found, and renaming
        // either class means changing it here too.
        const AcRxClass* type = id.objectClass();
        if (type != nullptr &&
            (CString(type->name()) == L"QZTRPosHerausReact" || CString(type->name()) == L"QZTRDivHerausReact"))
            return id;
    }
    return AcDbObjectId::kNull;
}

AcDbObjectId KOBAR_ArxService::getPosHerausReactor(AcDbObjectId entityId)
{
    AcDbEntityPointer entity(entityId, AcDb::kForRead);
    // The entity stays open for read until the inner search has returned.
    return entity.openStatus() == Acad::eOk ? getPosHerausReactor(entity.object()) : AcDbObjectId::kNull;
}

AcDbObjectId KOBAR_ArxService::createVisible()
{
    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(workingDatabase(), true), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    // An existing state is returned unchanged, so repeated calls neither replace nor reset it.
    if (dictionary->getAt(kVisibleKey, id) == Acad::eOk)
        return id;
    AcDbObjectPointer<QZTRVisible> visible;
    visible.create();
    // With setAt the dictionary takes the new object over and gives it an id. If that fails, the
    // object is in no database and the smart pointer disposes of it.
    if (dictionary->setAt(kVisibleKey, visible.object(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

AcDbObjectId KOBAR_ArxService::getVisible()
{
    return kobarEntryId(workingDatabase(), kVisibleKey);
}

void KOBAR_ArxService::deleteVisible()
{
    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(workingDatabase()), AcDb::kForWrite);
    AcDbObjectId id;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(kVisibleKey, id) != Acad::eOk)
        return;
    AcDbObjectPointer<AcDbObject> visible(id, AcDb::kForWrite);
    if (visible.openStatus() == Acad::eOk)
        visible->erase();
    // The object is closed before its entry goes. The entry is removed even when the object could
    // not be opened, so that the next createVisible finds the key free and makes a new state.
    visible.close();
    dictionary->remove(kVisibleKey);
}

// Null when the drawing has no visibility state; none is created for the question.
AcDbObjectId KOBAR_ArxService::getVisibleHeraus()
{
    AcDbObjectPointer<QZTRVisible> visible(getVisible(), AcDb::kForRead);
    return visible.openStatus() == Acad::eOk ? visible->getPosHeraus() : AcDbObjectId::kNull;
}

// --- The cover record of the current layout: items third, fourth, first, second

void KOBAR_ArxService::getLayoutCoverInfo(CString& first, CString& second, CString& third, CString& fourth)
{
    if (!isPaperSpaceCurrent())
        return;
    first = second = kCoverDefaultName;
    third = fourth = kCoverDefaultNumber;
    AcDbObjectPointer<AcDbLayout> layout(currentLayoutId(), AcDb::kForRead);
    if (layout.openStatus() != Acad::eOk)
        return;
    AcDbObjectPointer<AcDbDictionary> extension(layout->extensionDictionary(), AcDb::kForRead);
    // Closed early because setLayoutCoverInfo, called below, may have to upgrade the layout to
    // write, which fails while another reader has it open.
    layout.close();
    AcDbObjectId recordId;
    // Also taken for a layout without an extension dictionary, since its null id cannot be opened.
    if (extension.openStatus() != Acad::eOk || extension->getAt(kCoverRecordKey, recordId) != Acad::eOk) {
        extension.close();
        // Reading a layout for the first time thus writes a record with the defaults into the
        // drawing. The extension dictionary is closed above because this call opens it for write.
        setLayoutCoverInfo(first, second, third, fourth);
        return;
    }
    extension.close();
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
    resbuf* chain = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&chain) != Acad::eOk)
        return;
    // Must follow the order in which setLayoutCoverInfo builds the chain. Items "5", "7", "A", "B"
    // give third "5", fourth "7", first "A" and second "B".
    CString* const targets[] = {&third, &fourth, &first, &second};
    const resbuf* item = chain;
    for (CString* target : targets) {
        if (item == nullptr)
            break;
        // An item of another type still uses up its place, and its target keeps the default; so do
        // the targets a short chain does not reach.
        if (item->restype == kTextGroup)
            *target = item->resval.rstring;
        item = item->rbnext;
    }
    // rbChain hands out a chain that belongs to the caller.
    acutRelRb(chain);
}

void KOBAR_ArxService::setLayoutCoverInfo(CString first, CString second, CString third, CString fourth)
{
    if (!isPaperSpaceCurrent())
        return;
    AcDbObjectPointer<AcDbLayout> layout(currentLayoutId(), AcDb::kForRead);
    if (layout.openStatus() != Acad::eOk)
        return;
    // The layout is opened for read and upgraded only when it still lacks an extension dictionary.
    // Having it open for write already is as good as a successful upgrade.
    if (layout->extensionDictionary().isNull()) {
        const Acad::ErrorStatus upgraded = layout->upgradeOpen();
        if ((upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite) ||
            layout->createExtensionDictionary() != Acad::eOk)
            return;
    }
    // The id has to be fetched while the layout is still open.
    AcDbObjectPointer<AcDbDictionary> extension(layout->extensionDictionary(), AcDb::kForWrite);
    layout.close();
    if (extension.openStatus() != Acad::eOk)
        return;
    AcDbObjectId recordId;
    AcDbObjectPointer<AcDbXrecord> record;
    // An existing record is reused and its contents replaced; a new one is made only when the key
    // is missing.
    if (extension->getAt(kCoverRecordKey, recordId) == Acad::eOk) {
        if (record.open(recordId, AcDb::kForWrite) != Acad::eOk)
            return;
    } else {
        record.create();
        if (extension->setAt(kCoverRecordKey, record.object(), recordId) != Acad::eOk)
            return;
    }
    // Third and fourth come first, as getLayoutCoverInfo reads them; the closing 0 ends the
    // argument list.
    resbuf* chain = acutBuildList(kTextGroup, third.GetString(), kTextGroup, fourth.GetString(), kTextGroup,
                                  first.GetString(), kTextGroup, second.GetString(), 0);
    record->setFromRbChain(*chain);
    // The record keeps its own copy of the items, so the chain is released here.
    acutRelRb(chain);
}

// --- Lists of the drawing

void KOBAR_ArxService::updateStabListe()
{
    for (const AcDbObjectId& id : entitiesOfType(L"QZTRStabListe"))
        updateEntityGraphics(id);
}

AcDbObjectIdArray KOBAR_ArxService::getMatteListeIds()
{
    return entitiesOfType(L"QZTRMatteListe");
}

// --- Menu files

void KOBAR_ArxService::activateMnlFile()
{
    // MoveFileW fails when the source is missing or the target exists, and the result is not
    // looked at. A second call in a row therefore changes nothing, and one missing file does not
    // keep the other from being renamed.
    for (const wchar_t* file : kMenuFiles)
        MoveFileW(applPath_ + file + L".sav", applPath_ + file + L".mnl");
}

// The reverse renaming, with the same behaviour when a file is missing or already switched off.
void KOBAR_ArxService::deactivateMnlFile()
{
    for (const wchar_t* file : kMenuFiles)
        MoveFileW(applPath_ + file + L".mnl", applPath_ + file + L".sav");
}
