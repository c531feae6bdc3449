#pragma once
// What the placing commands and their dialogs share: construction geometry to place along, the
// side the bars go to, the position a distribution belongs to, and bringing a live change to the
// screen.
#include "db/AcDbObjectId.h"
#include "ge/AcGeCircArc2d.h"
#include "ge/AcGeLineSeg3d.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRAus;

// A line with the segment's ends in the construction colour, in model space. With trim the user
// may move either end along the line (Enter or a keyword keeps it); Escape erases the line. The
// null id when it was not made or was cancelled.
AcDbObjectId createConstructionLine(KOBAR_ArxService& service, const AcGeLineSeg3d& segment, bool trim);

// An arc in the construction colour, counter-clockwise over the 2D arc, in model space. With trim
// the user may move either end along its circle (Enter or a keyword keeps it); an end may not
// meet the other as it then is, which would make the arc a full circle. Escape erases the arc.
// The null id when it was not made or was cancelled.
AcDbObjectId createConstructionArc(KOBAR_ArxService& service, const AcGeCircArc2d& arc, bool trim);

// What a side is picked beside.
enum class PathKind { Line = 1, Arc = 2, Circle = 3 };
// 0 left of a line's direction or inside an arc or circle, 1 right or outside (on the path
// counts as outside); -1 when the user gave no point or the path cannot be read.
int pickSide(KOBAR_ArxService& service, AcDbObjectId pathId, PathKind kind);

Acad::ErrorStatus eraseEntity(AcDbObjectId id);

// The distribution takes the position, or for an edge or grid distribution the segment label
// and its position, and moves from the old position's link reactor to the new one's.
Acad::ErrorStatus changeDistributionPosition(AcDbObjectId distributionId, AcDbObjectId positionOrLabelId);

// After a live change: the distribution is drawn on top and the screen shows it.
void refreshDistribution(AcDbObjectId id);

// In mm; 8 and 150 when the position cannot be opened.
int getPositionDiameter(AcDbObjectId positionId);
int getPositionGrid(AcDbObjectId positionId);

// The position a new distribution takes: the last number used when it is a bar shape of the
// list, else the bar shape of the lowest number; null when the list holds none.
AcDbObjectId choosePosition(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks);

// What every new distribution takes from the drawing: the active drawing space with its scale,
// unit and rotation, the definition and mark layers, its own layer (by index) and colour by layer.
void initialiseDistribution(KOBAR_ArxService& service, QZTRAus& distribution, int layerIndex);

// Two points the user shows, the second with a rubber band from the first, in world coordinates;
// false unless both were given.
bool pickTwoPoints(KOBAR_ArxService& service, AcGePoint3d& first, AcGePoint3d& second);
// A line between the points in the construction colour, in model space; the null id on failure.
AcDbObjectId appendConstructionLine(KOBAR_ArxService& service, const AcGePoint3d& start, const AcGePoint3d& end);
