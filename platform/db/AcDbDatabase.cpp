/*
 * Forms the public face of a drawing database, whose state lives in a DatabaseCore: objects,
 * header variables, undo history, reactors and file name. The methods here check their arguments
 * and then work through that core. Typed setters and setSysVar meet in one function that validates
 * and stores a header value. A drawing is read only into an empty database, and the file name
 * changes only after a read or save succeeds. Cloning within and between drawings runs inside a
 * CloneRound, and wblock and insert wrap a clone in event notifications and a finishing step.
 */
#include "db/AcDbDatabase.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbDefaultDrawing.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLinetypeLoader.h"
#include "db/AcDbLinetypeTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "win/AtomicFile.h"
#include "win/UnwrittenFiles.h"
#include "db/DatabaseCore.h"
#include "db/CloneRound.h"
#include "db/DatabaseDeepClone.h"
#include "db/DrawingReader.h"
#include "db/FileBytes.h"
#include "win/PlatformMessages.h"
#include "db/DrawingWriter.h"
#include "db/ObjectCloner.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxEventReactor.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDatabase, AcRxObject, nullptr, nullptr)

namespace {
using Variable = HeaderVariables::Variable;
using Value = HeaderVariables::Value;

// The table whose records a header variable of type id names, and the class of those records.
struct IdVariable {
    Variable variable;
    AcDbDatabase::RootObject table;
    AcRxClass* (*recordClass)();
};
// A header variable of type id needs a row here: setId takes the record class from it and
// setSysVar the table, both without expecting a missing entry.
const IdVariable kIdVariables[] = {
    {HeaderVariables::kClayer, AcDbDatabase::kLayerTable, &AcDbLayerTableRecord::desc},
    {HeaderVariables::kCeltype, AcDbDatabase::kLinetypeTable, &AcDbLinetypeTableRecord::desc},
    {HeaderVariables::kTextstyle, AcDbDatabase::kTextStyleTable, &AcDbTextStyleTableRecord::desc},
    {HeaderVariables::kDimstyle, AcDbDatabase::kDimStyleTable, &AcDbDimStyleTableRecord::desc},
};

const IdVariable* idVariable(Variable variable)
{
    for (const IdVariable& entry : kIdVariables)
        if (entry.variable == variable)
            return &entry;
    return nullptr;
}

// Module code names drawings in Windows spelling ("C:\Kobar\Template\QZTR_Coord.dwg"), as a CAD
// host takes them; Linux paths stand as they are.
std::filesystem::path pathOf(const ACHAR* fileName) { return toLinuxPath(fileName); }

// "plan.kdw" keeps its previous version as "plan.bak", as a CAD host does.
constexpr std::string_view kBackupExtension = ".bak";

// Opens erased records as well, so a variable that still refers to one gives its name. A record
// that cannot be opened gives an empty string.
std::wstring recordName(AcDbObjectId id)
{
    AcDbSymbolTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead, true) != Acad::eOk)
        return L"";
    const ACHAR* name = nullptr;
    record->getName(name);
    // Copied before the close, because the name pointer belongs to the record.
    std::wstring result = name ? name : L"";
    record->close();
    return result;
}

} // namespace

// The core has to exist before the default drawing is built, since that adds its objects through
// this database. Passing false leaves the database empty, as readDwgFile requires. The second flag
// has no effect.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : core_(std::make_unique<DatabaseCore>(this))
{
    if (buildDefaultDrawing)
        acdbBuildDefaultDrawing(this);
}

AcDbDatabase::~AcDbDatabase()
{
    // The farewell goes out first, while the core is still there to be asked. The host then drops
    // its working database if it is this one, so that it does not keep a dangling pointer, and the
    // core goes last.
    core_->sayGoodbye();
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    core_.reset();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object)
{
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objectId, AcDbObject* object)
{
    // Nulled before the checks, so a refused append leaves no old id with the caller.
    objectId.setNull();
    if (object == nullptr)
        return Acad::eNullObjectPointer;
    // An object belongs to one database at a time. The test comes before newStub, so a refused
    // object uses up no stub.
    if (object->database() != nullptr)
        return Acad::eAlreadyInDb;
    AcDbStub* stub = core_->newStub();
    // Recorded before the object is linked in, which takes memory: walking the record back takes
    // out whatever part of the append was made.
    UndoHistory& undo = core_->undo();
    if (undo.needsRecordOf(stub)) {
        UndoHistory::Record record;
        record.kind = UndoHistory::Record::Kind::kAppend;
        record.stub = stub;
        undo.add(std::move(record));
    }
    AcDbObjectState::attach(object, stub);
    core_->countObject(1);
    objectId = AcDbObjectId(stub);
    // Told last, when the object has its stub, is counted and its id has been handed out, so
    // whoever hears of the append finds it complete.
    AcDbObjectState::notifyAppended(object);
    return Acad::eOk;
}

// With createIfNotFound a handle that has no object yet still yields an id, which allows a
// reference to an object that arrives later.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& objectId, bool createIfNotFound,
                                                const AcDbHandle& handle, Adesk::UInt32)
{
    objectId.setNull();
    if (handle.isNull())
        return Acad::eNullHandle;
    AcDbStub* stub = core_->stubOf(handle, createIfNotFound);
    // The handle of an object let go still names it, erased.
    if (stub == nullptr || (!createIfNotFound && !stub->isFilled() && !stub->released))
        return Acad::eUnknownHandle;
    objectId = AcDbObjectId(stub);
    return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return core_->handseed(); }

Adesk::Int32 AcDbDatabase::approxNumObjects() const { return core_->objectCount(); }

AcDbObjectId AcDbDatabase::rootObjectId(RootObject root) const { return core_->rootId(root); }

void AcDbDatabase::setRootObjectId(RootObject root, AcDbObjectId id) { core_->setRootId(root, id); }

AcDbObjectId AcDbDatabase::currentSpaceId() const
{
    // Tilemode on means model space is current; off means paper space.
    return tilemode() ? rootObjectId(kModelSpace) : rootObjectId(kPaperSpace);
}

// ---- header variables ----

namespace {
// The typed setters and setSysVar end here, so the valid range of a variable is enforced in one
// place.
Acad::ErrorStatus setVariable(DatabaseCore& core, Variable variable, const Value& value)
{
    if (!HeaderVariables::isValid(variable, value))
        return Acad::eInvalidInput;
    // Storing the value already there counts as success but does not reach the core, so a change
    // that changes nothing is not passed on.
    if (core.header().get(variable) == value)
        return Acad::eOk;
    core.setHeaderVariable(variable, value);
    return Acad::eOk;
}

// Accepts only a live record of this same database and of the class the variable names. The id of
// a text style is refused for kClayer, and so is the id of a layer in another drawing.
Acad::ErrorStatus setId(AcDbDatabase* database, DatabaseCore& core, Variable variable, AcDbObjectId id)
{
    const IdVariable* kind = idVariable(variable);
    // The order matters: the null id is caught before the id is asked further questions, and a
    // missing class before isDerivedFrom is called on it.
    if (id.isNull() || id.database() != database || id.isErased() || id.objectClass() == nullptr ||
        !id.objectClass()->isDerivedFrom(kind->recordClass()))
        return Acad::eInvalidInput;
    Value value;
    value.id = id;
    return setVariable(core, variable, value);
}

Acad::ErrorStatus setInt16(DatabaseCore& core, Variable variable, Adesk::Int16 number)
{
    Value value;
    value.int16 = number;
    return setVariable(core, variable, value);
}

Acad::ErrorStatus setReal(DatabaseCore& core, Variable variable, double number)
{
    Value value;
    value.real = number;
    return setVariable(core, variable, value);
}
} // namespace

// The getter and setter of a variable must use the same member of Value, the one its declared type
// selects: id for clayer, real for celtscale, int16 for tilemode.
AcDbObjectId AcDbDatabase::clayer() const { return core_->header().get(HeaderVariables::kClayer).id; }
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId id) { return setId(this, *core_, HeaderVariables::kClayer, id); }
AcDbObjectId AcDbDatabase::celtype() const { return core_->header().get(HeaderVariables::kCeltype).id; }
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId id) { return setId(this, *core_, HeaderVariables::kCeltype, id); }
AcDbObjectId AcDbDatabase::textstyle() const { return core_->header().get(HeaderVariables::kTextstyle).id; }
Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId id)
{
    return setId(this, *core_, HeaderVariables::kTextstyle, id);
}
AcDbObjectId AcDbDatabase::dimstyle() const { return core_->header().get(HeaderVariables::kDimstyle).id; }
Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId id) { return setId(this, *core_, HeaderVariables::kDimstyle, id); }

AcCmColor AcDbDatabase::cecolor() const { return core_->header().get(HeaderVariables::kCecolor).color; }
Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color)
{
    Value value;
    value.color = color;
    return setVariable(*core_, HeaderVariables::kCecolor, value);
}

// Line weights, like insertion units, are kept as 16-bit integers and cast to their enum on the
// way out.
AcDb::LineWeight AcDbDatabase::celweight() const
{
    return static_cast<AcDb::LineWeight>(core_->header().get(HeaderVariables::kCelweight).int16);
}
Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight lineWeight)
{
    return setInt16(*core_, HeaderVariables::kCelweight, static_cast<Adesk::Int16>(lineWeight));
}

double AcDbDatabase::celtscale() const { return core_->header().get(HeaderVariables::kCeltscale).real; }
Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale) { return setReal(*core_, HeaderVariables::kCeltscale, scale); }
double AcDbDatabase::ltscale() const { return core_->header().get(HeaderVariables::kLtscale).real; }
Acad::ErrorStatus AcDbDatabase::setLtscale(double scale) { return setReal(*core_, HeaderVariables::kLtscale, scale); }
double AcDbDatabase::dimscale() const { return core_->header().get(HeaderVariables::kDimscale).real; }
Acad::ErrorStatus AcDbDatabase::setDimscale(double scale) { return setReal(*core_, HeaderVariables::kDimscale, scale); }
double AcDbDatabase::textsize() const { return core_->header().get(HeaderVariables::kTextsize).real; }
Acad::ErrorStatus AcDbDatabase::setTextsize(double size) { return setReal(*core_, HeaderVariables::kTextsize, size); }

AcDb::UnitsValue AcDbDatabase::insunits() const
{
    return static_cast<AcDb::UnitsValue>(core_->header().get(HeaderVariables::kInsunits).int16);
}
Acad::ErrorStatus AcDbDatabase::setInsunits(AcDb::UnitsValue units)
{
    return setInt16(*core_, HeaderVariables::kInsunits, static_cast<Adesk::Int16>(units));
}
Adesk::Int16 AcDbDatabase::lunits() const { return core_->header().get(HeaderVariables::kLunits).int16; }
Acad::ErrorStatus AcDbDatabase::setLunits(Adesk::Int16 units) { return setInt16(*core_, HeaderVariables::kLunits, units); }
Adesk::Int16 AcDbDatabase::luprec() const { return core_->header().get(HeaderVariables::kLuprec).int16; }
Acad::ErrorStatus AcDbDatabase::setLuprec(Adesk::Int16 precision)
{
    return setInt16(*core_, HeaderVariables::kLuprec, precision);
}
Adesk::Int16 AcDbDatabase::aunits() const { return core_->header().get(HeaderVariables::kAunits).int16; }
Acad::ErrorStatus AcDbDatabase::setAunits(Adesk::Int16 units) { return setInt16(*core_, HeaderVariables::kAunits, units); }
Adesk::Int16 AcDbDatabase::auprec() const { return core_->header().get(HeaderVariables::kAuprec).int16; }
Acad::ErrorStatus AcDbDatabase::setAuprec(Adesk::Int16 precision)
{
    return setInt16(*core_, HeaderVariables::kAuprec, precision);
}
// Kept as an integer, 0 or 1, because HeaderVariables has no type of its own for flags.
bool AcDbDatabase::tilemode() const { return core_->header().get(HeaderVariables::kTilemode).int16 != 0; }
Acad::ErrorStatus AcDbDatabase::setTilemode(bool tilemode)
{
    return setInt16(*core_, HeaderVariables::kTilemode, tilemode ? 1 : 0);
}
Adesk::Int16 AcDbDatabase::sortents() const { return core_->header().get(HeaderVariables::kSortents).int16; }
Acad::ErrorStatus AcDbDatabase::setSortents(Adesk::Int16 flags) { return setInt16(*core_, HeaderVariables::kSortents, flags); }
AcGePoint3d AcDbDatabase::insbase() const { return core_->header().get(HeaderVariables::kInsbase).point; }
Acad::ErrorStatus AcDbDatabase::setInsbase(const AcGePoint3d& base)
{
    Value value;
    value.point = base;
    return setVariable(*core_, HeaderVariables::kInsbase, value);
}

bool AcDbDatabase::isHeaderVariable(const ACHAR* name)
{
    // find answers kVariableCount for a name it does not know, so that value is the test for "not
    // found" in getSysVar and setSysVar too.
    return HeaderVariables::find(name) != HeaderVariables::kVariableCount;
}

// Fills a single result buffer whose restype follows the variable's type. Ids and colours come
// back as text: a layer is given by its name, not by its id.
Acad::ErrorStatus AcDbDatabase::getSysVar(const ACHAR* name, resbuf& value) const
{
    Variable variable = HeaderVariables::find(name);
    if (variable == HeaderVariables::kVariableCount)
        return Acad::eKeyNotFound;
    const Value& stored = core_->header().get(variable);
    // Cut off from whatever followed it, so the buffer reads as a list of one.
    value.rbnext = nullptr;
    switch (HeaderVariables::type(variable)) {
    case HeaderVariables::Type::kInt16:
        value.restype = RTSHORT;
        value.resval.rint = stored.int16;
        break;
    case HeaderVariables::Type::kReal:
        value.restype = RTREAL;
        value.resval.rreal = stored.real;
        break;
    case HeaderVariables::Type::kPoint:
        value.restype = RT3DPOINT;
        value.resval.rpoint[0] = stored.point.x;
        value.resval.rpoint[1] = stored.point.y;
        value.resval.rpoint[2] = stored.point.z;
        break;
    case HeaderVariables::Type::kId:
        value.restype = RTSTR;
        // acutNewString allocates the text, which then belongs to the caller along with the
        // buffer. The colour case does the same.
        acutNewString(recordName(stored.id).c_str(), value.resval.rstring);
        break;
    case HeaderVariables::Type::kColor:
        value.restype = RTSTR;
        acutNewString(stored.color.text().c_str(), value.resval.rstring);
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setSysVar(const ACHAR* name, const resbuf& value)
{
    Variable variable = HeaderVariables::find(name);
    if (variable == HeaderVariables::kVariableCount)
        return Acad::eKeyNotFound;
    // Starts from the stored value and replaces only the member that belongs to the type, so the
    // comparison in setVariable sees no difference elsewhere.
    Value newValue = core_->header().get(variable);
    switch (HeaderVariables::type(variable)) {
    case HeaderVariables::Type::kInt16:
        if (value.restype != RTSHORT)
            return Acad::eInvalidInput;
        newValue.int16 = value.resval.rint;
        break;
    case HeaderVariables::Type::kReal:
        // A whole number is accepted for a real variable, so a short 2 is stored as 2.0. The
        // reverse does not hold: a 16-bit variable refuses a real.
        if (value.restype != RTREAL && value.restype != RTSHORT)
            return Acad::eInvalidInput;
        newValue.real = value.restype == RTREAL ? value.resval.rreal : value.resval.rint;
        break;
    case HeaderVariables::Type::kPoint:
        if (value.restype != RT3DPOINT && value.restype != RTPOINT)
            return Acad::eInvalidInput;
        // A 2D point has no third coordinate to read, so z becomes 0.
        newValue.point.set(value.resval.rpoint[0], value.resval.rpoint[1],
                           value.restype == RT3DPOINT ? value.resval.rpoint[2] : 0.0);
        break;
    case HeaderVariables::Type::kId: {
        if (value.restype != RTSTR || value.resval.rstring == nullptr)
            return Acad::eInvalidInput;
        // The caller gives a record name, which is looked up in the table that kIdVariables lists
        // for the variable. An unknown name is reported as eInvalidInput, not with the table's own
        // status.
        AcDbSymbolTable* table = nullptr;
        if (acdbOpenObject(table, rootObjectId(idVariable(variable)->table), AcDb::kForRead) != Acad::eOk)
            return Acad::eInvalidInput;
        AcDbObjectId id;
        Acad::ErrorStatus status = table->getAt(value.resval.rstring, id);
        // Closed before the lookup's status is examined, so the table is not left open when the
        // name is missing.
        table->close();
        if (status != Acad::eOk)
            return Acad::eInvalidInput;
        // Goes through setId rather than on to the common end below, so that a record found by
        // name passes the same tests as one given by id.
        return setId(this, *core_, variable, id);
    }
    case HeaderVariables::Type::kColor:
        // The text is parsed into the local copy, so text that is no colour leaves the header as
        // it was.
        if (value.restype != RTSTR || value.resval.rstring == nullptr || !newValue.color.setFromText(value.resval.rstring))
            return Acad::eInvalidInput;
        break;
    }
    return setVariable(*core_, variable, newValue);
}

// ---- the drawing file ----

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const ACHAR*)
{
    // A reference into the core: whatever is written to it is what lastFileError returns. It is
    // cleared first so that a success does not leave an earlier message standing.
    std::wstring& problem = core_->lastFileError;
    problem.clear();
    if (fileName == nullptr || *fileName == L'\0') {
        problem = L"no file name";
        return Acad::eInvalidInput;
    }
    // Requires a database that holds no objects yet, such as one constructed with
    // buildDefaultDrawing false. One with a default drawing is refused.
    if (core_->objectCount() != 0) {
        problem = L"a drawing is read into a database built without a default drawing";
        return Acad::eNotApplicable;
    }
    // The drawing needs nothing of the file after its read: another program may change it at once.
    FileBytes bytes;
    // Passed to the file read so that the reader can judge the file by its opening bytes and its
    // size. It adds the file name to a refusal, as the message for a failed read does further
    // down.
    const auto checkOpening = [&](const Adesk::UInt8* opening, std::size_t available, std::size_t fileSize,
                                  std::wstring& refusal) {
        const Acad::ErrorStatus checked = DrawingReader::checkOpening(opening, available, fileSize, refusal);
        if (checked != Acad::eOk)
            refusal = std::wstring(fileName) + L": " + refusal;
        return checked;
    };
    Acad::ErrorStatus status = bytes.read(pathOf(fileName), problem, checkOpening);
    if (status != Acad::eOk)
        return status;
    // The callback lets the file's bytes go as the reader moves forward, so the reader must not
    // return to data before an offset it has reported.
    DrawingReader reader(this, bytes.data(), bytes.size(),
                         [&](std::size_t offset) { bytes.releaseBefore(offset); });
    status = reader.read();
    // Notes are shown before the status is looked at, so they appear for a failed read as well.
    for (const std::wstring& note : reader.notes())
        platformMessage(std::wstring(fileName) + L": " + note + L".");
    if (status != Acad::eOk) {
        problem = std::wstring(fileName) + L": " + reader.problem();
        return status;
    }
    // Set only after a complete read; a failure above leaves the former name in place.
    core_->fileName = fileName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName)
{
    std::wstring& problem = core_->lastFileError;
    problem.clear();
    if (fileName == nullptr || *fileName == L'\0') {
        problem = L"no file name";
        noteUnwrittenFile(problem);
        return Acad::eInvalidInput;
    }
    std::filesystem::path target = pathOf(fileName);
    std::wstring reason;
    std::wstring objectProblem;
    // An object that cannot be written is the reason, before the write's own.
    const auto content = [&](const ByteSink& sink) {
        if (writeDrawing(this, sink, objectProblem))
            return true;
        if (!objectProblem.empty())
            noteUnwrittenFile(L"the drawing was not saved; " + objectProblem);
        return false;
    };
    Acad::ErrorStatus status = writeFileAtomically(target, content, reason, kBackupExtension);
    if (status != Acad::eOk) {
        problem = L"the drawing was not saved; " + (objectProblem.empty() ? reason : objectProblem);
        return status;
    }
    // Taken over only once the file is written, so after a failed save the drawing still goes by
    // its old name.
    core_->fileName = fileName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const
{
    // Points into the core's own string: the next successful read or save, or the end of the
    // database, makes it invalid. filename() hands out the same pointer.
    fileName = core_->fileName.c_str();
    return Acad::eOk;
}

const ACHAR* AcDbDatabase::filename() const { return core_->fileName.c_str(); }

const std::wstring& AcDbDatabase::lastFileError() const { return core_->lastFileError; }

bool AcDbDatabase::isReadingDrawing() const { return core_->reader() != nullptr; }

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const ACHAR* linetypeName, const ACHAR* fileName)
{
    return acdbLoadLineTypeFile(this, linetypeName, fileName);
}

// Can be const because the list of reactors belongs to the core, reached through a pointer;
// listening does not count as changing the database.
void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const { core_->addReactor(reactor); }

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const { core_->removeReactor(reactor); }

// ---- undo ----

void AcDbDatabase::beginUndoGroup() { core_->undo().beginGroup(); }
void AcDbDatabase::endUndoGroup() { core_->undo().endGroup(*core_); }
bool AcDbDatabase::isUndoGroupOpen() const { return core_->undo().isGroupOpen(); }
int AcDbDatabase::numUndoGroups() const { return core_->undo().numGroups(); }
Acad::ErrorStatus AcDbDatabase::undoLastGroup(std::wstring* failedObject)
{
    return walkUndo(failedObject, &UndoHistory::undoLast);
}

Acad::ErrorStatus AcDbDatabase::takeBackOpenUndoGroup(std::wstring* failedObject)
{
    // Done before the walk, which none of the other three walks does; keep this order.
    core_->closeLeftOpen();
    return walkUndo(failedObject, &UndoHistory::takeBackOpen);
}

Acad::ErrorStatus AcDbDatabase::takeBackLastUndoGroup(std::wstring* failedObject)
{
    return walkUndo(failedObject, &UndoHistory::takeBackLast);
}

Acad::ErrorStatus AcDbDatabase::redoLastGroup(std::wstring* failedObject)
{
    return walkUndo(failedObject, &UndoHistory::redoLast);
}

// Shared by undo, redo and both ways of taking a group back, which differ only in the UndoHistory
// method passed in.
Acad::ErrorStatus AcDbDatabase::walkUndo(std::wstring* failedObject,
                                         Acad::ErrorStatus (UndoHistory::*walk)(DatabaseCore&, std::wstring&))
{
    std::wstring failed;
    const Acad::ErrorStatus status = (core_->undo().*walk)(*core_, failed);
    // The caller's string is replaced whatever the status, so text from an earlier walk does not
    // survive. Callers not interested in the name pass null.
    if (failedObject != nullptr)
        failedObject->swap(failed);
    return status;
}

bool AcDbDatabase::canRedo() const
{
    return core_->undo().canRedo();
}
bool AcDbDatabase::isUndoing() const { return core_->undo().isUndoing(); }
// The flag has the opposite sense to undoRecording(): true switches recording off.
void AcDbDatabase::disableUndoRecording(bool disable) { core_->undo().disable(disable); }
bool AcDbDatabase::undoRecording() const { return core_->undo().isSwitchedOn(); }
void AcDbDatabase::addUndoMark() { core_->undo().addMark(); }
bool AcDbDatabase::lastUndoGroupIsMark() const { return core_->undo().lastGroupIsMark(); }
void AcDbDatabase::beginUndoSequence() { core_->undo().beginSequence(); }
void AcDbDatabase::endUndoSequence() { core_->undo().endSequence(); }
bool AcDbDatabase::isUndoSequenceOpen() const { return core_->undo().isSequenceOpen(); }

// ---- clone ----

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, AcDbObjectId owner,
                                                 AcDbIdMapping& idMap, bool deferXlation)
{
    // This form copies within one database, so the new owner must be in it; wblockCloneObjects
    // takes an owner elsewhere.
    if (owner.database() != this)
        return Acad::eWrongDatabase;
    idMap.setOrigDb(this);
    idMap.setDestDb(this);
    CloneRound round(this, idMap);
    // The cloning runs as an argument of finish, so its status reaches finish whether it succeeded
    // or failed, and the round is closed on both paths.
    return round.finish(ObjectCloner::cloneObjects(objectIds, owner, idMap, ObjectCloner::Kind::kDeep), deferXlation);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, AcDbObjectId owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                                   bool deferXlation)
{
    // The destination is not passed in; it follows from the new owner and may be this very
    // database.
    AcDbDatabase* destination = owner.database();
    if (destination == nullptr)
        return Acad::eNoDatabase;
    idMap.setOrigDb(this);
    idMap.setDestDb(destination);
    idMap.setDuplicateRecordCloning(drc);
    CloneRound round(destination, idMap);
    // What the clones reference there already: the root objects, and the owner for the owner of
    // the objects (a clone of a model-space entity lands in the destination's owner).
    if (destination != this)
        for (int root = 0; root < kRootObjectCount; ++root) {
            AcDbObjectId source = rootObjectId(static_cast<RootObject>(root));
            AcDbObjectId target = destination->rootObjectId(static_cast<RootObject>(root));
            // Marked as neither cloned nor primary: the pair only redirects references, for
            // instance from this drawing's layer table to the destination's. insert skips such
            // pairs when it moves its clones.
            if (!source.isNull() && !target.isNull())
                idMap.assign(AcDbIdPair(source, target, false, false, true));
        }
    for (const AcDbObjectId& id : objectIds) {
        AcDbObject* object = nullptr;
        // An object that cannot be opened adds no owner pair, but it stays in the list given to
        // the cloner.
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        // The objects may come from different owners; each of those is mapped to the single new
        // one.
        if (!object->ownerId().isNull())
            idMap.assign(AcDbIdPair(object->ownerId(), owner, false, false, true));
        object->close();
    }
    return round.finish(ObjectCloner::cloneObjects(objectIds, owner, idMap, ObjectCloner::Kind::kWblock),
                        deferXlation);
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds,
                                       const AcGePoint3d& basePoint)
{
    // For callers who do not need to know which clone came from which object; the mapping is
    // dropped on return.
    AcDbIdMapping idMap;
    return wblock(output, entityIds, basePoint, idMap);
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds,
                                       const AcGePoint3d& basePoint, AcDbIdMapping& idMap)
{
    output = newWblockDrawing(basePoint);
    const AcGePoint3d* insertionPoint = &basePoint;
    // Announced when the new drawing exists but nothing has been cloned into it yet.
    acrxEvent->notify([&](AcRxEventReactor& r) { r.beginWblock(output, this, insertionPoint); });
    return finishWblock(this, output, idMap, [&] {
        // With kDrcIgnore a record whose name is already in the new drawing is not replaced: a
        // layer "0" present there stands, and the clones use it.
        return wblockCloneObjects(entityIds, output->rootObjectId(kModelSpace), idMap, AcDb::kDrcIgnore);
    });
}

// Makes a new block out of the other drawing's model space. The steps that can fail run inside
// finishInsert, and a block already added is taken back below if a later step fails.
Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source, bool)
{
    blockId.setNull();
    // A drawing cannot be inserted into itself; both forms of insert refuse that before announcing
    // anything.
    if (source == nullptr || source == this)
        return Acad::eInvalidInput;
    acrxEvent->notify([&](AcRxEventReactor& r) { r.beginInsert(this, blockName, source); });
    AcDbIdMapping idMap;
    const Acad::ErrorStatus status = finishInsert(source, this, idMap, [&] {
        AcDbObjectPointer<AcDbBlockTable> table(blockTableId(), AcDb::kForWrite);
        if (table.openStatus() != Acad::eOk)
            return table.openStatus();
        auto* block = new AcDbBlockTableRecord();
        block->setName(blockName);
        // The source's base point becomes the block's origin. With a base of (10,5,0), whatever
        // lay at that point falls on the insertion point of a reference to the block.
        block->setOrigin(source->insbase());
        const Acad::ErrorStatus added = table->add(blockId, block);
        if (added != Acad::eOk) {
            // A block the table did not take belongs to nobody, so it is deleted here. Once added
            // it belongs to the database and may only be closed.
            delete block;
            return added;
        }
        block->close();
        // Closed by hand rather than at the end of the scope, so the block table is not still open
        // for write while the entities are cloned.
        table.close();
        return deepCloneModelSpace(source, blockId, idMap);
    });
    // A set id after a failure means the block was added but not filled properly. Erasing it takes
    // its entities along, and the caller gets a null id rather than that of an erased block.
    if (status != Acad::eOk && !blockId.isNull()) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
        if (block.openStatus() == Acad::eOk)
            block->erase();
        blockId.setNull();
    }
    return status;
}

// Puts the clones straight into this drawing's model space, without a block, and applies the
// transform afterwards to each cloned entity.
Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool)
{
    if (source == nullptr || source == this)
        return Acad::eInvalidInput;
    acrxEvent->notify([&](AcRxEventReactor& r) { r.beginInsert(this, xform, source); });
    AcDbIdMapping idMap;
    const Acad::ErrorStatus status = finishInsert(
        source, this, idMap, [&] { return deepCloneModelSpace(source, rootObjectId(kModelSpace), idMap); });
    if (status != Acad::eOk)
        return status;
    for (int i = 0; i < idMap.numPairs(); ++i) {
        const AcDbIdPair& pair = idMap.pairAt(i);
        AcDbEntity* entity = nullptr;
        // Only primary clones are moved, that is, the entities cloned directly out of model space.
        // What was cloned along with them is passed over, and so are pairs that merely redirect a
        // reference. The open comes last in the test, so a skipped pair is never opened.
        if (!pair.isPrimary() || !pair.isCloned() || acdbOpenObject(entity, pair.value(), AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->transformBy(xform);
        entity->close();
    }
    return Acad::eOk;
}
