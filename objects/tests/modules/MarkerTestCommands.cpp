#include "MarkerTestCommands.h"

#include "DistributionMarkers.h"
#include "MarkerHolder.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMarkFrei.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"
#include "QZTRPosHeraus.h"
#include "TestCommandInput.h"

#include "NumberText.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "gi/PrimitiveRecorder.h"

#include <cmath>
#include <string>

namespace {

bool askPoint(const ACHAR* prompt, AcGePoint3d& point)
{
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, prompt, picked) != RTNORM)
        return false;
    point.set(picked[0], picked[1], picked[2]);
    return true;
}

// Rounded to hundredths, without trailing zeros.
std::wstring numberText(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    std::wstring text = std::to_wstring(rounded == 0.0 ? 0.0 : rounded);
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.back() == L'.')
        text.pop_back();
    return text;
}

std::wstring pointText(const AcGePoint3d& point)
{
    return numberText(point.x) + L"," + numberText(point.y);
}

// Bars, spacing (mm) and start point: a straight section distribution of a shape of diameter 10
// along x, its bars centred on the ends.
void placeSection()
{
    int bars = 0;
    ads_real spacing = 0.0;
    AcGePoint3d start;
    if (acedGetInt(L"\nBars: ", &bars) != RTNORM || bars < 2 || acedGetReal(L"\nSpacing: ", &spacing) != RTNORM ||
        !askPoint(L"\nStart point: ", start))
        return;
    QZTRPosHeraus* shape = appendBarShape({{0, 0}, {1000, 0}}, 10);
    if (shape == nullptr)
        return;
    shape->setNumber(7);
    const AcDbObjectId shapeId = shape->objectId();
    shape->addNewReactor();
    shape->close();
    auto* section = new QZTRAusSchnittLinear();
    section->setPosHeraus(shapeId);
    section->setStartPoint(start);
    section->setEndPoint(start + AcGeVector3d(spacing * (bars - 1), 0.0, 0.0));
    section->setGrid(static_cast<Adesk::UInt16>(spacing));
    section->setTypeStart(QZTRAusSchnitt::kCentred);
    section->setTypeEnd(QZTRAusSchnitt::kCentred);
    section->setMulti(1);
    const AcDbObjectId id = appendToCurrentSpace(section);
    AcDbObjectPointer<QZTRAusSchnittLinear> placed(id, AcDb::kForWrite);
    if (placed.openStatus() == Acad::eOk)
        placed->addToHerausReact();
    printMade(L"Section", id);
}

// The marker joins the distribution both ways.
AcDbObjectId appendMark(QZTRMark* mark, AcDbObjectId distributionId, const AcGePoint3d& base)
{
    mark->setPosAus(distributionId);
    mark->setBasePoint(base);
    const AcDbObjectId id = appendToCurrentSpace(mark);
    AcDbObjectPointer<QZTRAus> distribution(distributionId, AcDb::kForWrite);
    if (distribution.openStatus() == Acad::eOk)
        distribution->setMark(id);
    return id;
}

// The distribution, the comb's type and marking mode, its base point.
void placeComb()
{
    const AcDbObjectId distributionId = pickEntity(L"\nSelect distribution: ");
    int type = 0;
    int mode = 0;
    AcGePoint3d base;
    if (distributionId.isNull() || acedGetInt(L"\nType: ", &type) != RTNORM ||
        acedGetInt(L"\nMode: ", &mode) != RTNORM || !askPoint(L"\nBase point: ", base))
        return;
    auto* comb = new QZTRMarkKamm();
    comb->setType(static_cast<Adesk::Int16>(type));
    comb->setMode(static_cast<Adesk::Int8>(mode));
    printMade(L"Comb", appendMark(comb, distributionId, base));
}

// The distribution, the spider's type, its base point.
void placeSpider()
{
    const AcDbObjectId distributionId = pickEntity(L"\nSelect distribution: ");
    int type = 0;
    AcGePoint3d base;
    if (distributionId.isNull() || acedGetInt(L"\nType: ", &type) != RTNORM || !askPoint(L"\nBase point: ", base))
        return;
    auto* spider = new QZTRMarkSpinne();
    spider->setType(static_cast<Adesk::Int16>(type));
    printMade(L"Spider", appendMark(spider, distributionId, base));
}

// The free raster distribution and the line marker's base point.
void placeLineMark()
{
    const AcDbObjectId distributionId = pickEntity(L"\nSelect distribution: ");
    AcGePoint3d base;
    if (distributionId.isNull() || !askPoint(L"\nBase point: ", base))
        return;
    printMade(L"Line marker", appendMark(new QZTRMarkLinie(), distributionId, base));
}

// The single section and the single spider's base point.
void placeSingleSpider()
{
    const AcDbObjectId distributionId = pickEntity(L"\nSelect distribution: ");
    AcGePoint3d base;
    if (distributionId.isNull() || !askPoint(L"\nBase point: ", base))
        return;
    printMade(L"Single spider", appendMark(new QZTRMarkSpinneSingle(), distributionId, base));
}

// The placed bar (or placed special shape), the point to mark on it and the base point: a dash
// snapped onto the bar.
void placeDash()
{
    const AcDbObjectId barId = pickEntity(L"\nSelect placed bar: ");
    AcGePoint3d point;
    AcGePoint3d base;
    if (barId.isNull() || !askPoint(L"\nObject point: ", point) || !askPoint(L"\nBase point: ", base))
        return;
    auto* dash = new QZTRMarkStrich();
    dash->setPosAus(barId);
    dash->setObjectPoint(point);
    dash->setBasePoint(base);
    dash->setClosestPoint();
    const AcDbObjectId id = appendToCurrentSpace(dash);
    AcDbEntityPointer marked(barId, AcDb::kForWrite);
    if (marked.openStatus() == Acad::eOk)
        setMarkerOf(*marked.object(), id);
    printMade(L"Dash", id);
}

// The symbol type and its centre, at the drawing's scale.
void placeFreeMark()
{
    int type = 0;
    AcGePoint3d point;
    if (acedGetInt(L"\nType: ", &type) != RTNORM || !askPoint(L"\nPoint: ", point))
        return;
    auto* mark = new QZTRMarkFrei();
    mark->setType(static_cast<Adesk::UInt8>(type));
    mark->setInsPoint(point);
    mark->getDrawSpaceData();
    printMade(L"Free mark", appendToCurrentSpace(mark));
}

// The label of the picked marker at a point, of the marker's kind, linked both ways.
void placeMarkLabel()
{
    const AcDbObjectId markId = pickEntity(L"\nSelect marker: ");
    AcGePoint3d at;
    const int kind = markTypeOf(markId);
    if (kind == kMarkNone || !askPoint(L"\nLabel point: ", at))
        return;
    auto* label = new QZTRBezVerlegt();
    label->setMarkType(static_cast<Adesk::UInt16>(kind));
    label->setDirectMode(QZTRBezVerlegt::kHorizontal);
    label->addMarkId(markId);
    const AcDbObjectId labelId = appendToCurrentSpace(label);
    {
        AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite);
        if (mark.openStatus() == Acad::eOk)
            mark->setBezVerlegt(labelId);
    }
    AcDbObjectPointer<QZTRBezVerlegt> added(labelId, AcDb::kForWrite);
    if (added.openStatus() == Acad::eOk)
        added->setBasePoint(at);
    printMade(L"Label", labelId);
}

// What the picked entity draws: each line and arc by its ends, each circle by its centre and radius.
void showDrawn()
{
    AcDbEntityPointer entity(pickEntity(L"\nSelect entity: "), AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return;
    PrimitiveRecorder recorder;
    recorder.draw(entity.object());
    std::wstring line = L"drawn";
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        switch (primitive.kind) {
        case RecordedPrimitive::Kind::kPolyline:
            line += L" L" + pointText(primitive.points.front()) + L"/" + pointText(primitive.points.back());
            break;
        case RecordedPrimitive::Kind::kCircle:
            line += L" C" + pointText(primitive.center) + L"r" + numberText(primitive.radius);
            break;
        case RecordedPrimitive::Kind::kArc:
            line += L" A" + pointText(primitive.points.front()) + L"/" + pointText(primitive.points.back());
            break;
        default:
            line += L" P";
            break;
        }
    }
    acutPrintf(L"\n%s", line.c_str());
}

// The marker's base point, marked object and label.
void showMark()
{
    AcDbObjectPointer<QZTRMark> mark(pickEntity(L"\nSelect marker: "), AcDb::kForRead);
    if (mark.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a marker.");
        return;
    }
    const auto handle = [](AcDbObjectId id) { return id.isNull() ? std::wstring(L"none") : handleOf(id); };
    acutPrintf(L"\nmarker base %s object %s label %s", pointText(mark->basePoint()).c_str(),
               handle(mark->posAus()).c_str(), handle(mark->bezVerlegt()).c_str());
}

} // namespace

void addMarkerTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTSECTION", L"TESTSECTION", ACRX_CMD_MODAL, placeSection);
    acedRegCmds->addCommand(group, L"TESTCOMB", L"TESTCOMB", ACRX_CMD_MODAL, placeComb);
    acedRegCmds->addCommand(group, L"TESTDASH", L"TESTDASH", ACRX_CMD_MODAL, placeDash);
    acedRegCmds->addCommand(group, L"TESTLINEMARK", L"TESTLINEMARK", ACRX_CMD_MODAL, placeLineMark);
    acedRegCmds->addCommand(group, L"TESTSINGLESPIDER", L"TESTSINGLESPIDER", ACRX_CMD_MODAL, placeSingleSpider);
    acedRegCmds->addCommand(group, L"TESTSPIDER", L"TESTSPIDER", ACRX_CMD_MODAL, placeSpider);
    acedRegCmds->addCommand(group, L"TESTFREEMARK", L"TESTFREEMARK", ACRX_CMD_MODAL, placeFreeMark);
    acedRegCmds->addCommand(group, L"TESTMARKLABEL", L"TESTMARKLABEL", ACRX_CMD_MODAL, placeMarkLabel);
    acedRegCmds->addCommand(group, L"TESTDRAWN", L"TESTDRAWN", ACRX_CMD_MODAL, showDrawn);
    acedRegCmds->addCommand(group, L"TESTMARK", L"TESTMARK", ACRX_CMD_MODAL, showMark);
}
