#pragma once
// The marker side of a placed bar or placed special shape: which of placement, marker and label the
// running command selected, how a transformation of the placement reaches its marker, the marker
// copy that a drag copy of the placement carries, and the dot at the marker's base point.
#include "db/AcDbEntity.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3dArray.h"

#include <memory>

class AcDbCurve;
class AcGiWorldDraw;

// What the placement asks its marker to do (the dash marker's transformKobar modes).
enum PlacementMarkMode {
    kMarkBaseOnly = 0,       // only the base point
    kMarkFollowsBar = 1,     // the object point moves with the bar
    kMarkMovesAndFinds = 2,  // the base point moves, the object point is found again
    kMarkMovesWhole = 3,     // base point and object point move
    kMarkLeavesLabel = 4,    // as 3, and the marker leaves its label
    kMarkFinds = 5           // the object point is found again
};

class PlacementMarker {
public:
    // The share of a transformation the marker takes (0 none, 1 its point, 2 all of it, 3 all of it
    // leaving its label), from the select mode (markSelectMode) and whether COPY runs. selfId: the
    // placement's own id, or for a drag copy the id of the placement it was made from.
    static int getTransformMode(AcDbObjectId selfId, AcDbObjectId markId);
    // The marker's base point; the origin when it cannot be opened.
    static AcGePoint3d getMarkPoint(AcDbObjectId markId);
    // False when the marker's base point has come off the curve (compared with its closest point).
    static bool markPointLiesOn(const AcDbCurve& curve, AcDbObjectId markId);
    // The marker's base point joins the placement's stretch points when the marker opens.
    static void appendMarkPoint(AcGePoint3dArray& points, AcDbObjectId markId);

    // Transform mode -1 asks getTransformMode; then 1, 2 and 3 hand the marker modes 1, 3 and 4 on.
    void transformKobar(const AcDbEntity& placement, AcDbObjectId selfId, AcDbObjectId markId,
                        const AcGeMatrix3d& matrix, int mode);
    // The marker follows: a drag copy's marker copy (made on demand), else the marker itself, which
    // reads the placement given while it runs.
    void transformMark(const AcDbEntity& placement, AcDbObjectId markId, const AcGeMatrix3d& matrix, int markMode);
    // True at once in a drawing; a drag copy makes its marker copy, false when none could be made.
    bool createTempMark(const AcDbEntity& placement, AcDbObjectId markId);
    // The marker copy of a drag copy, if there is one.
    void drawTempMark(AcGiWorldDraw* worldDraw) const;
    // A circle of radius 0 at the marker's base point on the layer given, in the colour and
    // lineweight set, when the marker opens: the label's place belongs to what the placement draws.
    static void drawMarkDot(AcGiWorldDraw* worldDraw, AcDbObjectId markId, AcDbObjectId layerId);

private:
    // Owned: deleted with the drag copy that carries it.
    std::unique_ptr<AcDbEntity> tempMark_;
};
