/*
 * Registers modal commands that build annotation objects from answers at the prompts, and one that
 * prints what such an object holds. The placing functions share one path: they ask for everything
 * first, then create and fill the object, append it to the current space and report its id. Height
 * marks, height points and coordinate points also get a reactor, which has to wait until appending
 * has given them an id. A height point refers to a mark by handle, and a list gathers coordinate
 * points already drawn, so marks and points have to be placed before what depends on them.
 */
#include "AnnotationTestCommands.h"

#include "TestCommandInput.h"

#include "QZTRBlockMark.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"
#include "QZTRLtext.h"

#include "DrawingSelection.h"
#include "HandleText.h"
#include "NumberText.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "rx/AcRxClass.h"

#include <iterator>

namespace {

// Name under which symbolBlock looks the block up and makes it, so a second call finds the first
// call's block.
constexpr const ACHAR* kSymbolName = L"TESTSYMBOL";

// The first argument 1 of acedGetString lets the answer contain blanks, so Enter ends it and not
// the space bar. On a cancelled prompt text keeps its old value and the caller stops.
bool askText(const ACHAR* prompt, CString& text)
{
    // Room for 255 characters and the terminator; std::size passes the length in characters, not
    // bytes.
    ACHAR buffer[256] = {};
    if (acedGetString(1, prompt, buffer, std::size(buffer)) != RTNORM)
        return false;
    text = buffer;
    return true;
}

// Enter without a point does not return RTNORM, so it counts as a refusal just like a cancel, and
// point stays as it was. The coordinates are taken as the prompt returns them, with no
// transformation here.
bool askPoint(const ACHAR* prompt, AcGePoint3d& point)
{
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, prompt, picked) != RTNORM)
        return false;
    point.set(picked[0], picked[1], picked[2]);
    return true;
}

// The symbol of height and coordinate points: a square of one paper millimetre, made once.
AcDbObjectId symbolBlock()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    AcDbObjectId blockId;
    // One return serves three cases: a table that cannot be opened or upgraded gives an id that
    // was not filled, and an existing block gives the id getAt found. Opening for read first means
    // that write access is requested only when the block has to be made.
    if (table.openStatus() != Acad::eOk || table->getAt(kSymbolName, blockId) == Acad::eOk ||
        table->upgradeOpen() != Acad::eOk)
        return blockId;
    auto* block = new AcDbBlockTableRecord();
    block->setName(kSymbolName);
    // Until add succeeds the record belongs to this function and has to be deleted; afterwards the
    // database owns it and it may only be closed.
    if (table->add(blockId, block) != Acad::eOk) {
        delete block;
        return AcDbObjectId::kNull;
    }
    auto* square = new AcDbPolyline();
    // The corners lie half a unit either side of the origin, so the square is 1 by 1 and a
    // reference's insertion point falls on its centre.
    const AcGePoint2d corners[] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (unsigned int i = 0; i < 4; ++i)
        square->addVertexAt(i, corners[i]);
    // Closing draws the fourth side from the last corner back to the first, without a fifth
    // vertex.
    square->setClosed(Adesk::kTrue);
    block->appendAcDbEntity(square);
    // Appending made the polyline part of the database while leaving it open, so both it and the
    // record must be closed, or later opens of them would fail.
    square->close();
    block->close();
    return blockId;
}

// The reactors watch objects of the drawing: they attach once the object is appended.
template <class T> void attachReactor(AcDbObjectId id)
{
    // A null id or an object of another class fails to open here and then simply gets no reactor.
    AcDbObjectPointer<T> object(id, AcDb::kForRead);
    if (object.openStatus() == Acad::eOk)
        object->addNewReactor();
}

// Apex, base point, base level (m) and decimals: a mark of type 3 with the drawing's scale.
void placeHkote()
{
    AcGePoint3d apex;
    AcGePoint3d base;
    ads_real level = 0.0;
    int decimals = 0;
    // The conditions run from left to right, so the prompts come in this order and the first
    // refused one ends the command. Nothing has been allocated by then, so there is nothing to
    // release.
    if (!askPoint(L"\nApex: ", apex) || !askPoint(L"\nBase point: ", base) ||
        acedGetReal(L"\nBase level: ", &level) != RTNORM || acedGetInt(L"\nDecimals: ", &decimals) != RTNORM)
        return;
    auto* mark = new QZTRHkote();
    mark->setInsertPoint(apex);
    mark->setBasePoint(base);
    mark->setBaseHeight(level);
    mark->setDimDec(static_cast<Adesk::Int16>(decimals));
    mark->setKoteHeight(2.5);
    mark->setTextHeight(2.5);
    mark->getDrawSpaceData();
    const AcDbObjectId id = appendToCurrentSpace(mark);
    attachReactor<QZTRHkote>(id);
    printMade(L"Height mark", id);
}

// The mark (by handle), the point's place and its label text: a point linked to the mark.
void placeHpoint()
{
    // The id is not tested here: if it names no height mark, the point is still placed and the
    // link back from the mark is skipped further down.
    const AcDbObjectId markId = askHandle();
    AcGePoint3d at;
    CString label;
    if (!askPoint(L"\nPoint: ", at) || !askText(L"\nLabel: ", label))
        return;
    auto* point = new QZTRHpoint();
    point->setBlockTableRecord(symbolBlock());
    point->setPosition(at);
    point->setTextOver(label);
    point->setHkoteId(markId);
    point->getDrawSpaceData();
    const AcDbObjectId id = appendToCurrentSpace(point);
    attachReactor<QZTRHpoint>(id);
    // The link has two sides: the point stores the mark's id, and the mark lists the point's id.
    // This second side has to come after appending, because the point has no id before. The
    // pointer's scope ends with the if, which closes the mark again before the report.
    if (AcDbObjectPointer<QZTRHkote> mark(markId, AcDb::kForWrite); mark.openStatus() == Acad::eOk)
        mark->addHpoint(id);
    printMade(L"Height point", id);
}

// Name, group and place.
void placeCoordPoint()
{
    CString name;
    int group = 0;
    AcGePoint3d at;
    if (!askText(L"\nName: ", name) || acedGetInt(L"\nGroup: ", &group) != RTNORM || !askPoint(L"\nPoint: ", at))
        return;
    auto* point = new QZTRCoordPoint();
    point->setBlockTableRecord(symbolBlock());
    point->setPosition(at);
    point->setCoordName(name);
    point->setGroup(static_cast<Adesk::UInt16>(group));
    point->getDrawSpaceData();
    point->setUcsPoint(AcGePoint3d::kOrigin);
    const AcDbObjectId id = appendToCurrentSpace(point);
    attachReactor<QZTRCoordPoint>(id);
    printMade(L"Coordinate point", id);
}

// Group, user text and upper-left corner: a list of every point of the group.
void placeCoordList()
{
    int group = 0;
    CString userText;
    AcGePoint3d corner;
    if (acedGetInt(L"\nGroup: ", &group) != RTNORM || !askText(L"\nUser text: ", userText) ||
        !askPoint(L"\nUpper left corner: ", corner))
        return;
    auto* list = new QZTRCoordPointList();
    list->setNumber(static_cast<Adesk::UInt16>(group));
    list->setUserText(userText);
    list->setBasePoint(corner);
    // The scan runs once, when the list is made: with points of groups 1, 2 and 1 in the drawing,
    // the answer 1 appends the first and the third. A point drawn later is not added by this
    // command.
    for (const AcDbObjectId& id : entitiesOfType(L"QZTRCOORDPOINT")) {
        AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForRead);
        if (point.openStatus() == Acad::eOk && point->group() == group)
            list->appendCoordPoint(id);
    }
    printMade(L"Coordinate list", appendToCurrentSpace(list));
}

// Text (rows separated by "|"), leader point and text point.
void placeLtext()
{
    CString text;
    AcGePoint3d leader;
    AcGePoint3d at;
    if (!askText(L"\nText: ", text) || !askPoint(L"\nLeader point: ", leader) || !askPoint(L"\nText point: ", at))
        return;
    // Enter ends the answer, so a line break cannot be typed at the prompt; "A|B" becomes the two
    // rows A and B.
    text.Replace(L"|", L"\r\n");
    auto* ltext = new QZTRLtext();
    ltext->setTextString(text);
    ltext->setLeaderPoint(leader);
    ltext->setTextPoint(at);
    ltext->getDrawSpaceData();
    printMade(L"Leader text", appendToCurrentSpace(ltext));
}

// Centre and one leader point.
void placeBlockMark()
{
    AcGePoint3d centre;
    AcGePoint3d leader;
    if (!askPoint(L"\nCentre: ", centre) || !askPoint(L"\nLeader point: ", leader))
        return;
    auto* mark = new QZTRBlockMark();
    mark->setCirclePoint(centre);
    mark->addLinePoint(leader);
    mark->getDrawSpaceData();
    printMade(L"Block mark", appendToCurrentSpace(mark));
}

// What the annotation of the handle shows, on one line.
void showAnnotation()
{
    const AcDbObjectId id = askHandle();
    // Opening as the general entity class accepts an annotation of any kind; the casts below then
    // tell which one it is. A handle that leads to no entity ends in "shown nothing".
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) {
        acutPrintf(L"\nshown nothing");
        return;
    }
    // Each cast gives null for an object of another class, so the chain goes on to the next kind,
    // and an entity that matches none is reported by its class name.
    if (const auto* mark = QZTRHkote::cast(entity.object())) {
        // Each handle brings its own leading blank, so a mark without points ends the line right
        // after the word "points".
        CString points;
        for (const AcDbObjectId& point : mark->getHpointIds())
            points += L" " + idToHandleString(point);
        // acutPrintf takes variable arguments, so every CString is passed as a character pointer;
        // the temporaries live until the call has returned.
        acutPrintf(L"\nshown level %s corner %d points%s", mark->calculateTextString().GetString(), mark->koteAlign(),
                   points.GetString());
    } else if (const auto* point = QZTRHpoint::cast(entity.object())) {
        acutPrintf(L"\nshown label \"%s\" mark %s corner %d", point->getPointHeight().GetString(),
                   idToHandleString(point->hkoteId()).GetString(), point->textPosition());
    } else if (const auto* coord = QZTRCoordPoint::cast(entity.object())) {
        CString x;
        CString y;
        CString z;
        // getCoordText fills all three texts, but only x and y go into the line.
        coord->getCoordText(x, y, z, 0);
        acutPrintf(L"\nshown %s at %s / %s corner %d", coord->coordName().GetString(), x.GetString(), y.GetString(),
                   coord->textPosition());
    } else if (const auto* list = QZTRCoordPointList::cast(entity.object())) {
        CString rows;
        // The names follow the order sortCoordPoints gives, not the order of appending. A member
        // that cannot be opened appears as "?", so the rows after it keep their places.
        for (const AcDbObjectId& member : list->sortCoordPoints()) {
            AcDbObjectPointer<QZTRCoordPoint> row(member, AcDb::kForRead);
            rows += L" " + (row.openStatus() == Acad::eOk ? row->coordName() : CString(L"?"));
        }
        const AcGePoint3d corner = list->basePoint();
        acutPrintf(L"\nshown rows%s from %s,%s along %s,%s", rows.GetString(),
                   doubleToString(corner.x, 3, 0).GetString(), doubleToString(corner.y, 3, 0).GetString(),
                   doubleToString(list->baseVector().x, 0, 0).GetString(),
                   doubleToString(list->baseVector().y, 0, 0).GetString());
    } else if (const auto* ltext = QZTRLtext::cast(entity.object())) {
        acutPrintf(L"\nshown leader text aligned %d", ltext->textAlign());
    } else {
        acutPrintf(L"\nshown %s", entity->isA()->name());
    }
}

// A drawing for measuring: that many height marks, each with a linked height point, and that many
// coordinate points in ten groups with one list each; the handles of the first thousand
// coordinate points are printed.
void placeAnnotationDrawing()
{
    int count = 0;
    if (acedGetInt(L"\nCount: ", &count) != RTNORM)
        return;
    constexpr int kGroups = 10;
    constexpr int kPerRow = 100;
    constexpr int kShownPoints = 1000;
    CString shown;
    for (int i = 0; i < count; ++i) {
        // Remainder and whole-number division lay the marks out in rows of 100: i = 250 gives
        // column 50 and row 2, so x = 50000 and y = 2000.
        const double x = (i % kPerRow) * 1000.0;
        const double y = (i / kPerRow) * 1000.0;
        auto* mark = new QZTRHkote();
        mark->setInsertPoint({x, y, 0.0});
        // The base point lies 250 below the mark, the height point 300 and the coordinate point
        // 600 to its right, so these positions stay within the spacing of 1000.
        mark->setBasePoint({x, y - 250.0, 0.0});
        mark->setKoteHeight(2.5);
        mark->setTextHeight(2.5);
        mark->getDrawSpaceData();
        const AcDbObjectId markId = appendToCurrentSpace(mark);
        attachReactor<QZTRHkote>(markId);
        auto* point = new QZTRHpoint();
        // The first pass may create the block; later passes find it by name.
        point->setBlockTableRecord(symbolBlock());
        point->setPosition({x + 300.0, y, 0.0});
        point->setHkoteId(markId);
        point->getDrawSpaceData();
        const AcDbObjectId pointId = appendToCurrentSpace(point);
        attachReactor<QZTRHpoint>(pointId);
        // The mark was closed after appending, so it is opened again for write to take the point's
        // id.
        if (AcDbObjectPointer<QZTRHkote> linked(markId, AcDb::kForWrite); linked.openStatus() == Acad::eOk)
            linked->addHpoint(pointId);
        auto* coord = new QZTRCoordPoint();
        coord->setBlockTableRecord(symbolBlock());
        coord->setPosition({x + 600.0, y, 0.0});
        coord->setCoordName(L"P" + intToString(i));
        // Groups run from 1 to 10: i = 0 and i = 10 both give group 1, i = 9 gives group 10.
        coord->setGroup(static_cast<Adesk::UInt16>(i % kGroups + 1));
        coord->getDrawSpaceData();
        const AcDbObjectId coordId = appendToCurrentSpace(coord);
        attachReactor<QZTRCoordPoint>(coordId);
        // The limit keeps the printed line bounded for large counts; the points beyond it are
        // still made.
        if (i < kShownPoints)
            shown += L" " + idToHandleString(coordId);
    }
    // The lists come after the loop because each collects points that must already be in the
    // drawing. Points of the same group that were drawn before this command are taken in as well.
    // With a count below 10 the higher groups get a list without new points.
    for (int group = 1; group <= kGroups; ++group) {
        auto* list = new QZTRCoordPointList();
        list->setNumber(static_cast<Adesk::UInt16>(group));
        // The lists stand to the left of the marks, which begin at x = 0: group 1 at -100000,
        // group 10 at -1000000.
        list->setBasePoint({-100000.0 * group, 0.0, 0.0});
        for (const AcDbObjectId& id : entitiesOfType(L"QZTRCOORDPOINT")) {
            AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForRead);
            if (point.openStatus() == Acad::eOk && point->group() == group)
                list->appendCoordPoint(id);
        }
        appendToCurrentSpace(list);
    }
    acutPrintf(L"\nCoordinate points:%s", shown.GetString());
}

} // namespace

// Global and local name are the same for each command, so a script can type it whatever the
// application's language.
void addAnnotationTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTHKOTE", L"TESTHKOTE", ACRX_CMD_MODAL, placeHkote);
    acedRegCmds->addCommand(group, L"TESTHPOINT", L"TESTHPOINT", ACRX_CMD_MODAL, placeHpoint);
    acedRegCmds->addCommand(group, L"TESTCOORDPOINT", L"TESTCOORDPOINT", ACRX_CMD_MODAL, placeCoordPoint);
    acedRegCmds->addCommand(group, L"TESTCOORDLIST", L"TESTCOORDLIST", ACRX_CMD_MODAL, placeCoordList);
    acedRegCmds->addCommand(group, L"TESTLTEXT", L"TESTLTEXT", ACRX_CMD_MODAL, placeLtext);
    acedRegCmds->addCommand(group, L"TESTBLOCKMARK", L"TESTBLOCKMARK", ACRX_CMD_MODAL, placeBlockMark);
    acedRegCmds->addCommand(group, L"TESTSHOW", L"TESTSHOW", ACRX_CMD_MODAL, showAnnotation);
    acedRegCmds->addCommand(group, L"TESTANNOTATIONS", L"TESTANNOTATIONS", ACRX_CMD_MODAL, placeAnnotationDrawing);
}
