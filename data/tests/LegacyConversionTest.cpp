#include "DrawingDataLookup.h"
#include "KobarDictionary.h"
#include "LegacyDrawingConversion.h"
#include "LegacyMaterialNames.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarMatte.h"
#include "ServiceFixture.h"
#include "ShownMessageBoxes.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

#include <string>

namespace {

constexpr short kPointer = 330;
constexpr short kShort = 70;
constexpr short kReal = 40;
constexpr short kText = 1;

// One item of an old defaults record.
struct Item {
    Item(short itemGroup, double value) : group(itemGroup), number(value) {}
    Item(short itemGroup, const wchar_t* value) : group(itemGroup), text(value) {}
    Item(AcDbObjectId pointer) : group(kPointer), id(pointer) {}

    short group;
    double number = 0.0;
    std::wstring text;
    AcDbObjectId id;
};

class LegacyConversionTest : public ServiceFixture {
protected:
    AcDbObjectId makeLayer(const std::wstring& name)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        layer->setName(name.c_str());
        AcDbObjectId id;
        table->add(id, layer.object());
        return id;
    }
    // An xrecord of the items under the key of a dictionary.
    void addRecord(AcDbObjectId dictionaryId, const wchar_t* key, const std::vector<Item>& items)
    {
        resbuf* chain = nullptr;
        resbuf* last = nullptr;
        for (const Item& item : items) {
            resbuf* rb = acutNewRb(item.group);
            if (item.group == kPointer)
                acdbGetAdsName(rb->resval.rlname, item.id);
            else if (item.group == kShort)
                rb->resval.rint = static_cast<short>(item.number);
            else if (item.group == kReal)
                rb->resval.rreal = item.number;
            else
                acutNewString(item.text.c_str(), rb->resval.rstring);
            (last != nullptr ? last->rbnext : chain) = rb;
            last = rb;
        }
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        record->setFromRbChain(*chain);
        acutRelRb(chain);
        AcDbObjectId id;
        ASSERT_EQ(dictionary->setAt(key, record.object(), id), Acad::eOk);
    }
    AcDbObjectId addDictionary(AcDbObjectId ownerId, const wchar_t* key)
    {
        AcDbObjectPointer<AcDbDictionary> owner(ownerId, AcDb::kForWrite);
        AcDbObjectPointer<AcDbDictionary> dictionary;
        dictionary.create();
        AcDbObjectId id;
        owner->setAt(key, dictionary.object(), id);
        return id;
    }
    AcDbObjectId layerZeroExtension()
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(db->layerZero(), AcDb::kForWrite);
        layer->createExtensionDictionary();
        return layer->extensionDictionary();
    }
    bool has(AcDbObjectId dictionaryId, const wchar_t* key)
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        return dictionary.openStatus() == Acad::eOk && dictionary->has(key);
    }
    int storedLayerNumbers()
    {
        int count = 0;
        AcDbObjectPointer<QZTRKobarDwgData> data;
        openDrawingData(db.get(), data);
        for (int number = 0; number < 100; ++number)
            count += data->getLayerIdAt(number).isNull() ? 0 : 1;
        return count;
    }
    // The old drawing settings of a drawing made by an earlier version, otherwise as created.
    void addOldSettings(const wchar_t* concrete, const wchar_t* steel)
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db.get(), true), AcDb::kForWrite);
        AcDbObjectPointer<QZTRKobarDrawing> old;
        old.create();
        old->setCurConcrete(concrete);
        old->setCurSteel(steel);
        old->setSteelDescr(L"BSt <>");
        AcDbObjectId id;
        dictionary->setAt(L"KOBARDRAWING", old.object(), id);
    }
    void activate()
    {
        DialogDriver::instance().clear();
        prepareActivatedDrawing(db.get(), *service);
    }
};

} // namespace

TEST_F(LegacyConversionTest, EveryOldObjectIsCarriedIntoTheSettingsOnceAndRemoved)
{
    const AcDbObjectId named = db->namedObjectsDictionaryId();
    const AcDbObjectId kobar = kobarDictionaryId(db.get(), true);
    const AcDbObjectId markLayer = makeLayer(L"Koten");
    const AcDbObjectId hkote = addDictionary(named, L"QZTR_Hkote");
    addRecord(hkote, L"QZTR_Hkote",
              {Item(markLayer),
               Item(db->textstyle()),
               {kShort, 3},
               {kShort, 4},
               {kReal, 2.5},
               {kReal, 3.0},
               {kShort, 2},
               {kShort, 3},
               {kShort, 1000},
               {kShort, 1},
               {kShort, 1},
               {kShort, 0.0},
               {kShort, 1},
               {kShort, 8},
               {kReal, 1.0},
               {kReal, 2.0},
               {kReal, 100.456}});
    addRecord(
        layerZeroExtension(), L"QZTR_ITEXT",
        {{kText, L"not a layer"}, Item(db->textstyle()), {kText, L"Hallo"}, {kText, L"OL"}, {kReal, 3.5}, {kShort, 2}});
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobar, AcDb::kForWrite);
        AcDbObjectPointer<QZTRKobarDrawing> old;
        old.create();
        old->setCurGridUnit(1000);
        old->setCurSteelSingleUnit(1000);
        old->setCurCover(35);
        old->setCover1(L"Deckung <> cm");
        old->setConcDescr1(L"Beton <>");
        old->setCurConcrete(L"C30/37");
        old->setScale(20.0);
        old->setCurOffset(40);
        old->setLastAbzug(60);
        AcDbObjectId id;
        dictionary->setAt(L"KOBARDRAWING", old.object(), id);
        AcDbObjectPointer<QZTRKobarMatte> mesh;
        mesh.create();
        dictionary->setAt(L"KOBARMESH", mesh.object(), id);
    }
    std::vector<Item> slots;
    std::vector<AcDbObjectId> slotLayers;
    for (int slot = 0; slot < 40; ++slot) {
        slotLayers.push_back(makeLayer(L"Slot " + std::to_wstring(slot)));
        slots.push_back(Item(slotLayers.back()));
    }
    addRecord(kobar, L"LAYER", slots);
    addRecord(kobar, L"STYLE", std::vector<Item>(11, Item(db->textstyle())));
    const AcDbObjectId meshes = addDictionary(named, L"QZTR_Matten");
    addRecord(meshes, L"M1", {{kText, L"x"}});

    DialogDriver::instance().queueMessageBoxAnswer(IDNO);
    activate();

    EXPECT_EQ(service->getStrData(L"hkoteLayer"), CString(L"Koten"));
    EXPECT_EQ(service->getStrData(L"hkoteStyle"), CString(L"Standard"));
    EXPECT_EQ(service->getIntData(L"hkoteArrowColor"), 3);
    EXPECT_EQ(service->getIntData(L"hkoteUnit"), 1000);
    EXPECT_EQ(service->getStrData(L"hkoteBaseHeight", -1), CString(L"100.4600"));
    EXPECT_EQ(service->getStrData(L"itextLayer"), CString(L""));
    EXPECT_EQ(service->getStrData(L"itextStyle"), CString(L"Standard"));
    EXPECT_EQ(service->getStrData(L"itextLastText"), CString(L"Hallo"));
    EXPECT_EQ(service->getStrData(L"itextAlign"), CString(L"TL"));
    EXPECT_EQ(service->getIntData(L"itextColor"), 2);
    EXPECT_EQ(service->getIntData(L"unitGrid"), 2);
    EXPECT_EQ(service->getIntData(L"unitSingleLengthSteel"), 1);
    EXPECT_EQ(service->getStrData(L"listCoverText1"), CString(L"Deckung 3.5 cm"));
    EXPECT_EQ(service->getStrData(L"listConcreteText1"), CString(L"Beton C30/37"));
    EXPECT_EQ(service->getStrData(L"dwgConcrete"), CString(L"C30/37"));
    EXPECT_EQ(service->getDrawingScale(), 20);
    EXPECT_EQ(service->getIntData(L"singleBarOffset"), 40);
    EXPECT_EQ(service->getIntData(L"trimValue"), 60);

    // Slots 28, 33, 34 and 35 are no longer used; the two after slot 37 are ignored.
    EXPECT_EQ(storedLayerNumbers(), 34);
    EXPECT_EQ(service->getLayerId(27), slotLayers[0]);
    EXPECT_EQ(service->getLayerId(15), slotLayers[2]);
    EXPECT_EQ(service->getLayerId(24), slotLayers[37]);
    EXPECT_EQ(service->getLayerName(15), CString(L"Slot 2"));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(shownMessageBoxes()[0].text.substr(shownMessageBoxes()[0].text.size() - 10), L" (001/030)");

    for (const wchar_t* key : {L"KOBARDRAWING", L"KOBARMESH", L"LAYER", L"STYLE"})
        EXPECT_FALSE(has(kobar, key)) << CString(key);
    EXPECT_FALSE(has(named, L"QZTR_Hkote"));
    EXPECT_FALSE(has(named, L"QZTR_Matten"));
    EXPECT_FALSE(has(layerZeroExtension(), L"QZTR_ITEXT"));
    EXPECT_TRUE(meshes.isErased());

    // Once converted, an activation changes nothing and asks nothing.
    service->setData(L"trimValue", 70);
    service->saveDwgData();
    activate();
    EXPECT_EQ(service->getIntData(L"trimValue"), 70);
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(LegacyConversionTest, TheConversionWritesIntoTheActivatedDrawingsOwnSettings)
{
    service->setData(L"bondType", 1);
    service->saveDwgData();
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db.get(), true), AcDb::kForWrite);
        AcDbObjectPointer<QZTRKobarDrawing> old;
        old.create();
        old->setLastAbzug(90);
        AcDbObjectId id;
        dictionary->setAt(L"KOBARDRAWING", old.object(), id);
    }
    // The cache holds another drawing's settings when this one is activated.
    AcDbDatabase other(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    service->clearDwgData();
    service->setData(L"drawingNorm", CString(L"EN"));
    activate();

    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    service->clearDwgData();
    EXPECT_EQ(service->getIntData(L"trimValue"), 90);
    EXPECT_EQ(service->getIntData(L"bondType"), 1);
    EXPECT_EQ(service->getDrawingNorm(), CString(L"OENORM"));
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    service->clearDwgData();
    EXPECT_EQ(service->getIntData(L"trimValue"), 50);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(LegacyConversionTest, AnOldRecordThatCannotBeReadStaysForLater)
{
    const AcDbObjectId kobar = kobarDictionaryId(db.get(), true);
    // Not a QZTRKobarDrawing, as a record of a newer version reads.
    addRecord(kobar, L"KOBARDRAWING", {{kText, L"?"}});
    activate();
    EXPECT_TRUE(has(kobar, L"KOBARDRAWING"));
    EXPECT_EQ(service->getIntData(L"trimValue"), 50);
}

TEST_F(LegacyConversionTest, EveryOldMaterialTextNamesARowOfTheTables)
{
    AcArray<CString> classes, grades;
    service->getConcretePropertys(classes);
    service->getSteelPropertys(grades);
    struct Case {
        const wchar_t* oldText;
        const wchar_t* name;
    };
    for (const Case& material : {Case{L"25/30", L"C25/30"},
                                 {L"12/15", L"C12/15"},
                                 {L"c 30/37", L"C30/37"},
                                 {L"C50/60", L"C50/60"},
                                 {L"B30", L"B30"},
                                 {L"", L""}})
        EXPECT_EQ(currentConcreteName(material.oldText, classes), CString(material.name)) << material.oldText;
    for (const Case& material : {Case{L"550", L"B550B"},
                                 {L"500", L"B500B"},
                                 {L"550A", L"B550A"},
                                 {L"b 500 c", L"B500C"},
                                 {L"B550B", L"B550B"},
                                 {L"BSt 420", L"BSt 420"}})
        EXPECT_EQ(currentSteelName(material.oldText, grades), CString(material.name)) << material.oldText;

    // Old drawings wrote a class without its C and a grade by its strength alone.
    ASSERT_FALSE(classes.isEmpty());
    for (const CString& name : classes)
        EXPECT_EQ(currentConcreteName(name.Mid(1), classes), name);
    for (const CString& name : grades)
        EXPECT_EQ(currentSteelName(name, grades), name);
}

TEST_F(LegacyConversionTest, AnOldDrawingOf25_30And550OpensWithTheirRowsAndTheirAnchorage)
{
    addOldSettings(L"25/30", L"550");
    saveAndReopen();
    activate();

    EXPECT_EQ(service->getStrData(L"dwgConcrete"), CString(L"C25/30"));
    EXPECT_EQ(service->getStrData(L"dwgSteel"), CString(L"B550B"));
    EXPECT_EQ(service->getStrData(L"listSteelText"), CString(L"BSt B550B"));
    // fbd = 2.25 x 1.8 / 1.5 = 2.7 N/mm2; 478 N/mm2 x 12 mm / 4 / 2.7 = 531 mm
    EXPECT_EQ(service->getAnchorageLength(service->getStrData(L"dwgConcrete"), service->getStrData(L"dwgSteel"), 12,
                                          1.0, 1.0),
              530);
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(LegacyConversionTest, AnOldMaterialTheTablesDoNotNameIsKeptAndReported)
{
    addOldSettings(L"B30", L"550");
    activate();

    EXPECT_EQ(service->getStrData(L"dwgConcrete"), CString(L"B30"));
    EXPECT_EQ(service->getStrData(L"dwgSteel"), CString(L"B550B"));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    const DriverLogEntry box = shownMessageBoxes()[0];
    EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_NE(box.text.find(L" (001/032)\nBeton \"B30\""), std::wstring::npos) << box.text;
    EXPECT_EQ(box.text.find(L"B550B"), std::wstring::npos) << box.text;
}
