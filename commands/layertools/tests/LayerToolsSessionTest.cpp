/*
 * Loads the two modules into a small drawing and reads the drawing back as short strings and
 * numbers, which the tests compare whole. The readers open the layer table, the layer states and
 * the named objects dictionary directly, so they check what a command stored and not what it
 * reported. Two lookups serve the stored data: entryOf finds a dictionary entry, and recordItems
 * hands over the item chain of an xrecord, which the reader has to release. Tests call
 * startLayerTools before a reader, as the readers need its drawing and layers.
 */
#include "LayerToolsSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayerStateManager.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

#include <map>

namespace {

const wchar_t* const kShownLayers[] = {L"0", L"A", L"B"};

std::string flagsText(bool off, bool frozen)
{
    return std::string(off ? "O" : "-") + (frozen ? "F" : "-");
}

std::string layerName(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (layer.openStatus() != Acad::eOk || layer->getName(name) != Acad::eOk)
        return "?";
    const std::wstring wide = name;
    return std::string(wide.begin(), wide.end());
}

// Gives the null id when the dictionary does not open or lacks the key. A null dictionary id ends
// the same way, so lookups can be chained without a check between them.
AcDbObjectId entryOf(AcDbObjectId dictionaryId, const std::wstring& key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    AcDbObjectId id;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(key.c_str(), id);
    return id;
}

// The items of an xrecord; the caller releases them.
resbuf* recordItems(AcDbObjectId recordId)
{
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
    resbuf* items = nullptr;
    if (record.openStatus() == Acad::eOk)
        record->rbChain(&items);
    return items;
}

} // namespace

void LayerToolsSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_LAYERTOOLS_MODULE});
}

bool LayerToolsSessionTest::startLayerTools()
{
    // The data module comes first because the layer tools refuse their commands without it.
    start({L"KOBAR_DataDB", L"KOBAR_LayerToolsUI"});
    // Each line is drawn while its layer is current, and layer 0 is current at the end. The
    // freezing test builds on that, because the current layer cannot be frozen.
    return run(L"-LAYER\nNew\nA,B\nSet\nA\n\nLINE\n0,0\n10,0\n\n"
               L"-LAYER\nSet\nB\n\nLINE\n0,10\n10,10\n\n"
               L"-LAYER\nSet\n0\n\nLINE\n0,20\n10,20\n\n");
}

std::string LayerToolsSessionTest::layers() const
{
    std::string shown;
    AcDbObjectPointer<AcDbLayerTable> table(drawing()->layerTableId(), AcDb::kForRead);
    for (const wchar_t* name : kShownLayers) {
        AcDbObjectId id;
        table->getAt(name, id);
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        const std::wstring wide = name;
        shown += (shown.empty() ? "" : " ") + std::string(wide.begin(), wide.end()) + ":" +
                 (layer.openStatus() == Acad::eOk ? flagsText(layer->isOff(), layer->isFrozen()) : "?");
    }
    return shown;
}

std::string LayerToolsSessionTest::stateLayers(const std::wstring& name) const
{
    AcDbLayerStateManager* states = drawing()->getLayerStateManager();
    resbuf* items = recordItems(entryOf(states->layerStatesDictionaryId(), name));
    if (items == nullptr)
        return "none";
    std::map<std::string, std::string> kept;
    AcDbObjectId layerId;
    // A layer takes two items: 330 gives its id, and the 90 after it the flags. layerId is
    // therefore kept from one turn of the loop to the next.
    for (const resbuf* item = items; item != nullptr; item = item->rbnext) {
        if (item->restype == 330) {
            acdbGetObjectId(layerId, item->resval.rlname);
        } else if (item->restype == 90) {
            kept[layerName(layerId)] = flagsText((item->resval.rlong & AcDbLayerStateManager::kStateLayerOff) != 0,
                                                 (item->resval.rlong & AcDbLayerStateManager::kStateLayerFrozen) != 0);
        }
    }
    acutRelRb(items);
    std::string shown;
    for (const wchar_t* layer : kShownLayers) {
        const std::wstring wide = layer;
        const std::string narrow(wide.begin(), wide.end());
        // A layer that the state does not hold shows as "?", which keeps it apart from one that is
        // on and thawed.
        shown += (shown.empty() ? "" : " ") + narrow + ":" + (kept.count(narrow) ? kept[narrow] : "?");
    }
    return shown;
}

std::string LayerToolsSessionTest::ringSlots() const
{
    AcDbLayerStateManager* states = drawing()->getLayerStateManager();
    std::string slots;
    for (int slot = 1; slot <= 20; ++slot)
        if (states->hasLayerState((L"QZTR_Layerstatus_" + std::to_wstring(slot)).c_str()))
            slots += (slots.empty() ? "" : " ") + std::to_string(slot);
    return slots;
}

int LayerToolsSessionTest::backPosition() const
{
    const AcDbObjectId applications = entryOf(drawing()->namedObjectsDictionaryId(), L"QZTR_Applikations");
    resbuf* items = recordItems(entryOf(applications, L"QZTR_Layertools"));
    if (items == nullptr)
        return -1;
    // The record must be a single 90 item; -2 marks any other form, apart from -1 for a missing
    // record. The number is read before the chain is released.
    const int steps = items->restype == 90 && items->rbnext == nullptr ? items->resval.rlong : -2;
    acutRelRb(items);
    return steps;
}

std::wstring LayerToolsSessionTest::layerText(int number)
{
    static const std::map<int, std::wstring> texts = {
        {1, L"Kein früherer Layerstatus vorhanden."},
        {2, L"Vorheriger Layerstatus wiederhergestellt."},
        {3, L"Kein späterer Layerstatus vorhanden."},
        {4, L"Nächster Layerstatus wiederhergestellt."},
        {5, L"Layerstatus-Verlauf gelöscht."},
        {6, L"Kein Layerstatus-Verlauf zum Löschen vorhanden."},
        {7, L"Alle Layer eingeschaltet."},
        {8, L"Es wurde nichts gewählt."},
        {11, L"Alle Layer getaut."},
        {13, L"Layerstatus wurde gespeichert."},
        {14, L"Gespeicherter Layerstatus wiederhergestellt."},
        {15, L"Kein Layerstatus gespeichert."},
        {16, L"Die Zeichnung wird am Ende des laufenden Befehls regeneriert."},
        {17, L"Zeichnung wird regeneriert."},
        {18, L"Im Layout werden alle Ansichtsfenster regeneriert."},
        {19, L"Der aktuelle Layer kann nicht gefroren werden."},
    };
    // at() throws for a number without an entry, such as 9, 10 or 12, so a wrong number fails the
    // test instead of matching an empty text.
    return texts.at(number);
}
