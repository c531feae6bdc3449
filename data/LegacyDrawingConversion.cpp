/*
 * Brings a drawing with old data objects up to the current settings when it is activated. Each
 * conversion looks for its old object, copies the content, removes the object from the drawing and
 * then writes the settings, so a drawing already converted passes through without changes. Reading
 * ends before erasing, since an object open for reading cannot be opened for writing. All steps
 * share the service's settings cache, which is loaded for this drawing before the conversions and
 * read again after them. At the end the list of draw spaces is rebuilt from the entities found.
 */
#include "LegacyDrawingConversion.h"

#include "DrawingSelection.h"
#include "KOBAR_ArxService.h"
#include "KobarDictionary.h"
#include "KobarMessageBox.h"
#include "LegacyMaterialNames.h"
#include "NumberText.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarMatte.h"
#include "ResbufChain.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "ed/acedDisplay.h"

#include <initializer_list>
#include <memory>

namespace {

// Group code of an item that points to a layer or a text style.
constexpr short kSoftPointerGroup = 330;

// Works on the drawing being activated, whatever drawing the host works on at the moment; the
// settings cache then belongs to the drawing worked on before again.
class WorkingDatabaseScope {
public:
    WorkingDatabaseScope(AcDbDatabase* db, KOBAR_ArxService& service)
        : previous_(acdbHostApplicationServices()->workingDatabase()), service_(service), switched_(previous_ != db)
    {
        acdbHostApplicationServices()->setWorkingDatabase(db);
    }
    ~WorkingDatabaseScope()
    {
        // When the drawing was the working one already, its freshly loaded settings stay in the
        // cache. Otherwise the cache is emptied after switching back, so that the next load reads
        // the drawing worked on before.
        if (!switched_)
            return;
        acdbHostApplicationServices()->setWorkingDatabase(previous_);
        service_.clearDwgData();
    }
    // A copy would switch back and empty the cache a second time.
    WorkingDatabaseScope(const WorkingDatabaseScope&) = delete;
    WorkingDatabaseScope& operator=(const WorkingDatabaseScope&) = delete;

private:
    // Must stay declared before the flag: members are initialised in this order, and the flag is
    // computed from this pointer.
    AcDbDatabase* previous_;
    KOBAR_ArxService& service_;
    bool switched_;
};

// A null or unreadable dictionary gives a null id, so lookups can be chained without a test
// between them.
AcDbObjectId entryOf(AcDbObjectId dictionaryId, const wchar_t* key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    AcDbObjectId id;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(key, id);
    return id;
}

// The items of an xrecord; false when it cannot be read.
bool readChain(AcDbObjectId recordId, ResbufChain& chain)
{
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
    resbuf* items = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&items) != Acad::eOk)
        return false;
    // The list from rbChain belongs to the caller. The chain object takes it over, so the items
    // stay usable after the record is closed and erased.
    chain.reset(items);
    return true;
}

// Takes the entry out of its dictionary and erases what it named; legacy objects go only after
// they were read.
void removeAndErase(AcDbObjectId dictionaryId, const wchar_t* key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    AcDbObjectId id;
    // Removing an entry only takes it out of the dictionary and hands back its id. The object
    // itself remains in the drawing and is erased as a second step.
    if (dictionary.openStatus() != Acad::eOk || dictionary->remove(key, id) != Acad::eOk)
        return;
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk)
        object->erase();
}

// Takes over a string allocated by the host, copies it and releases it; the pointer must not be
// used afterwards. Null gives an empty text.
CString takeText(ACHAR* copy)
{
    CString text(copy != nullptr ? copy : L"");
    acutDelString(copy);
    return text;
}

// The settings keep layers and styles by name, the old records by pointer. False for an item of
// another group code, a pointer that no longer resolves or a record that is not of the requested
// class.
template <class Record> bool recordNameOf(const resbuf* item, CString& name)
{
    AcDbObjectId id;
    if (item->restype != kSoftPointerGroup || acdbGetObjectId(id, item->resval.rlname) != Acad::eOk)
        return false;
    AcDbObjectPointer<Record> record(id, AcDb::kForRead);
    return record.openStatus() == Acad::eOk && record->getName(name) == Acad::eOk;
}

// Brings every numeric storage kind to double, so a rule can read its value whether it was written
// as a short, a long or a real. False leaves the value unchanged.
bool numberOf(const resbuf* item, double& value)
{
    switch (resbufValueKind(item->restype)) {
    case ResbufValueKind::kShort:
        value = item->resval.rint;
        return true;
    case ResbufValueKind::kLong:
        value = item->resval.rlong;
        return true;
    case ResbufValueKind::kInt64:
        value = static_cast<double>(item->resval.mnLongLong);
        return true;
    case ResbufValueKind::kReal:
        value = item->resval.rreal;
        return true;
    default:
        return false;
    }
}

// How an item of an old defaults record becomes a setting.
enum class ItemKind { kLayerName, kStyleName, kInteger, kReal, kText, kAlignment };
// Binds one position of an old record to a setting: the key it is stored under and the way its
// item is read.
struct ItemRule {
    const wchar_t* key;
    ItemKind kind;
};

// Old alignments were written with German initials: oben, Zentrum, unten.
CString currentAlignment(CString alignment)
{
    // The replacement letters T, C and B are not searched for by a later line, so no letter is
    // changed twice: "OZ" becomes "TC". Other letters stay.
    alignment.Replace(L'O', L'T');
    alignment.Replace(L'Z', L'C');
    alignment.Replace(L'U', L'B');
    return alignment;
}

// Items are taken by position, as far as the chain goes; an item of an unexpected kind is skipped.
template <size_t N> void applyItems(const resbuf* item, const ItemRule (&rules)[N], KOBAR_ArxService& service)
{
    for (const ItemRule& rule : rules) {
        // Also covers an empty chain: no setting is written, and the loaded values remain.
        if (item == nullptr)
            return;
        CString text;
        double number = 0.0;
        switch (rule.kind) {
        case ItemKind::kLayerName:
            if (recordNameOf<AcDbLayerTableRecord>(item, text))
                service.setData(rule.key, text);
            break;
        case ItemKind::kStyleName:
            if (recordNameOf<AcDbTextStyleTableRecord>(item, text))
                service.setData(rule.key, text);
            break;
        case ItemKind::kInteger:
            if (numberOf(item, number))
                service.setData(rule.key, static_cast<int>(number));
            break;
        case ItemKind::kReal:
            if (numberOf(item, number))
                service.setData(rule.key, number, 2);
            break;
        case ItemKind::kText:
        case ItemKind::kAlignment:
            if (resbufValueKind(item->restype) == ResbufValueKind::kString) {
                text = item->resval.rstring;
                service.setData(rule.key, rule.kind == ItemKind::kAlignment ? currentAlignment(text) : text);
            }
            break;
        }
        // Moves on even when the item was skipped. Otherwise every later rule would read the value
        // of its neighbour.
        item = item->rbnext;
    }
}

// The order is that of the items in the old record. Inserting or moving a line would shift all
// following settings to the wrong values.
constexpr ItemRule kHeightMarkItems[] = {
    {L"hkoteLayer", ItemKind::kLayerName},
    {L"hkoteStyle", ItemKind::kStyleName},
    {L"hkoteArrowColor", ItemKind::kInteger},
    {L"hkoteTextColor", ItemKind::kInteger},
    {L"hkoteArrowHeight", ItemKind::kReal},
    {L"hkoteTextHeight", ItemKind::kReal},
    {L"hkoteType", ItemKind::kInteger},
    {L"hkoteDimDec", ItemKind::kInteger},
    {L"hkoteUnit", ItemKind::kInteger},
    {L"hkoteFillMode", ItemKind::kInteger},
    {L"hkotePositivPräfix", ItemKind::kInteger},
    {L"hkoteZeroPräfix", ItemKind::kInteger},
    {L"hkoteDrawUnit", ItemKind::kInteger},
    {L"hkoteDimZin", ItemKind::kInteger},
    {L"hkoteBaseX", ItemKind::kReal},
    {L"hkoteBaseY", ItemKind::kReal},
    {L"hkoteBaseHeight", ItemKind::kReal},
};

constexpr ItemRule kInscriptionItems[] = {
    {L"itextLayer", ItemKind::kLayerName}, {L"itextStyle", ItemKind::kStyleName}, {L"itextLastText", ItemKind::kText},
    {L"itextAlign", ItemKind::kAlignment}, {L"itextHeight", ItemKind::kReal},     {L"itextColor", ItemKind::kInteger},
    {L"itextLineFactor", ItemKind::kReal}, {L"itextLineHeight", ItemKind::kReal},
};

// The current numbers of the old layer slots 0 to 37 and style slots 0 to 11; 0: no longer used.
constexpr int kLayerNumbers[] = {27, 26, 15, 16, 17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 31, 32, 28, 29,
                                 30, 9,  10, 11, 12, 13, 14, 3,  4,  0,  5,  6,  7,  8,  0,  0,  0,  23, 24};
// Slot 0 becomes style 5, slot 8 style 3. The table's length is also the number of slots a drawing
// must list to be converted.
constexpr int kStyleNumbers[] = {5, 6, 7, 8, 9, 10, 11, 12, 3, 4, 1, 2};

void convertHeightMarkDefaults(AcDbDatabase* db, KOBAR_ArxService& service)
{
    const AcDbObjectId namedId = db->namedObjectsDictionaryId();
    const AcDbObjectId dictionaryId = entryOf(namedId, L"QZTR_Hkote");
    if (dictionaryId.isNull())
        return;
    const AcDbObjectId recordId = entryOf(dictionaryId, L"QZTR_Hkote");
    ResbufChain chain;
    // A record that exists but cannot be read ends the conversion with the old data still in
    // place. Without a record the empty dictionary is removed and no setting changes.
    if (!recordId.isNull() && !readChain(recordId, chain))
        return;
    removeAndErase(namedId, L"QZTR_Hkote");
    applyItems(chain.get(), kHeightMarkItems, service);
    service.saveDwgData();
}

void convertInscriptionDefaults(AcDbDatabase* db, KOBAR_ArxService& service)
{
    // These defaults hang on the extension dictionary of layer 0. If the layer has none, the id is
    // null and the lookup below finds nothing.
    AcDbObjectPointer<AcDbLayerTableRecord> layerZero(db->layerZero(), AcDb::kForRead);
    if (layerZero.openStatus() != Acad::eOk)
        return;
    const AcDbObjectId extensionId = layerZero->extensionDictionary();
    layerZero.close();
    const AcDbObjectId recordId = entryOf(extensionId, L"QZTR_ITEXT");
    ResbufChain chain;
    if (recordId.isNull() || !readChain(recordId, chain))
        return;
    removeAndErase(extensionId, L"QZTR_ITEXT");
    applyItems(chain.get(), kInscriptionItems, service);
    service.saveDwgData();
}

// Old cover texts carry "<>" where the cover goes, in centimetres with one decimal.
CString withPlaceholder(CString text, const CString& value)
{
    // Serves concrete and steel names as well as covers. Every "<>" is replaced; a text without
    // one stays as it is.
    text.Replace(L"<>", value);
    return text;
}

// Refers to the list of known names instead of copying it, so that list must live until the report
// is done.
struct ConvertedMaterial {
    const wchar_t* symbolKey; // the word lists put in front of the name ("Beton")
    CString name;
    const AcArray<CString>& names;
};

// A material the tables do not name would be no choice of the dialogs, and the anchorage length
// would take the first row instead; the user chooses it again.
void reportUnknownMaterials(KOBAR_ArxService& service, std::initializer_list<ConvertedMaterial> materials)
{
    // Collects all unknown names first, so the user sees one message even when both materials are
    // unknown.
    CString unknown;
    for (const ConvertedMaterial& material : materials)
        if (material.names.find(material.name) < 0)
            unknown += L"\n" + service.getStrData(material.symbolKey) + L" \"" + material.name + L"\"";
    if (!unknown.IsEmpty())
        kobarMessageBox(service.getMessageText(1, 32) + unknown, MB_OK | MB_ICONWARNING);
}

void convertDrawingSettings(AcDbDatabase* db, KOBAR_ArxService& service)
{
    const AcDbObjectId kobarId = kobarDictionaryId(db);
    const AcDbObjectId settingsId = entryOf(kobarId, L"KOBARDRAWING");
    // A missing entry gives a null id, which does not open. This is the normal way out for a
    // drawing without old settings.
    AcDbObjectPointer<QZTRKobarDrawing> old(settingsId, AcDb::kForRead);
    if (old.openStatus() != Acad::eOk)
        return;
    // Read before the names are converted, because the lists serve twice: for matching the old
    // names and for reporting those that are still unknown.
    AcArray<CString> concreteClasses, steelGrades;
    service.getConcretePropertys(concreteClasses);
    service.getSteelPropertys(steelGrades);
    const CString concrete = currentConcreteName(takeText(old->curConcrete()), concreteClasses);
    const CString steel = currentSteelName(takeText(old->curSteel()), steelGrades);
    // A stored cover of 25 is shown as 2.5 in the texts, while the setting "dwgCover" keeps the
    // 25.
    const CString cover = doubleToString(old->curCover() / 10.0, 1, 0);
    // Maps the old unit factors to choices: 1 gives 0, 10 gives 1 and any other value gives 2.
    const auto unitChoice = [](int unit) { return unit == 1 ? 0 : unit == 10 ? 1 : 2; };

    service.setData(L"drawingScale", old->scale(), 2);
    service.setData(L"drawingUnit", old->unit(), 2);
    service.setData(L"dwgDiameter", old->curDiameter());
    service.setData(L"symbolDiameter", old->curDiameterSymb());
    service.setData(L"minDiameter", old->minDiameter(), 2);
    service.setData(L"cutDiameter", old->sectionDiameter(), 2);
    service.setData(L"dwgCover", old->curCover());
    service.setData(L"dwgGrid", old->curGrid());
    service.setData(L"modeGrid", old->gridUnit());
    service.setData(L"dwgConcrete", concrete);
    service.setData(L"dwgSteel", steel);
    service.setData(L"hookAngleStirrup", old->curHook());
    service.setData(L"unitGrid", unitChoice(old->curGridUnit()));
    // This setting is written for the factors 1 and 10 only, so choice 2 does not occur here. For
    // another factor the loaded value stays.
    if (old->curSteelSingleUnit() == 1 || old->curSteelSingleUnit() == 10)
        service.setData(L"unitSingleLengthSteel", unitChoice(old->curSteelSingleUnit()));
    service.setData(L"unitTotalLengthSteel", unitChoice(old->curSteelTotalUnit()));
    service.setData(L"listConcreteText1", withPlaceholder(takeText(old->concDescr1()), concrete));
    service.setData(L"listConcreteText2", withPlaceholder(takeText(old->concDescr2()), concrete));
    service.setData(L"listCoverText1", withPlaceholder(takeText(old->cover1()), cover));
    service.setData(L"listCoverText2", withPlaceholder(takeText(old->cover2()), cover));
    service.setData(L"listSteelText", withPlaceholder(takeText(old->steelDescr()), steel));
    service.setData(L"drawingProject", takeText(old->projectName()));
    service.setData(L"drawingContent", takeText(old->drawingName()));
    service.setData(L"drawingNumber", takeText(old->drawingNumber()));
    service.setData(L"textLanguage", old->curLang());
    service.setData(L"showDescrDialog", old->showDialog());
    service.setData(L"numberProduction", old->anzAusf());
    // The old drawing had one offset where there are now three; all of them start from the same
    // value.
    for (const wchar_t* key : {L"rasterizeOffset", L"borderOffset", L"singleBarOffset"})
        service.setData(key, old->curOffset());
    service.setData(L"rasterizeShortLength", old->shortRaster());
    service.setData(L"borderShortLength", old->shortRand());
    service.setData(L"rasterizeModeLength", old->rasterLength());
    service.setData(L"borderModeLength", old->randLength());
    service.setData(L"rasterizeModeBar", old->rasterMode());
    service.setData(L"borderModeBar", old->randMode());
    service.setData(L"modeDeltaSum", old->longDelta());
    service.setData(L"modeDeltaList", old->curDelta());
    service.setData(L"cutMode", old->sectionMode());
    service.setData(L"trimValue", old->lastAbzug());
    // Has to be closed before removal, which opens it for writing. All values have been copied by
    // now.
    old.close();
    removeAndErase(kobarId, L"KOBARDRAWING");
    // Saved before the message, so the converted settings are stored before the user has to answer
    // anything.
    service.saveDwgData();
    reportUnknownMaterials(service,
                           {{L"symbolConcrete", concrete, concreteClasses}, {L"symbolSteel", steel, steelGrades}});
}

// Old drawings list their layers or styles by slot; the user decides whether their properties
// are taken from the application database.
template <size_t N>
void convertSlots(AcDbDatabase* db, KOBAR_ArxService& service, const wchar_t* key, const int (&numbers)[N],
                  int question, void (KOBAR_ArxService::*add)(int, AcDbObjectId, bool))
{
    const AcDbObjectId kobarId = kobarDictionaryId(db);
    const AcDbObjectId recordId = entryOf(kobarId, key);
    ResbufChain chain;
    if (recordId.isNull() || !readChain(recordId, chain))
        return;
    // The chain is already in memory, so the record can go now. A list that turns out too short
    // below is therefore not looked at again at the next activation.
    removeAndErase(kobarId, key);
    AcDbObjectIdArray slots;
    for (const resbuf* item = chain.get(); item != nullptr; item = item->rbnext) {
        AcDbObjectId id;
        if (resbufValueKind(item->restype) != ResbufValueKind::kName ||
            acdbGetObjectId(id, item->resval.rlname) != Acad::eOk || !id.isValid())
            id = AcDbObjectId::kNull;
        // Every item adds an entry, a null id for one that is unusable. The index in this array
        // thus stays the old slot number, which the table of new numbers relies on.
        slots.append(id);
    }
    // Checked before the question, so the user is asked only when there is a complete list.
    // Entries beyond the table's length are ignored.
    if (slots.length() < static_cast<int>(N))
        return;
    const bool takeProperties =
        kobarMessageBox(service.getMessageText(1, question), MB_YESNO | MB_ICONQUESTION) == IDYES;
    // A slot is passed on only if it has a current number and a valid id. For layers, slot 0 goes
    // to number 27, while slot 28 maps to 0 and is dropped.
    for (size_t slot = 0; slot < N; ++slot)
        if (numbers[slot] != 0 && !slots[static_cast<int>(slot)].isNull())
            (service.*add)(numbers[slot], slots[static_cast<int>(slot)], takeProperties);
    // Layers and styles may have taken on other properties, so the drawing is displayed anew.
    ads_regen();
}

void removeLegacyMeshData(AcDbDatabase* db)
{
    const AcDbObjectId namedId = db->namedObjectsDictionaryId();
    const AcDbObjectId meshesId = entryOf(namedId, L"QZTR_Matten");
    AcDbObjectPointer<AcDbDictionary> meshes(meshesId, AcDb::kForWrite);
    if (meshes.openStatus() != Acad::eOk)
        return;
    std::unique_ptr<AcDbDictionaryIterator> entry(meshes->newIterator());
    // Erases the objects one by one and closes each at once; one that cannot be opened is passed
    // over.
    for (; !entry->done(); entry->next()) {
        AcDbObject* object = nullptr;
        if (entry->getObject(object, AcDb::kForWrite) == Acad::eOk) {
            object->erase();
            object->close();
        }
    }
    // The iterator works on the open dictionary, so it is released first. The dictionary must then
    // be closed before the helper can open it to erase it.
    entry.reset();
    meshes.close();
    removeAndErase(namedId, L"QZTR_Matten");
}

void removeLegacyMeshChoice(AcDbDatabase* db)
{
    const AcDbObjectId kobarId = kobarDictionaryId(db);
    // Opened only to test the entry: the typed pointer fails for a missing entry or an object of
    // another class, which then stays in the drawing. The choice itself is not carried over.
    AcDbObjectPointer<QZTRKobarMatte> choice(entryOf(kobarId, L"KOBARMESH"), AcDb::kForRead);
    if (choice.openStatus() != Acad::eOk)
        return;
    choice.close();
    removeAndErase(kobarId, L"KOBARMESH");
}

} // namespace

void prepareActivatedDrawing(AcDbDatabase* db, KOBAR_ArxService& service)
{
    if (db == nullptr)
        return;
    // Must come before the first use of the cache. Its destructor runs at each return below and
    // switches back to the drawing worked on before.
    WorkingDatabaseScope scope(db, service);
    // The conversion writes into this drawing's settings, never into a cache of another drawing.
    service.clearDwgData();
    service.loadDwgData();

    // Each step returns quietly when its old object is missing, so one without data does not keep
    // the next from running.
    convertHeightMarkDefaults(db, service);
    convertInscriptionDefaults(db, service);
    convertDrawingSettings(db, service);
    convertSlots(db, service, L"LAYER", kLayerNumbers, 30, &KOBAR_ArxService::addLayerAt);
    convertSlots(db, service, L"STYLE", kStyleNumbers, 31, &KOBAR_ArxService::addStyleAt);
    removeLegacyMeshData(db);
    removeLegacyMeshChoice(db);

    // Reads the settings back from the drawing, so the cache holds what was stored and not what
    // the conversions left in it.
    service.clearDwgData();
    service.loadDwgData();
    const AcDbObjectIdArray drawSpaces = entitiesOfType(L"QZTRDrawSpace");
    if (drawSpaces.isEmpty())
        return;
    // The list is replaced only when draw spaces were found; without any, the stored list stays as
    // loaded.
    service.clearDrawSpaceIds();
    for (const AcDbObjectId& id : drawSpaces)
        service.appendDrawSpaceId(id);
}
