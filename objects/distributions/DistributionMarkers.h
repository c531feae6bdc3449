#pragma once
// What a distribution asks of its marker and of the marker's label: the only places a distribution
// reaches its marker through. An id that opens as no marker is no marker (kind -1, no label, no
// points).
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

#include <memory>

class AcDbEntity;
class QZTRAus;

// The marker kinds as the distributions tell them apart.
enum DistributionMarkType {
    kMarkNone = -1,
    kMarkStrich = 0,
    kMarkSpinne = 1,
    kMarkKamm = 2,
    kMarkLinie = 3,
    kMarkSpinneSingle = 4
};

int markTypeOf(AcDbObjectId markId);
// The marker's label; null without one.
AcDbObjectId labelOfMark(AcDbObjectId markId);
// False when the marker (or the label) cannot be opened.
bool markBasePoint(AcDbObjectId markId, AcGePoint3d& point);
bool labelBasePoint(AcDbObjectId labelId, AcGePoint3d& point);
// The markers a label lists; each marks one distribution or placed bar.
AcDbObjectIdArray marksOfLabel(AcDbObjectId labelId);
AcDbObjectId markedObject(AcDbObjectId markId);

// A copy of the marker that is in no drawing, for the drag copy of a distribution (or placed bar),
// reading the marked object from the copy given; null for an object that is no marker.
std::unique_ptr<AcDbEntity> createTempMarkCopy(AcDbObjectId markId, const AcDbEntity* marked = nullptr);
// The marker follows the distribution (or placed bar); the marker reads the marked geometry from
// the object given, which may be a copy in no drawing.
void transformMarkOf(AcDbObjectId markId, const AcDbEntity& marked, const AcGeMatrix3d& matrix, int mode);
void transformTempMark(AcDbEntity& tempMark, const AcGeMatrix3d& matrix, int mode);
// A dash marker crosses the drawn bar of a line distribution at the point; other markers ignore it.
void setDashObjectPoint(AcDbObjectId markId, const AcGePoint3d& point);
// A dash marker finds its point on the rebuilt bar again (the bar given, open for write or not).
void findDashObjectPoint(AcDbObjectId markId, const AcDbEntity& marked);
// Which of the marked object (its own id, or its source's for a copy in no drawing), its marker and
// the marker's label the running command selected: 0 no marker; without a label 1, or 3 with the
// marker selected; else calculateSelectMode of the three.
int markSelectMode(AcDbObjectId selfId, AcDbObjectId markId);
// A comb marker is laid anew at the distance beyond the changed arc of the distribution, its
// label moved along by the matrix when asked; the temporary form works on a drag copy's marker.
void recentreCombMark(AcDbObjectId markId, const QZTRAus& distribution, const AcGeMatrix3d& matrix, double distance,
                      bool moveLabel);
void recentreTempCombMark(AcDbEntity& tempMark, const AcGeMatrix3d& matrix, double distance, bool moveLabel);
// Only the marker's label moves (a label stretched alone), through the marker that carries it.
void moveMarkLabel(AcDbObjectId markId, const AcGeMatrix3d& matrix);
void moveTempMarkLabel(AcDbEntity& tempMark, const AcGeMatrix3d& matrix);
// The marker and its label draw again after the distribution (open for write) changed.
void refreshMarkAndLabel(AcDbObjectId markId, const QZTRAus& distribution);
