#pragma once
// The service every module of the system calls: installation settings, translated texts, settings
// by key, reference data, layers and text styles, editor state and paper sizes. One object per host
// process, owned by the data module and published in the service dictionary under "QZTRDATADB".
#include "KOBAR_PaperList.h"
#include "SettingsReads.h"
#include "SqliteDatabase.h"
#include "UniqueIdList.h"

#include "db/AcCmColor.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"
#include "rx/AcRxService.h"

#include <cstdint>
#include <memory>

class AcDbDatabase;
class AcDbEntity;
class KOBAR_ApplData;
class KOBAR_ReferenceData;
class KOBAR_SymbolRecords;
class KOBAR_SystemDB;
class KOBAR_TranslationDB;

// The name other modules find the service under in the service dictionary.
inline constexpr const wchar_t* kKobarServiceName = L"QZTRDATADB";

class KOBAR_ArxService : public AcRxService {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_ArxService);

    KOBAR_ArxService();
    ~KOBAR_ArxService() override;

    // Opens the system, translation and application databases of the application folder that the
    // module lies in; false when the system or the translation database cannot be used.
    bool initService();
    // The same for a module file at that path (the application folder is found from it).
    bool initService(const CString& modulePath);

    // --- Installation values
    // The application folder: the module's path without its "system" folder and file name.
    CString getApplPath() const;
    CString getApplType() const;
    // MainVersion.SubVersion of the system database.
    CString getVersion() const;
    bool loadTblSystem();
    // The caption of the system's message boxes.
    CString getMessageTitle() const;

    // --- Translated texts, addressed by group and number
    CString getCommandText(int group, int number);
    // Also gives the prompt's keywords: separated by blanks (for acedInitGet) and one by one.
    CString getCommandText(int group, int number, CString& keywordText, AcArray<CString>& keywords);
    int getCommandKeys(int group, int number, AcArray<CString>& keywords);
    // The message followed by its address " (group/number)".
    CString getMessageText(int group, int number);
    CString getDialogText(int group, int number);
    CString getContextText(int group, int number);
    CString getObjectText(int group, int number);
    // A dialog's caption (element 0) and control texts, read between loadDialogData and clearDialogData.
    bool loadDialogData(int dialog);
    CString getDialogElement(int index);
    void clearDialogData();
    // The local name of a global command; the global name when it has none.
    CString getCmdTranslation(CString globalName);
    // The same followed by a blank, ready for the command line.
    CString getCmdExeTranslation(CString globalName);
    // From the application's translations (work false) or into the drawing's text language.
    CString getTranslation(CString source, bool work);
    AcArray<CString> getPropManText(int entry);
    void getWorkLanguages(AcArray<CString>& languages);
    int getCurrentApplLanguage() const;
    CString getApplLanguage() const;
    // System names of layers, linetypes and text styles in the drawing's table language.
    CString getTableLangLayerName(CString name);
    CString getTableLangLtypeName(CString name);
    CString getTableLangStyleName(CString name);

    // --- Settings by key (application tables first, then the drawing's)
    int getIntData(CString key);
    double getDblData(CString key);
    // Reals with `precision` decimals; -1 takes the drawing's LUPREC.
    CString getStrData(CString key, int precision = -1);
    CString getStrGeom(CString key, int precision = -1);
    // The object whose handle a setting holds; null when there is none.
    AcDbObjectId getObjData(CString key);
    // A colour kept as the three settings key + "Red", "Green", "Blue".
    AcCmColor getRgbData(CString key);
    int getDrawingScale();
    int getDrawingUnit();
    // In memory only; saveDwgData stores the drawing's settings, the save...Data writers defaults.
    void setData(CString key, CString value);
    void setData(CString key, int value);
    void setData(CString key, double value, int decimals);
    void setData(CString key, const AcCmColor& color);
    void setData(CString key, AcDbObjectId id);
    void clearDwgData();
    bool loadDwgData();
    void saveDwgData();
    // While a list is given, every setting read (by key, as any getter reads it) is noted in it with
    // the value it had; null stops. What lets a computation tell whether it would come out the same.
    void noteSettingsReads(SettingsReads* reads) { settingsReads_ = reads; }
    SettingsReads* settingsReads() const { return settingsReads_; }
    // Whether every setting of the list has the value noted still.
    bool settingsUnchanged(const SettingsReads& reads);
    // Counts each setting set: while it stays, the settings in memory are the drawing's as they
    // were (read again or put back by U, they come with the change of the drawing's settings object).
    std::uint64_t settingsChangeCount() const { return settingsChanges_; }
    // The drawing's settings may have been put back (U, a command cancelled): the graphics the
    // drawing keeps of entities drawn from one that now has another value are drawn again when next
    // needed (db/DrawnReads.h). Settings set through setData say so as they are set.
    void recheckDrawnSettings();
    bool saveAppData();
    bool saveCommonData();
    bool saveLanguageData();
    bool saveScalingData();
    // Sizes of drawn symbols from the geometry table selected last.
    bool getTblGeom(CString name);
    int getIntGeom(CString key);
    double getDblGeom(CString key);

    // --- Reference data
    void getDiameterPropertys(AcArray<int>& diameters);
    void getDiameterPropertys(AcArray<int>& diameters, AcArray<double>& values);
    void getSteelPropertys(AcArray<CString>& names);
    void getSteelPropertys(AcArray<CString>& names, AcArray<int>& values);
    void getConcretePropertys(AcArray<CString>& names);
    void getConcretePropertys(AcArray<CString>& names, AcArray<double>& values);
    void getBondPropertys(AcArray<CString>& names);
    void getBondPropertys(AcArray<CString>& names, AcArray<double>& factors);
    void getBondMulti(AcArray<double>& multipliers);
    void getCoverPropertys(AcArray<int>& covers);
    void getGridPropertys(AcArray<int>& spacings);
    AcArray<int> getScales();
    AcArray<int> getScaleButtons();
    AcArray<int> getStandardLengths();
    AcArray<CString> getRemarks();
    void addRemark(CString remark);
    void delRemark(CString remark);
    // The mesh readers append to the lists they are given.
    void getMeshGroups(CString norm, AcArray<CString>& names, AcArray<int>& ids);
    void getMeshTypes(int groupId, AcArray<CString>& names, AcArray<double>& weights);
    void getMeshSizes(int groupId, CString typeName, AcArray<int>& widths, AcArray<int>& lengths);
    int getColor(int number);
    CString getDrawingNorm();
    AcArray<CString> getDrawingNorms();
    // Sets the norm of the drawing and of its meshes and the norm's hook multiple, and reloads the
    // bending table (in memory; the caller saves).
    void setDrawingNorm(CString norm);
    int getNormHookMulti();
    double getMinGrid(int diameter);
    CString getGridString(double spacing, int unitMode, int roundingMode);

    // --- Bending, hooks and anchorage (norm of the current drawing)
    int getBoltMulti(int diameter, int angle);
    // The bending radius for a bend angle in radians.
    double getBendingRadius(int diameter, double angle);
    int getHookLength(int diameter, int hookType, int lengthMode, int givenLength, double& offset, double& leg);
    int getAnchorageLength(double concreteValue, int steelValue, int diameter, double factor1, double factor2);
    // With the named concrete class and steel grade; a name the tables do not hold counts as the
    // first of its table.
    int getAnchorageLength(CString concrete, CString steel, int diameter, double factor1, double factor2);

    // --- Layers, linetypes and text styles of the working drawing
    // By the application's number: created from the application database on first use in a
    // drawing and remembered in the drawing, so that renaming keeps the assignment.
    AcDbObjectId getLayerId(int number);
    CString getLayerName(int number);
    AcDbObjectId getStyleId(int number);
    CString getStyleName(int number);
    void addLayerAt(int number, AcDbObjectId layerId, bool update);
    void addStyleAt(int number, AcDbObjectId styleId, bool update);
    void loadUserLayers();
    void loadUserStyles();
    AcDbObjectId getLayerId(CString name);
    CString getLayerName(AcDbObjectId layerId);
    int getLayerColor(CString name);
    int getLayerColor(AcDbObjectId layerId);
    AcDbObjectId getLayerNullId();
    bool isLayerOn(AcDbObjectId layerId);
    bool isLayerPlotable(AcDbObjectId layerId);
    AcDbObjectId getLinetypeId(AcDbObjectId layerId);
    // Loaded into the drawing (in its table language) when missing.
    AcDbObjectId getLinetypeId(CString name);
    AcDbObjectId getStyleId(CString name);
    CString getStyleName(AcDbObjectId styleId);
    CString getDimStyleName(AcDbObjectId dimStyleId);
    // Makes the layer current, remembering the one before; getCurrentLayer brings that back.
    void setCurrentLayer(CString name);
    void getCurrentLayer();

    // --- Editor state shared between commands, reactors and objects
    void setIsJig(bool jig) { isJig_ = jig; }
    bool getIsJig() const { return isJig_; }
    void setJigPoint(const AcGePoint3d& point) { jigPoint_ = point; }
    AcGePoint3d getJigPoint() const { return jigPoint_; }
    void setLastPoint(const AcGePoint3d& point) { lastPoint_ = point; }
    AcGePoint3d getLastPoint() const { return lastPoint_; }
    bool getOrthoMode();
    void setOrthoMode(bool on);
    // Mode 0 switches ortho off, 1 on, any other leaves it; restoreOrthoMode gives back the value
    // found, for modes below 2.
    void saveOrthoMode(int mode);
    void restoreOrthoMode();
    double getSnapAngle();
    void setSnapAngle(double angle);
    AcGePoint3d getUCSBase();
    // From the world X axis to the user X axis about the world Z axis, in [0, 2π).
    double getUCSRotation();
    // True when the user Z axis is the world's; otherwise tells the user and answers false.
    bool checkUcsSystem();
    // Whether a text along the direction would stand on its head: its angle, less the reference
    // angle (unless that is 2π), lies in (90°, 270°].
    bool getVectorSide(const AcGeVector3d& direction, double referenceAngle);
    bool mustBeRotated(double angle);
    // Nested: recording comes back on at the outermost enable.
    void disableUndoRecord();
    void enableUndoRecord();
    void resetUndoRecord();
    void setChange(bool change) { change_ = change; }
    bool getChange() const { return change_; }
    void setReactorActive(bool active) { reactorActive_ = active; }
    bool isReactorActive() const { return reactorActive_; }
    // The current command is a plot.
    bool isCommandPlot();

    // --- Id lists a command fills and the reactors work off; each id once, in order of insertion
    void appendDrawSpaceId(AcDbObjectId id);
    void removeDrawSpaceId(AcDbObjectId id);
    AcDbObjectIdArray getDrawSpaceIds() const { return drawSpaceIds_.ids(); }
    void clearDrawSpaceIds() { drawSpaceIds_.clear(); }
    void addBezVerlegtId(AcDbObjectId id);
    AcDbObjectIdArray getBezVerlegtIds() const { return bezVerlegtIds_.ids(); }
    void resetBezVerlegtIds() { bezVerlegtIds_.clear(); }
    void addDimensionId(AcDbObjectId id);
    bool hasDimensionId(AcDbObjectId id) const { return dimensionIds_.contains(id); }
    void resetDimensionIds() { dimensionIds_.clear(); }
    void addErasedId(AcDbObjectId id);
    AcDbObjectIdArray getErasedIds() const { return erasedIds_.ids(); }
    void resetErasedIds() { erasedIds_.clear(); }

    // --- Objects of the drawing
    // The drawing space of the setting "drawSpaceId" when "drawSpaceActiv" is set, else null.
    AcDbObjectId activeDrawSpaceId();
    AcDbObjectId drawSpaceId();
    AcDbObjectId getPosHerausContainerId();
    AcDbObjectId getMatteContainerId();
    // The entity's link reactor (a persistent reactor of a bar shape or a special shape).
    AcDbObjectId getPosHerausReactor(const AcDbEntity* entity);
    AcDbObjectId getPosHerausReactor(AcDbObjectId entityId);
    // The visibility state of the position manager.
    AcDbObjectId createVisible();
    AcDbObjectId getVisible();
    void deleteVisible();
    AcDbObjectId getVisibleHeraus();
    // The four texts of the current layout's cover record, in paper space only.
    void getLayoutCoverInfo(CString& first, CString& second, CString& third, CString& fourth);
    void setLayoutCoverInfo(CString first, CString second, CString third, CString fourth);
    // Makes every bar list draw its contents anew: each is marked, to be drawn when next needed.
    void updateStabListe();
    AcDbObjectIdArray getMatteListeIds();

    // --- Menu files
    void activateMnlFile();
    void deactivateMnlFile();

    // --- Plot configurations and paper sizes
    void checkPc3Printers();
    AcArray<CString> getPc3Printers() const { return pc3Printers_; }
    bool hasPc3Printer(CString name) const;
    bool writePdfPaperSizes5();
    bool writePdfPaperSizes6();
    bool readAppPaperSizes();
    CString findClosestPaperFormat(int& width, int& height) const;
    CString findClosestPaper(int& width, int& height, bool& turned);

    // --- The application database for modules that keep their own tables there
    int executeSqlString(CString sql);
    // With values bound to the statement's "?" placeholders in order, so that a value is only ever
    // a value: the step's result code (101 when done) or the preparation's error code.
    int executeSqlString(CString sql, SqlValues values);
    bool openApplRecordset(CString sql);
    void closeApplRecordSet();
    void getApplTableInfo(int& rows, int& columns) const;
    int getApplIntValue(int row, int column) const;
    double getApplDblValue(int row, int column) const;
    CString getApplStrValue(int row, int column) const;

    // Objects that the repair pass of a loaded drawing found faulty; the object module reads and
    // clears them.
    bool faultyObjectFlag = false;
    AcDbObjectIdArray faultyObjectIds;

private:
    // The value text and type of a key, loading the drawing's settings first when they are not.
    bool lookup(const CString& key, CString& value, int& type);
    // The value of a key as the settings in memory hold it (empty when none), noted nowhere.
    CString settingNow(const CString& key) const;
    int unitPrecision() const;
    CString tableLangName(const CString& table, const CString& name);
    void loadBendTable();
    int hookLengthMultiple(int angle);

    std::unique_ptr<KOBAR_SystemDB> systemDb_;
    std::unique_ptr<KOBAR_TranslationDB> translation_;
    std::unique_ptr<KOBAR_ApplData> applData_;
    SettingsReads* settingsReads_ = nullptr;
    std::uint64_t settingsChanges_ = 0;
    std::unique_ptr<KOBAR_ReferenceData> reference_;
    std::unique_ptr<KOBAR_SymbolRecords> symbols_;
    CString applPath_;
    CString version_;
    CString applType_;
    CString savedLayer_;
    AcArray<CString> pc3Printers_;
    KOBAR_PaperList papers_;
    UniqueIdList drawSpaceIds_;
    UniqueIdList erasedIds_;
    UniqueIdList dimensionIds_;
    UniqueIdList bezVerlegtIds_;
    bool change_ = false;
    bool isJig_ = false;
    bool reactorActive_ = false;
    bool savedOrtho_ = false;
    int orthoSaveMode_ = 0;
    int undoOffCount_ = 0;
    AcGePoint3d lastPoint_;
    AcGePoint3d jigPoint_;
};
