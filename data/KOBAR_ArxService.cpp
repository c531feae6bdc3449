/*
 * Answers requests for settings, translated texts and symbol sizes from the databases and the
 * working drawing's stored settings. initService has to succeed first, since most methods use the
 * objects it makes without a check. The typed getters for settings go through lookup, which loads
 * the drawing set when it is empty and notes what was read. setData changes the set in memory,
 * saveDwgData writes that set into the drawing, and loadDwgData lays the drawing's values over the
 * database's defaults. After a load or a changed value, what was drawn from the settings is
 * checked again.
 */
#include "KOBAR_ArxService.h"

#include "ApplicationRoot.h"
#include "DrawingDataLookup.h"
#include "HandleText.h"
#include "KOBAR_ApplData.h"
#include "KOBAR_PdfPrinterForms.h"
#include "KOBAR_ReferenceData.h"
#include "KOBAR_SymbolRecords.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"
#include "NumberText.h"
#include "QZTRKobarDwgData.h"
#include "SettingsTable.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DrawnReads.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

#include <new>

namespace {

// The module file the service lives in, below the application folder's "system".
constexpr const wchar_t* kModuleName = L"KOBAR_DataDB";
// What a new drawing shows as decimals of lengths, for the time without a drawing.
constexpr int kDefaultUnitPrecision = 4;

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// The drawing keeps the tables and rows of the set, in its order and of its types: only values
// can differ.
bool hasRowsOf(const QZTRKobarDwgData& drawingData, const SettingsTableSet& tables)
{
    if (drawingData.getTableCount() != tables.tableCount())
        return false;
    for (int table = 0; table < tables.tableCount(); ++table) {
        const CString& name = tables.nameAt(table);
        const SettingsTable& rows = tables.tableAt(table);
        // Equal counts are settled first, so that the row numbers below are valid on both sides.
        if (drawingData.getTableName(table) != name || drawingData.getDataCount(name) != rows.rowCount())
            return false;
        for (int row = 0; row < rows.rowCount(); ++row) {
            CString key, value;
            int type = 0;
            // Rows are compared by position: the same keys in another order give false, and
            // saveDwgData then rebuilds the tables.
            drawingData.getTableData(name, row, key, value, type);
            if (key != rows.dataNames[row] || type != rows.types[row])
                return false;
        }
    }
    return true;
}

} // namespace

AcRxClass* KOBAR_ArxService::gpDesc = nullptr;

AcRxClass* KOBAR_ArxService::desc()
{
    // If rxInit has not set the descriptor, it is taken by name from the host's class dictionary.
    // A failed search leaves it null, and the next call searches again.
    if (gpDesc == nullptr)
        gpDesc = dynamic_cast<AcRxClass*>(acrxClassDictionary->at(L"KOBAR_ArxService"));
    return gpDesc;
}

AcRxClass* KOBAR_ArxService::isA() const
{
    return desc();
}

void KOBAR_ArxService::rxInit()
{
    rxInit(nullptr);
}

void KOBAR_ArxService::rxInit(AppNameChangeFuncPtr appNameChange)
{
    gpDesc = newAcRxClass(L"KOBAR_ArxService", L"AcRxService", 0, 0, 0, nullptr, nullptr, nullptr, appNameChange);
}

KOBAR_ArxService::KOBAR_ArxService() = default;

KOBAR_ArxService::~KOBAR_ArxService() = default;

bool KOBAR_ArxService::initService()
{
    // A static member of this class lies in the module that holds this code, so its address leads
    // to this module's file and not to the host program's.
    return initService(modulePathContaining(&KOBAR_ArxService::gpDesc));
}

bool KOBAR_ArxService::initService(const CString& modulePath)
{
    // For a module outside a "system" folder this is the module's whole path, and the database
    // paths built from it then name no real folder.
    applPath_ = applicationRootOf(modulePath, kModuleName);

    systemDb_ = std::make_unique<KOBAR_SystemDB>();
    if (!systemDb_->openDatabase(applPath_ + L"\\system\\kobar.db3") || !systemDb_->loadTable(L"tbl_System")) {
        // loadTblSystem tests this pointer, so it answers false after a failed start.
        systemDb_.reset();
        return false;
    }
    const int language = systemDb_->getIntValue(L"ApplLang");
    applType_ = systemDb_->getStrValue(L"ApplType");
    // MainVersion 7 and SubVersion 2 would give "7.2".
    version_ = systemDb_->getStrValue(L"MainVersion") + L"." + systemDb_->getStrValue(L"SubVersion");

    translation_ = std::make_unique<KOBAR_TranslationDB>();
    if (!translation_->openDatabase(applPath_ + L"\\databases", language)) {
        systemDb_.reset();
        translation_.reset();
        return false;
    }

    // Made first because the next two objects receive a reference to it. It stays in place even
    // when its database does not open, so the getters still have an object to call.
    applData_ = std::make_unique<KOBAR_ApplData>();
    reference_ = std::make_unique<KOBAR_ReferenceData>(*applData_);
    symbols_ = std::make_unique<KOBAR_SymbolRecords>(*applData_, *this);
    // A settings database that does not open brings a warning but does not stop the start. The
    // message text comes from translation_, which therefore has to be ready by now.
    if (!applData_->open(applPath_ + L"\\Databases\\Appldata.db3"))
        kobarMessageBox(getMessageText(1, 21), MB_OK | MB_ICONWARNING);
    // Reading the drawing norm loads the current drawing's settings.
    loadBendTable();

    readAppPaperSizes();
    checkPc3Printers();
    return true;
}

// --- Installation values

CString KOBAR_ArxService::getApplPath() const
{
    return applPath_;
}

CString KOBAR_ArxService::getApplType() const
{
    return applType_;
}

CString KOBAR_ArxService::getVersion() const
{
    return version_;
}

bool KOBAR_ArxService::loadTblSystem()
{
    // Reads the table again, but applType_ and version_ keep the values taken at the start.
    return systemDb_ != nullptr && systemDb_->loadTable(L"tbl_System");
}

CString KOBAR_ArxService::getMessageTitle() const
{
    return kKobarMessageTitle;
}

// --- Translated texts

int KOBAR_ArxService::unitPrecision() const
{
    AcDbDatabase* db = workingDatabase();
    // Asked anew at each call, because the working drawing can change between two calls.
    return db != nullptr ? db->luprec() : kDefaultUnitPrecision;
}

CString KOBAR_ArxService::getCommandText(int group, int number)
{
    CString keywordText;
    AcArray<CString> keywords;
    return getCommandText(group, number, keywordText, keywords);
}

CString KOBAR_ArxService::getCommandText(int group, int number, CString& keywordText, AcArray<CString>& keywords)
{
    return translation_->getCommandText(group, number, unitPrecision(), keywordText, keywords);
}

int KOBAR_ArxService::getCommandKeys(int group, int number, AcArray<CString>& keywords)
{
    CString keywordText;
    getCommandText(group, number, keywordText, keywords);
    return keywords.length();
}

CString KOBAR_ArxService::getMessageText(int group, int number)
{
    return translation_->getMessageText(group, number);
}

CString KOBAR_ArxService::getDialogText(int group, int number)
{
    return translation_->getText(L"tbl_DialogText_", group, number);
}

CString KOBAR_ArxService::getContextText(int group, int number)
{
    return translation_->getText(L"tbl_ContextText_", group, number);
}

CString KOBAR_ArxService::getObjectText(int group, int number)
{
    return translation_->getText(L"tbl_ObjectText_", group, number);
}

bool KOBAR_ArxService::loadDialogData(int dialog)
{
    return translation_->loadDialogData(dialog);
}

CString KOBAR_ArxService::getDialogElement(int index)
{
    return translation_->getDialogElement(index);
}

void KOBAR_ArxService::clearDialogData()
{
    translation_->clearDialogData();
}

CString KOBAR_ArxService::getCmdTranslation(CString globalName)
{
    return translation_->getCmdTranslation(globalName);
}

CString KOBAR_ArxService::getCmdExeTranslation(CString globalName)
{
    // In the host a space ends a typed command name as Enter does.
    return getCmdTranslation(globalName) + L" ";
}

CString KOBAR_ArxService::getTranslation(CString source, bool work)
{
    // Set before each translation, because the text language is a drawing setting and may differ
    // from the one used by the previous call.
    translation_->setWorkLanguage(getIntData(L"textLanguage"));
    return translation_->getTranslation(source, work);
}

AcArray<CString> KOBAR_ArxService::getPropManText(int entry)
{
    return translation_->getPropManText(entry);
}

void KOBAR_ArxService::getWorkLanguages(AcArray<CString>& languages)
{
    languages.removeAll();
    const CStringArray& names = translation_->workLanguageNames();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        languages.append(names[i]);
}

int KOBAR_ArxService::getCurrentApplLanguage() const
{
    return translation_->applLanguageIndex();
}

CString KOBAR_ArxService::getApplLanguage() const
{
    return translation_->applLanguageName();
}

CString KOBAR_ArxService::tableLangName(const CString& table, const CString& name)
{
    // The language number is a drawing setting too, so the same name can give different results in
    // two drawings.
    return translation_->getTableLangName(table, name, getIntData(L"tableLanguage"));
}

CString KOBAR_ArxService::getTableLangLayerName(CString name)
{
    return tableLangName(L"tbl_LayerNames", name);
}

CString KOBAR_ArxService::getTableLangLtypeName(CString name)
{
    return tableLangName(L"tbl_LinetypeNames", name);
}

CString KOBAR_ArxService::getTableLangStyleName(CString name)
{
    return tableLangName(L"tbl_StyleNames", name);
}

// --- Settings by key

bool KOBAR_ArxService::lookup(const CString& key, CString& value, int& type)
{
    // An empty set is the sign that settings have yet to be read, as after clearDwgData; the first
    // read loads them.
    if (!applData_->isDrawingSetLoaded())
        loadDwgData();
    const bool found = applData_->findValue(key, value, type);
    // A key that was not found is noted as an empty text. settingNow answers the same for it, so a
    // later comparison sees no change.
    const CString read = found ? value : CString();
    if (settingsReads_ != nullptr)
        settingsReads_->note(key, read);
    noteDrawnValue(key.str(), read.str());
    return found;
}

CString KOBAR_ArxService::settingNow(const CString& key) const
{
    // Unlike lookup, this notes nothing and does not load the drawing set. The rechecks use it,
    // and a noted read would make the check itself look like a use of the setting.
    CString value;
    int type = kSettingInt;
    return applData_->findValue(key, value, type) ? value : CString();
}

void KOBAR_ArxService::recheckDrawnSettings()
{
    // Nothing is read (nor the drawing's settings object made) for a drawing nothing was drawn from.
    if (!anyDrawnValues(workingDatabase()))
        return;
    // Loading them rechecks them.
    if (!applData_->isDrawingSetLoaded())
        loadDwgData();
    else
        recheckDrawnValues(workingDatabase(), [this](const std::wstring& key) { return settingNow(key).str(); });
}

bool KOBAR_ArxService::settingsUnchanged(const SettingsReads& reads)
{
    // settingNow does not load the set, so without this the noted values would be compared with
    // defaults and not with the drawing's own.
    if (!applData_->isDrawingSetLoaded())
        loadDwgData();
    return reads.all([this](const CString& key, const CString& noted) { return settingNow(key) == noted; });
}

int KOBAR_ArxService::getIntData(CString key)
{
    CString value;
    int type = kSettingInt;
    // A missing key, a text and an object handle all give 0, which a caller cannot tell from a
    // stored 0.
    if (!lookup(key, value, type) || (type != kSettingInt && type != kSettingReal))
        return 0;
    return textToInt(value);
}

double KOBAR_ArxService::getDblData(CString key)
{
    CString value;
    int type = kSettingInt;
    if (!lookup(key, value, type))
        return 0.0;
    // Integer settings are accepted here, unlike in getDblGeom, which takes real rows only.
    if (type == kSettingInt)
        return textToInt(value);
    return type == kSettingReal ? textToDouble(value) : 0.0;
}

CString KOBAR_ArxService::getStrData(CString key, int precision)
{
    CString value;
    int type = kSettingInt;
    if (!lookup(key, value, type))
        return CString();
    if (type == kSettingInt || type == kSettingText)
        return value;
    // Only reals are formatted. A precision of -1 stands for the drawing's own decimals, any other
    // value is used as given, and integers and texts were returned above as stored.
    if (type == kSettingReal)
        return doubleToString(textToDouble(value), precision == -1 ? unitPrecision() : precision, 0);
    return CString();
}

CString KOBAR_ArxService::getStrGeom(CString key, int precision)
{
    // Reads a setting by its key, not a row of the geometry table that getTblGeom selected.
    return getStrData(key, precision);
}

AcDbObjectId KOBAR_ArxService::getObjData(CString key)
{
    CString value;
    int type = kSettingInt;
    AcDbObjectId id;
    AcDbDatabase* db = workingDatabase();
    AcDbHandle handle;
    // The order matters: lookup runs first, so the read is noted even when no id results, and the
    // drawing is tested for null before the handle is resolved in it.
    if (!lookup(key, value, type) || type != kSettingObject || db == nullptr || !AcDbHandle::fromText(value, handle) ||
        db->getAcDbObjectId(id, false, handle) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

AcCmColor KOBAR_ArxService::getRgbData(CString key)
{
    AcCmColor color;
    // For the key "frame" the parts are "frameRed", "frameGreen" and "frameBlue". Each is cut to 8
    // bits, so 256 would become 0, and a missing part counts as 0.
    color.setRGB(static_cast<Adesk::UInt8>(getIntData(key + L"Red")),
                 static_cast<Adesk::UInt8>(getIntData(key + L"Green")),
                 static_cast<Adesk::UInt8>(getIntData(key + L"Blue")));
    return color;
}

int KOBAR_ArxService::getDrawingScale()
{
    return getIntData(L"drawingScale");
}

int KOBAR_ArxService::getDrawingUnit()
{
    return getIntData(L"drawingUnit");
}

void KOBAR_ArxService::setData(CString key, CString value)
{
    // A drawing key set before anything was read must reach the drawing's settings.
    if (!applData_->isDrawingSetLoaded())
        loadDwgData();
    // Compared before the value is replaced, as the old one is gone afterwards. The call also
    // brings the default row of a key not yet loaded into the set, where setValue can then find
    // it.
    const bool changes = settingNow(key) != value;
    applData_->setValue(key, value);
    // Counts calls, not differences: setting the same value again or naming an unknown key raises
    // it too.
    ++settingsChanges_;
    if (changes)
        drawnValueChanged(workingDatabase(), key.str());
}

void KOBAR_ArxService::setData(CString key, int value)
{
    setData(key, intToString(value));
}

void KOBAR_ArxService::setData(CString key, double value, int decimals)
{
    setData(key, doubleToString(value, decimals, 0));
}

void KOBAR_ArxService::setData(CString key, const AcCmColor& color)
{
    // Each part is a setting of its own, so one colour raises settingsChanges_ by three.
    // getRgbData puts the parts together again.
    setData(key + L"Red", static_cast<int>(color.red()));
    setData(key + L"Green", static_cast<int>(color.green()));
    setData(key + L"Blue", static_cast<int>(color.blue()));
}

void KOBAR_ArxService::setData(CString key, AcDbObjectId id)
{
    // Kept as handle text because a handle survives saving and reopening, while an object id holds
    // for the session only. getObjData turns it back into an id.
    setData(key, idToHandleString(id));
}

void KOBAR_ArxService::clearDwgData()
{
    // Nothing is written to the drawing: values not yet stored by saveDwgData are dropped, and the
    // next lookup loads the set again.
    applData_->clearDrawingSet();
}

bool KOBAR_ArxService::loadDwgData()
{
    AcDbObjectPointer<QZTRKobarDwgData> drawingData;
    // Opened before the defaults are loaded, so that without a drawing, or with an entry of
    // another class, the set stays as it was.
    if (openDrawingData(workingDatabase(), drawingData) != Acad::eOk)
        return false;
    // The defaults come first and the drawing's values go over them, so a key that the drawing
    // lacks keeps its default.
    applData_->loadDrawingDefaults();
    // The drawing's copy is renewed when its rows differ from the database's: keys came or went.
    const int tableCount = drawingData->getTableCount();
    // An object without tables, such as one just made, never enters the loop below, so it is
    // marked here to be filled.
    bool differs = tableCount == 0;
    try {
        for (int table = 0; table < tableCount; ++table) {
            const CString name = drawingData->getTableName(table);
            const int rowCount = drawingData->getDataCount(name);
            for (int row = 0; row < rowCount; ++row) {
                CString key, value;
                int type = 0;
                drawingData->getTableData(name, row, key, value, type);
                applData_->setValue(key, value);
            }
            // With 12 rows in the database and 11 in the drawing's copy, the copy is out of date.
            // saveDwgData then sees the difference through hasRowsOf and rebuilds the tables.
            const SettingsTable* defaults = applData_->drawingSet().table(name);
            if (defaults == nullptr || defaults->rowCount() != rowCount)
                differs = true;
        }
    } catch (const std::bad_alloc&) {
        // Half taken over, the defaults would pass for the drawing's settings and be saved over them.
        applData_->clearDrawingSet();
        // The caller still learns of the shortage, and since the set is empty again, the next
        // lookup starts the load afresh.
        throw;
    }
    // saveDwgData opens the same object and upgrades it to write, which a reader still open here
    // would prevent.
    drawingData.close();
    if (differs)
        saveDwgData();
    // Read again after U, or after a dialog's choices were dropped: what was drawn from the
    // settings before may show others.
    recheckDrawnValues(workingDatabase(), [this](const std::wstring& key) { return settingNow(key).str(); });
    return true;
}

void KOBAR_ArxService::saveDwgData()
{
    // An unloaded set would write empty settings over the drawing's own.
    if (!applData_->isDrawingSetLoaded())
        return;
    AcDbObjectPointer<QZTRKobarDwgData> drawingData;
    if (openDrawingData(workingDatabase(), drawingData) != Acad::eOk)
        return;
    const SettingsTableSet& tables = applData_->drawingSet();
    // Decided while the object is open for read; the result chooses between setting single values
    // and rebuilding all tables.
    const bool sameRows = hasRowsOf(*drawingData.object(), tables);
    const Acad::ErrorStatus upgraded = drawingData->upgradeOpen();
    // An object that was already open for write can be written as it is; after any other failure
    // the drawing keeps its old settings.
    if (upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite)
        return;
    if (sameRows) {
        // A setting remembered changes its row alone (and undo files that row, not the settings).
        for (int table = 0; table < tables.tableCount(); ++table) {
            const SettingsTable& rows = tables.tableAt(table);
            for (int row = 0; row < rows.rowCount(); ++row)
                drawingData->setTableData(tables.nameAt(table), rows.dataNames[row], rows.dataValues[row]);
        }
        drawingData->downgradeOpen();
        return;
    }
    // The tables are rebuilt in the set's order, which is the order hasRowsOf expects at the next
    // save. Types are written on this path only, as setTableData takes just a value.
    drawingData->resetTables();
    for (int table = 0; table < tables.tableCount(); ++table) {
        const CString& name = tables.nameAt(table);
        const SettingsTable& rows = tables.tableAt(table);
        drawingData->addTableDef(name);
        for (int row = 0; row < rows.rowCount(); ++row)
            drawingData->addTableData(name, rows.dataNames[row], rows.dataValues[row], rows.types[row]);
    }
    drawingData->downgradeOpen();
}

bool KOBAR_ArxService::saveAppData()
{
    return applData_->saveAppData();
}

bool KOBAR_ArxService::saveCommonData()
{
    // This and the next two saves make values of the drawing set the defaults in the application
    // database; the drawing itself is written by saveDwgData. None of them loads the set first, so
    // with an empty one they return false.
    return applData_->saveCommonData();
}

bool KOBAR_ArxService::saveLanguageData()
{
    return applData_->saveLanguageData();
}

bool KOBAR_ArxService::saveScalingData()
{
    return applData_->saveScalingData();
}

bool KOBAR_ArxService::getTblGeom(CString name)
{
    // The selected table is shared by all callers of this service, so select it right before
    // reading sizes with getIntGeom or getDblGeom.
    return applData_->getTblGeom(name);
}

int KOBAR_ArxService::getIntGeom(CString key)
{
    return applData_->getIntGeom(key);
}

double KOBAR_ArxService::getDblGeom(CString key)
{
    return applData_->getDblGeom(key);
}
