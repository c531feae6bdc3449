// CROSSPROFILE: the heights of picked points drawn over their distances along a polyline, above
// a datum 5 below the lowest height, at the world origin.
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "CommandInput.h"
#include "CommandTexts.h"
#include "ModelSpace.h"
#include "GeometryHelpers.h"
#include "NumberText.h"

#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPoint.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbText.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr Adesk::UInt16 kGreen = 3;
constexpr Adesk::UInt16 kCyan = 4;
constexpr Adesk::UInt16 kBlue = 5;
constexpr double kLabelHeight = 5.0;
// The datum lies this far below the lowest height, so that the profile stands clear of its base.
constexpr int kDatumBelowLowest = 5;

struct ProfilePoint {
    double distance;
    double height;
};

// Asks until a polyline is picked; null when the asking ends without an entity.
AcDbObjectId pickPolyline(KOBAR_ArxService& service)
{
    CommandPrompt prompt;
    prompt.text = L"Polylinie wählen:";
    prompt.group = kFormworkTextGroup;
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        {
            // Opening the entity as AcDbPolyline is the class test: it fails for an entity of
            // another class, and the user is asked again.
            AcDbObjectPointer<AcDbPolyline> polyline(pick.id, AcDb::kForRead);
            if (polyline.openStatus() == Acad::eOk)
                return pick.id;
        }
        acutPrintf(L"\nElement ist keine Polylinie.");
    }
}

// Takes over the entity: the drawing owns it once appended, otherwise it is deleted. Callers must
// not use the pointer afterwards.
template <class Entity> void appendColoured(Entity* entity, Adesk::UInt16 colour)
{
    entity->setColorIndex(colour);
    AcDbObjectId id;
    if (!appendToModelSpace(id, entity, true))
        delete entity;
}

// The picked points in world coordinates, each marked where it is.
std::vector<AcGePoint3d> pickProfilePoints()
{
    std::vector<AcGePoint3d> points;
    for (;;) {
        ads_point picked;
        // Any other result, Enter as well as Cancel, ends the picking and keeps the points given
        // so far.
        if (acedGetPoint(nullptr, L"\nPunkt für Profil wählen:", picked) != RTNORM)
            return points;
        // acedGetPoint answers in the current user coordinate system, while the heights and the
        // polyline are compared in world coordinates.
        const AcGePoint3d world = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
        points.push_back(world);
        appendColoured(new AcDbPoint(world), kCyan);
    }
}

} // namespace

void crossProfileCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId polylineId = pickPolyline(service);
    if (polylineId.isNull())
        return;
    // All points are picked before the polyline is opened, so that it is not held open during the
    // prompts.
    const std::vector<AcGePoint3d> picked = pickProfilePoints();
    double length = 0.0;
    std::vector<ProfilePoint> profile;
    {
        AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
        double endParam = 0.0;
        if (polyline.openStatus() != Acad::eOk || polyline->getEndParam(endParam) != Acad::eOk ||
            polyline->getDistAtParam(endParam, length) != Acad::eOk)
            return;
        for (const AcGePoint3d& point : picked) {
            AcGePoint3d foot;
            double distance = 0.0;
            // The search uses the point at elevation 0, so that its height does not shift the
            // foot; the height is taken from the picked point. Along a polyline from (0,0) to
            // (10,0), the point (4,3,102.5) has its foot at (4,0) and gives distance 4, height
            // 102.5. A point for which either call fails is left out.
            if (polyline->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), foot) == Acad::eOk &&
                polyline->getDistAtPoint(foot, distance) == Acad::eOk)
                profile.push_back({distance, point.z});
        }
    }
    // Points at the same distance keep the order they were picked in, which sets how the profile
    // line runs through them.
    std::stable_sort(profile.begin(), profile.end(),
                     [](const ProfilePoint& a, const ProfilePoint& b) { return a.distance < b.distance; });
    // Without points this stays 0: the datum is then -5, and only the base line and its label are
    // drawn.
    double lowest = 0.0;
    if (!profile.empty())
        lowest = std::min_element(profile.begin(), profile.end(), [](const ProfilePoint& a, const ProfilePoint& b) {
                     return a.height < b.height;
                 })->height;
    // Truncation goes towards zero and gives a whole number for the label: 102.7 becomes 102 and
    // the datum 97, -2.3 becomes -2 and the datum -7.
    const int datum = static_cast<int>(std::trunc(lowest)) - kDatumBelowLowest;

    appendColoured(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(length, 0.0, 0.0)), kGreen);
    appendColoured(new AcDbText(AcGePoint3d::kOrigin, intToString(datum), AcDbObjectId::kNull, kLabelHeight), kGreen);
    if (profile.empty())
        return;
    auto* line = new AcDbPolyline();
    // Heights are drawn from the datum, which lies at y 0: 102.7 over the datum 97 is drawn at
    // 5.7.
    for (const ProfilePoint& point : profile)
        line->addVertexAt(line->numVerts(), AcGePoint2d(point.distance, point.height - datum));
    appendColoured(line, kBlue);
}
