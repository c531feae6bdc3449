#pragma once
// The base of the distributions that lay many bars along a path (edge, grid and section kinds):
// count and spacing, the count mode, which end positions carry a bar, the indented edge bars, the
// order and side of variable lengths, and one move vector per bar. It declares the path protocol
// and answers it from the path the kind describes (BarRowPath): a linear kind's straight one, a
// radial kind's arc. What the kinds do alike with a spider or comb marker (how it follows a
// transformation, a stretch or a grip edit) is done here; the grid kind, which takes a line
// marker, does that its own way.
#include "BarRowPath.h"
#include "QZTRAus.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class QZTRAusMulti : public QZTRAus {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusMulti);

    QZTRAusMulti();
    ~QZTRAusMulti() override;

    // The stored count, used in count mode.
    Adesk::UInt32 pieces() const;
    Acad::ErrorStatus setPieces(Adesk::UInt32 pieces);
    // The stored spacing (mm).
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    // 0: the count follows from the path and the spacing; anything else: the stored count.
    Adesk::UInt8 mode() const;
    Acad::ErrorStatus setMode(Adesk::UInt8 mode);
    // Whether the first and the last position along the path carry a bar.
    Adesk::UInt8 showStart() const;
    Acad::ErrorStatus setShowStart(Adesk::UInt8 show);
    Adesk::UInt8 showEnd() const;
    Acad::ErrorStatus setShowEnd(Adesk::UInt8 show);
    // 1: the edge bars sit half a spacing in from the ends, one bar fewer.
    Adesk::UInt8 offset() const;
    Acad::ErrorStatus setOffset(Adesk::UInt8 offset);
    // Nonzero reverses the order of variable lengths along the path.
    Adesk::UInt8 deltaMode() const;
    Acad::ErrorStatus setDeltaMode(Adesk::UInt8 deltaMode);
    // Which end repeats a length when there are more bars than lengths.
    Adesk::UInt8 deltaSide() const;
    Acad::ErrorStatus setDeltaSide(Adesk::UInt8 deltaSide);
    // The shift of each bar position (drawing units); at least one per bar.
    const AcArray<AcGeVector3d>& moveVecs() const;
    // The vector of the bar; zero for one the list does not hold.
    AcGeVector3d moveVecAt(int index) const;
    Acad::ErrorStatus setMoveVecAt(int index, const AcGeVector3d& vector);

    // Grows the list to the count (it never shrinks) and zeroes: 1 all but the last, 2 all but
    // the first, any other mode above 0 all of the first `count` vectors; 0 or below only grows.
    void checkMoveVecs(int mode);
    void mirrorMoveVecs(const AcGeMatrix3d& matrix);
    // The marker follows a grip edit.
    void moveGripPointsKamm();
    void moveGripPointsSpinne();

    // The count from the path and the spacing (true: the smallest spacing allowed); 0 while there
    // is no path.
    virtual int calcPieces(bool withMinGrid) const;

    // --- The path protocol
    virtual bool getClosestPoint(const AcGePoint3d& point, AcGePoint3d& closest) const;
    // The bar positions where the marker draws, their middle and common normal.
    virtual AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& normal, bool project) const;
    virtual AcGePoint3dArray getSectionPoints() const;
    virtual bool isArc() const;
    virtual bool isCircle() const;
    virtual double getRadius() const;
    virtual bool isNormal() const;
    virtual AcGePoint3d getCenterPoint(double& radius) const;
    virtual AcGePoint3d getCenterPoint() const;
    virtual AcGePoint3d getStartPoint() const;
    virtual AcGePoint3d getEndPoint() const;
    virtual AcGePoint3d getMidPoint() const;
    virtual AcGeVector3d getNormal() const;
    virtual double getMinLength() const;
    virtual double getMinGrid() const;
    virtual int getMaxPieces() const;
    // Corrects the geometry after an end (0 start, 1 end) was moved.
    virtual void checkPossibility(int end);
    virtual double getAusLength(double& radius, double& firstAngle, double& lastAngle) const;
    virtual double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const;
    // The usable length (mm).
    virtual double getAusLength() const;
    virtual int getMaxMainDis() const;
    virtual int getMinMainDis() const;
    virtual int getMaxSideDis1() const;
    virtual int getMaxSideDis2() const;
    virtual int getMinSideDis1() const;
    virtual int getMinSideDis2() const;
    virtual bool calculateLinePoints(AcGePoint3dArray& starts, AcGePoint3dArray& ends) const;

    // A spider or comb marker follows a transformation of the path (mode -1: by the selection);
    // other markers stay. The path kinds move their own geometry first.
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    // The marker modes of a spider or comb marker from the selection.
    int getTransformMode() const override;
    // What the stretched points (0 start, 1 end, 2 marker, 3 a comb's label) move, by the marker.
    int getStretchMode(const AcDbIntArray& indices) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // What the kinds that lay bars along a path answer alike: the stored count in count mode, else
    // the count from the path (calcPieces); the service's smallest spacing for the position's
    // diameter (0 without the service).
    int countByMode() const;
    double serviceMinGrid() const;
    // The path the kind's own fields describe, and those fields set from a path; a bare base has
    // none.
    virtual BarRowPath barRowPath() const;
    virtual void setBarRowPath(const BarRowPath& path);
    // Moves the path; true when the matrix mirrors.
    bool transformPath(const AcGeMatrix3d& matrix);
    // An end of a straight path dragged by a grip along its line (never onto or past the other
    // end); false when refused.
    bool slidePathEnd(const AcGeVector3d& offset, bool start);
    // An end of a straight path moved by a stretch (never onto the other end), the geometry
    // corrected; true when the path then runs the other way round.
    bool moveStraightEnd(const AcGeMatrix3d& matrix, bool start);
    // The point marks at the ends of the path.
    void drawPathEnds(AcGiWorldDraw* worldDraw);

    // End: the drawn bars' ends (a section's dots); node: the ends of the path; centre: an arc's;
    // nearest: on a drawn bar.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetOsnapPoints;
    // 0 the start, 1 the end; the kinds append their own.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetGripPoints;
    // The start and the end (a circle: its centre), then the marker's base point and, for a comb,
    // its label's.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    // A grip or stretch that moves an end of the path is refused when the path could then hold more
    // bars than any member does; the kinds' own handling follows.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) final;
    using QZTRAus::subMoveGripPointsAt;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) final;
    virtual Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // Shared out by the marker (stretchWithMarker).
    virtual Acad::ErrorStatus moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset);
    bool refusesTransform(const AcGeMatrix3d& xform) const override;

    // A grip edit reaches a spider's or comb's marker and label.
    void followMarkerAfterGripEdit();
    // A comb's own grips (modes 9 to 14): its marker, its label or both move, the bars stay.
    void moveCombGrips(const AcGeMatrix3d& translation, int mode);
    // A stretch of a path kind shared out by its marker: without a marker an end (modes 1, 2) or
    // the whole distribution (3) moves; a spider's and a comb's modes as their handlers say. The
    // marker and label of a distribution in a drawing are brought up to date afterwards.
    void stretchWithMarker(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // Spider modes: 1, 2 an end moves and the marker keeps its place; 4, 5 both move; 3, 6 the
    // distribution moves with the marker (without or with the label); 7 the marker alone.
    virtual void moveStretchPointsSpinne(const AcDbIntArray& indices, const AcGeVector3d& offset, int mode);
    // Comb modes: 1 to 8 an end moves and the comb follows (with its label in 3, 4, 7, 8); the
    // others are the comb's own grips.
    virtual void moveStretchPointsKamm(const AcDbIntArray& indices, const AcGeVector3d& offset, int mode);
    // One end of the path moved by the offset, as the path kind moves it; an arc's as the host
    // stretches an arc's end.
    virtual void stretchPathEnd(const AcGeVector3d& offset, bool start);
    // An end moved and the comb following it, with its label when that is stretched too; on an arc
    // the comb is laid anew at its old whole distance beyond the arc.
    virtual void stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel);
    // For a straight path: the end moved and the comb turned with the path about the staying end
    // by the mode given; with its label stretched too the comb then moves along.
    void stretchStraightEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel, int turnMode);

    // The bar lines of calculateLinePoints; nothing for a section distribution.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;

    // Empty positions along the path: hidden end bars and the indented edge bars.
    int emptySlots() const;
    // Old-layout readers fill the fields as they come.
    void setOldLayoutCounts(Adesk::UInt32 pieces, Adesk::UInt16 grid, Adesk::UInt8 mode, Adesk::UInt8 showStart,
                            Adesk::UInt8 showEnd, Adesk::UInt8 offset);
    // Where the old layouts convert the stored spacing, without the move vectors' bookkeeping.
    void storeShowEnds(Adesk::UInt8 showStart, Adesk::UInt8 showEnd);

private:
    bool isSection() const;
    // True, and the user told, when a path of that length would hold more bars than any member.
    bool refusesPathLength(double length) const;
    // The longest the path can come to when one of its ends, or the whole, moves by the offset.
    double longestPathAfterMoving(const AcGeVector3d& offset) const;
    void growMoveVecs(int count);
    void zeroMoveVecs(int count);

    Adesk::UInt32 pieces_ = 0;
    Adesk::UInt16 grid_ = 0;
    Adesk::UInt8 mode_ = 0;
    Adesk::UInt8 showStart_ = 1;
    Adesk::UInt8 showEnd_ = 1;
    Adesk::UInt8 offset_ = 0;
    Adesk::UInt8 deltaMode_ = 0;
    Adesk::UInt8 deltaSide_ = 0;
    AcArray<AcGeVector3d> moveVecs_ = AcArray<AcGeVector3d>(0, 8);
};
