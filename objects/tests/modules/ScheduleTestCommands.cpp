#include "ScheduleTestCommands.h"

#include "QZTRBiegeListe.h"
#include "QZTRPosHeraus.h"
#include "QZTRStabListe.h"
#include "TestCommandInput.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/BlockEntities.h"
#include "db/MemoryFiler.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TableText {
    AcGePoint3d position;
    CString text;
};

// A bending schedule of every position at the point given, computed.
void placeSchedule()
{
    ads_point point = {0, 0, 0};
    if (acedGetPoint(nullptr, L"\nInsertion point: ", point) != RTNORM)
        return;
    auto* schedule = new QZTRBiegeListe();
    if (!schedule->createBlockRecord()) {
        delete schedule;
        return;
    }
    schedule->takeSystemLayersAndStyles();
    schedule->setPosition(AcGePoint3d(point[0], point[1], 0.0));
    schedule->calculateBlockRecord();
    schedule->alignBlockReference();
    schedule->resetBlockReferenceSize();
    printMade(L"Schedule", appendToCurrentSpace(schedule));
}

// A bar list of every position with its top left corner at the point given, on the system's
// layers and in its styles, as the list module places it.
void placeBarList()
{
    ads_point point = {0, 0, 0};
    if (acedGetPoint(nullptr, L"\nTop left corner: ", point) != RTNORM)
        return;
    auto* list = new QZTRStabListe();
    list->setBasePoint(AcGePoint3d(point[0], point[1], 0.0));
    list->takeSystemLayersAndStyles();
    printMade(L"Bar list", appendToCurrentSpace(list));
}

// The picked bar shape takes the diameter typed, as its dialog would set it.
void setDiameter()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar: "), AcDb::kForWrite);
    int diameter = 0;
    if (shape.openStatus() == Acad::eOk && acedGetInt(L"\nDiameter: ", &diameter) == RTNORM)
        shape->setDiameter(static_cast<Adesk::UInt16>(diameter));
}

// The texts of the picked schedule's table in drawing order; false when there is no table to read.
bool readTableTexts(AcDbObjectId scheduleId, double& maxHeight, std::vector<TableText>& texts)
{
    AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForRead);
    if (schedule.openStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbBlockTableRecord> record(schedule->blockTableRecord(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (record.openStatus() != Acad::eOk || record->newIterator(iterator) != Acad::eOk)
        return false;
    maxHeight = schedule->maxHeight();
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        if (text.openStatus() == Acad::eOk)
            texts.push_back({text->position(), text->textStringConst()});
    }
    delete iterator;
    return true;
}

// The picked schedule's maximum height, then "table:" and the texts of its table, separated by "|".
void showTable()
{
    double maxHeight = 0.0;
    std::vector<TableText> texts;
    if (!readTableTexts(pickEntity(L"\nSelect schedule: "), maxHeight, texts))
        return;
    acutPrintf(L"\nmaximum height: %g", maxHeight);
    CString line = L"table:";
    for (const TableText& text : texts)
        line += CString(L"|") + text.text;
    acutPrintf(L"\n%ls", line.GetString());
}

// The picked schedule's table as the user reads it: one "line:" per baseline from the top, its texts
// from left to right separated by "|".
void showTableLines()
{
    double maxHeight = 0.0;
    std::vector<TableText> texts;
    if (!readTableTexts(pickEntity(L"\nSelect schedule: "), maxHeight, texts))
        return;
    const auto baseline = [](const TableText& text) { return std::lround(text.position.y * 100.0); };
    std::stable_sort(texts.begin(), texts.end(), [&](const TableText& a, const TableText& b) {
        return baseline(a) != baseline(b) ? baseline(a) > baseline(b) : a.position.x < b.position.x;
    });
    for (size_t first = 0; first < texts.size();) {
        CString line = L"line:";
        size_t next = first;
        for (; next < texts.size() && baseline(texts[next]) == baseline(texts[first]); ++next)
            line += CString(next == first ? L"" : L"|") + texts[next].text;
        acutPrintf(L"\n%ls", line.GetString());
        first = next;
    }
    acutPrintf(L"\nend of table");
}

// What the picked schedule's table holds, whatever the order of its entities: "digest: " with the
// count of its entities and a hash of what each files (its class and fields), sorted.
void showTableDigest()
{
    AcDbObjectPointer<QZTRBiegeListe> schedule(pickEntity(L"\nSelect schedule: "), AcDb::kForRead);
    if (schedule.openStatus() != Acad::eOk)
        return;
    std::vector<std::string> filed;
    for (const AcDbObjectId& id : entitiesOfBlock(schedule->blockTableRecord())) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            continue;
        MemoryFiler filer(AcDb::kCopyFiler, entity->database());
        entity->dwgOutFields(&filer);
        const std::vector<Adesk::UInt8> bytes = filer.takeBytes();
        const std::wstring className = entity->isA()->name();
        filed.push_back(std::string(className.begin(), className.end()) + std::string(bytes.begin(), bytes.end()));
    }
    std::sort(filed.begin(), filed.end());
    std::size_t hash = 0;
    for (const std::string& entity : filed)
        hash = hash * 1000003u ^ std::hash<std::string>()(entity);
    acutPrintf(L"\ndigest: %d %llx", static_cast<int>(filed.size()), static_cast<unsigned long long>(hash));
}

} // namespace

void addScheduleTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTBENDINGLIST", L"TESTBENDINGLIST", ACRX_CMD_MODAL, placeSchedule);
    acedRegCmds->addCommand(group, L"TESTBARLIST", L"TESTBARLIST", ACRX_CMD_MODAL, placeBarList);
    acedRegCmds->addCommand(group, L"TESTDIAMETER", L"TESTDIAMETER", ACRX_CMD_MODAL, setDiameter);
    acedRegCmds->addCommand(group, L"TESTSCHEDULETABLE", L"TESTSCHEDULETABLE", ACRX_CMD_MODAL, showTable);
    acedRegCmds->addCommand(group, L"TESTSCHEDULELINES", L"TESTSCHEDULELINES", ACRX_CMD_MODAL, showTableLines);
    acedRegCmds->addCommand(group, L"TESTSCHEDULEDIGEST", L"TESTSCHEDULEDIGEST", ACRX_CMD_MODAL, showTableDigest);
}
