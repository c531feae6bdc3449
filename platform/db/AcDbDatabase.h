#pragma once
#include "db/AcCmColor.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "rx/AcRxObject.h"

#include <memory>
#include <string>

class AcDbDatabaseReactor;
class AcDbIdMapping;
class AcDbLayerStateManager;
class AcDbObject;
class DatabaseCore;
class UndoHistory;
struct resbuf;

// The extension of the host's drawing files; every name derived from a drawing's name uses it.
inline constexpr const ACHAR* kDrawingFileExtension = L".kdw";

// A drawing: its objects under their handles, the root objects (symbol tables, named-object
// dictionary), the header variables, undo, clone, and the drawing file.
class AcDbDatabase : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

    // The objects a database keeps ids of; the symbol tables set them when they build a drawing.
    enum RootObject {
        kBlockTable,
        kLayerTable,
        kTextStyleTable,
        kLinetypeTable,
        kViewTable,
        kUcsTable,
        kViewportTable,
        kRegAppTable,
        kDimStyleTable,
        kNamedObjectsDictionary,
        kLayoutDictionary,
        kLayerZero,
        kByLayerLinetype,
        kByBlockLinetype,
        kContinuousLinetype,
        kModelSpace,
        kPaperSpace,
        kRootObjectCount
    };

    // With buildDefaultDrawing a new drawing as a metric template gives it (tables, model space,
    // a layout, layer "0", ...); without, an empty database to read a drawing file into.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    // Sends goodbye to the reactors of the database and of its objects, then deletes the objects.
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Gives the object a handle and makes the database its owner (its owner id stays as set).
    // eAlreadyInDb when it already is in a database.
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& objectId, AcDbObject* object);
    // The id of a handle; with createIfNotFound an id is made for a handle no object has yet
    // (it stays invalid until an object takes it). eUnknownHandle / eNullHandle otherwise.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& objectId, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0);
    // The next handle to be given.
    AcDbHandle handseed() const;
    Adesk::Int32 approxNumObjects() const;

    AcDbObjectId rootObjectId(RootObject root) const;
    void setRootObjectId(RootObject root, AcDbObjectId id);
    AcDbObjectId blockTableId() const { return rootObjectId(kBlockTable); }
    AcDbObjectId layerTableId() const { return rootObjectId(kLayerTable); }
    AcDbObjectId textStyleTableId() const { return rootObjectId(kTextStyleTable); }
    AcDbObjectId linetypeTableId() const { return rootObjectId(kLinetypeTable); }
    AcDbObjectId viewTableId() const { return rootObjectId(kViewTable); }
    AcDbObjectId UCSTableId() const { return rootObjectId(kUcsTable); }
    AcDbObjectId viewportTableId() const { return rootObjectId(kViewportTable); }
    AcDbObjectId regAppTableId() const { return rootObjectId(kRegAppTable); }
    AcDbObjectId dimStyleTableId() const { return rootObjectId(kDimStyleTable); }
    AcDbObjectId namedObjectsDictionaryId() const { return rootObjectId(kNamedObjectsDictionary); }
    AcDbObjectId layoutDictionaryId() const { return rootObjectId(kLayoutDictionary); }
    AcDbObjectId layerZero() const { return rootObjectId(kLayerZero); }
    AcDbObjectId byLayerLinetype() const { return rootObjectId(kByLayerLinetype); }
    AcDbObjectId byBlockLinetype() const { return rootObjectId(kByBlockLinetype); }
    AcDbObjectId continuousLinetype() const { return rootObjectId(kContinuousLinetype); }
    AcDbObjectId currentSpaceId() const;

    // Header variables. Setters answer eInvalidInput for a value out of the variable's range and
    // tell the reactors before and after the change.
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId textStyleId);
    AcDbObjectId dimstyle() const;
    Acad::ErrorStatus setDimstyle(AcDbObjectId dimStyleId);
    AcCmColor cecolor() const;
    Acad::ErrorStatus setCecolor(const AcCmColor& color);
    AcDb::LineWeight celweight() const;
    Acad::ErrorStatus setCelweight(AcDb::LineWeight lineWeight);
    double celtscale() const;
    Acad::ErrorStatus setCeltscale(double scale);
    double ltscale() const;
    Acad::ErrorStatus setLtscale(double scale);
    double dimscale() const;
    Acad::ErrorStatus setDimscale(double scale);
    double textsize() const;
    Acad::ErrorStatus setTextsize(double size);
    AcDb::UnitsValue insunits() const;
    Acad::ErrorStatus setInsunits(AcDb::UnitsValue units);
    Adesk::Int16 lunits() const;
    Acad::ErrorStatus setLunits(Adesk::Int16 units);
    Adesk::Int16 luprec() const;
    Acad::ErrorStatus setLuprec(Adesk::Int16 precision);
    Adesk::Int16 aunits() const;
    Acad::ErrorStatus setAunits(Adesk::Int16 units);
    Adesk::Int16 auprec() const;
    Acad::ErrorStatus setAuprec(Adesk::Int16 precision);
    bool tilemode() const;
    Acad::ErrorStatus setTilemode(bool tilemode);
    Adesk::Int16 sortents() const;
    Acad::ErrorStatus setSortents(Adesk::Int16 flags);
    AcGePoint3d insbase() const;
    Acad::ErrorStatus setInsbase(const AcGePoint3d& base);
    // The same variables by name (case-insensitive), for the system-variable functions: RTSHORT,
    // RTREAL, RT3DPOINT, and RTSTR for CLAYER, CELTYPE, TEXTSTYLE, DIMSTYLE (the record's name)
    // and CECOLOR ("BYLAYER", "BYBLOCK", "1".."255", "RGB:r,g,b"); the caller frees a string value
    // with acutDelString. eKeyNotFound for a name that is no header variable, eInvalidInput for a
    // wrong type or value.
    Acad::ErrorStatus getSysVar(const ACHAR* name, resbuf& value) const;
    Acad::ErrorStatus setSysVar(const ACHAR* name, const resbuf& value);
    static bool isHeaderVariable(const ACHAR* name);

    // The drawing file. readDwgFile wants a database built without a default drawing; a damaged
    // file answers an error status and lastFileError() says what is wrong. saveAs writes
    // atomically, keeping the previous file as FILE.bak; a failed save leaves the last good file.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = 0, bool allowCPConversion = false,
                                  const ACHAR* password = nullptr);
    Acad::ErrorStatus saveAs(const ACHAR* fileName);
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;
    const ACHAR* filename() const;
    const std::wstring& lastFileError() const;
    // True while readDwgFile reads records (dwgInFields run with the file filer then).
    bool isReadingDrawing() const;

    // Loads a linetype by name ("*" for all) from a linetype file of the support folder.
    Acad::ErrorStatus loadLineTypeFile(const ACHAR* linetypeName, const ACHAR* fileName);

    // The drawing's named layer states; the database owns the manager.
    AcDbLayerStateManager* getLayerStateManager() const;

    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;

    // Undo. The command runner opens a group around each command; groups nest (only the
    // outermost counts). Inside a group the first write of each object files its state (or,
    // through undoFiler, what a container changed); appends, erases and header variables are
    // recorded too. undoLastGroup restores the last closed group in reverse order, also objects
    // that others hold open (the group open while it runs, that of the undo command itself,
    // records nothing and is dropped when it ends); an object it could not restore is named in
    // failedObject and its status answered. redoLastGroup walks forward again what the last undo
    // command took back (all the groups of an UNDO n), as long as no other command ended since;
    // eNotApplicable when there is nothing to redo. disableUndoRecording switches recording off
    // and on; undoRecording tells the switch. A mark is a group of its own that holds nothing.
    void beginUndoGroup();
    void endUndoGroup();
    bool isUndoGroupOpen() const;
    int numUndoGroups() const;
    Acad::ErrorStatus undoLastGroup(std::wstring* failedObject = nullptr);
    Acad::ErrorStatus redoLastGroup(std::wstring* failedObject = nullptr);
    // Walks back what the open group holds so far, leaving nothing to undo or redo of it: the
    // command runner's way out of a command that could not finish.
    Acad::ErrorStatus takeBackOpenUndoGroup(std::wstring* failedObject = nullptr);
    // Walks back the last closed group, leaving nothing to undo or redo of it: the command
    // runner's way to take back a command whose own U, sent to take it back, could not finish.
    Acad::ErrorStatus takeBackLastUndoGroup(std::wstring* failedObject = nullptr);
    bool canRedo() const;
    bool isUndoing() const;
    void disableUndoRecording(bool disable);
    bool undoRecording() const;
    void addUndoMark();
    bool lastUndoGroupIsMark() const;
    // UNDO BEgin and End: the commands between them are taken back as one. numUndoGroups counts
    // only what undoing can reach: while a sequence is open, its own commands.
    void beginUndoSequence();
    void endUndoSequence();
    bool isUndoSequenceOpen() const;

    // Clone. deepCloneObjects clones into this database under the owner; wblockCloneObjects
    // clones into the owner's database (another one), following hard pointers as well. Both fill
    // the map and translate the clones' ids unless deferXlation is set.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, AcDbObjectId owner, AcDbIdMapping& idMap,
                                       bool deferXlation = false);
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, AcDbObjectId owner, AcDbIdMapping& idMap,
                                         AcDb::DuplicateRecordCloning drc, bool deferXlation = false);
    // A new database (caller deletes it) holding copies of the entities, the insertion base set.
    Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds, const AcGePoint3d& basePoint);
    // The same, the map telling which entities took a copy (an entity may decline one).
    Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds, const AcGePoint3d& basePoint,
                             AcDbIdMapping& idMap);
    // The model space of the source as a new block definition of this database (a name of "*U"
    // gives an anonymous block), its origin the source's insertion base. The entities clone
    // themselves in the insert context and bring what they point to (deepCloneModelSpace).
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    // The model space of the source into this model space, transformed.
    Acad::ErrorStatus insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool preserveSourceDatabase = true);

    DatabaseCore& core() const { return *core_; }

private:
    // Runs one walk of the undo history, naming the object it could not restore.
    Acad::ErrorStatus walkUndo(std::wstring* failedObject,
                               Acad::ErrorStatus (UndoHistory::*walk)(DatabaseCore&, std::wstring&));

    std::unique_ptr<DatabaseCore> core_;
};

// Fills a new database with the default drawing (defined with the symbol tables).
void acdbBuildDefaultDrawing(AcDbDatabase* database);
