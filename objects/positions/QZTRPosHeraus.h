#pragma once
// The bar shape of one position (bar mark): the bending shape drawn at full size as a polyline
// whose vertices 0-1 are the first hook, 2 .. n-3 the bar and n-2 .. n-1 the second hook, with the
// position's number, diameter and hooks and the links to everything that belongs to it.
#include "BarMark.h"
#include "BarShapeValues.h"
#include "BarTotals.h"
#include "BendingData.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/AcArray.h"

#include <memory>
#include <optional>
#include <vector>

class QZTRPosLaenge;
class QZTRPosVerlegt;

class QZTRPosHeraus : public BarMark<AcDbPolyline> {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosHeraus);

    QZTRPosHeraus();
    ~QZTRPosHeraus() override;

    // Bar spacing (mm) for distributions and lists.
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    AcGeVector3d xAxis() const;
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);

    // Hook types kHookNone .. kHook180; setting one does not move the vertices.
    Adesk::Int16 firstHook() const;
    Acad::ErrorStatus setFirstHook(Adesk::Int16 hook);
    Adesk::Int16 secondHook() const;
    Acad::ErrorStatus setSecondHook(Adesk::Int16 hook);
    // How the hook length is looked up: kHookModeNorm, kHookModeMultiple or kHookModeAsStored.
    Adesk::UInt8 firstMode() const;
    Acad::ErrorStatus setFirstMode(Adesk::UInt8 mode);
    Adesk::UInt8 secondMode() const;
    Acad::ErrorStatus setSecondMode(Adesk::UInt8 mode);
    // Hook lengths (mm) as the last hook-length lookup gave them.
    Adesk::Int16 firstLength() const;
    Acad::ErrorStatus setFirstLength(Adesk::Int16 length);
    Adesk::Int16 secondLength() const;
    Acad::ErrorStatus setSecondLength(Adesk::Int16 length);
    // Always 0: the stored hook lengths are read through firstLength() and secondLength().
    Adesk::Int16 getFirstLength() const { return 0; }
    Adesk::Int16 getSecondLength() const { return 0; }
    // The bending direction of each hook, +1 or -1.
    Adesk::Int16 firstDir() const;
    Adesk::Int16 secondDir() const;
    // A hook turned the other way takes its segment label to the other side and the placed bars
    // along.
    Acad::ErrorStatus setFirstDir(Adesk::Int16 direction);
    Acad::ErrorStatus setSecondDir(Adesk::Int16 direction);

    // kPosTypeBar, kPosTypeRunningMeter or kPosTypeCircleBar.
    Adesk::Int16 posType() const;
    Acad::ErrorStatus setPosType(Adesk::Int16 type);
    Adesk::Int16 deltaType() const;
    Acad::ErrorStatus setDeltaType(Adesk::Int16 type);

    AcDbObjectId deltaListe() const;
    Acad::ErrorStatus setDeltaListe(AcDbObjectId listId);
    AcDbObjectId laufMeter() const;
    Acad::ErrorStatus setLaufMeter(AcDbObjectId runningMeterId);
    bool isRunningMeter() const;
    AcDbObjectId realPolyId() const;
    Acad::ErrorStatus setRealPolyId(AcDbObjectId outlineId);

    // The hidden real outline: a new one made in model space and built (the shape must be in the
    // drawing), or the current one rebuilt (its id changes with every rebuild).
    Acad::ErrorStatus createRealPoly();
    void updateRealPoly();

    // The unit tangent of segment i along the bar at its end, or (reverse) backward at its start.
    AcGeVector3d getTangentAt(int index, bool reverse = false) const;
    // The hook vertices laid out again from the hook type, direction and the norm's hook data, and
    // the hook length stored with them. Without the data module they stay as they are.
    void calculateFirstHook();
    void calculateSecondHook();
    // The same, the segment labels following.
    void updateFirstHook();
    void updateSecondHook();
    // The bar's ends meet: a closed stirrup.
    bool isPosClosed() const;
    // A hook length of its own is stored.
    bool isFirstManuell() const;
    bool isSecondManuell() const;
    // Both ends of a closed stirrup moved back to the bend where its end legs meet, the hooks laid
    // out again; nothing changes when isTrimPossible is false.
    bool isTrimPossible() const;
    void trimHookEnds();
    // The centre and the quarter points of a circle bar's circle.
    AcGePoint3dArray getCirclePoints() const;
    // Lays a circle bar's circle out again about its centre with the radius (drawing units; 0 keeps
    // it) and the overlap its segment label holds; the hooks are left to the caller.
    void calculateCircleBar(double radius);

    // The segment labels in segment order, each at most once; the count follows the list.
    Adesk::Int32 countPosLaenge() const;
    Adesk::Int32 getCountPosLange() const { return countPosLaenge_; }
    // Only ever given the list's length.
    Acad::ErrorStatus setCountPosLaenge(Adesk::Int32 count);
    Acad::ErrorStatus addPosLaenge(AcDbObjectId labelId);
    Acad::ErrorStatus addPosLaengeAt(int index, AcDbObjectId labelId);
    Acad::ErrorStatus removePosLaenge(AcDbObjectId labelId);
    AcDbObjectIdArray getPosLaengeIds() const;
    int getPosLaengeIdsCount() const;
    // The caller passes a valid index.
    AcDbObjectId getPosLaengeIdAt(int index) const;
    bool hasLaengeOnIndex(int index) const;
    // The text side of the k-th listed segment label; 0 when it cannot be opened.
    int getSideAtIndex(int k) const;
    // One fixed-length label per segment, beside its middle on the side the bar does not turn to,
    // on the segment-text layer and style of the drawing; the shape must be in a drawing.
    Acad::ErrorStatus createPosLaengen();
    // A new label of segment index, in model space but not yet listed; null when the shape is in
    // no drawing.
    AcDbObjectId newPosLaenge(int index);
    // Every segment label to its place on the shape as it is now.
    void calculatePosLaenge() const;
    // Moves the segment labels with the shape; a shape outside the drawing (the host's drag copy)
    // moves copies of them that it draws itself.
    void transformPosLaenge(const AcGeMatrix3d& xform);
    // The copies of the segment labels that the drag copy moves, drawn with it.
    void drawPreviewPosLaengen(AcGiWorldDraw* worldDraw) const;
    // Marks the variable segments' / the running-metre segment's labels changed, so they redraw.
    void updateDeltaLaenge();
    void updateLfmLaenge();

    // The link reactor that lists the shape's placed bars, their labels and distributions.
    bool addNewReactor();
    AcDbObjectId getReactorId() const;
    // The drawing's position container.
    bool addToContainer() const;
    bool isInContainer() const;

    // Scale, unit and UCS rotation of the drawing space, or of the drawing's settings without one;
    // without the data module they stay as they are.
    void getDrawSpaceData();
    // The bar lists follow the shape at the end of the command (ListUpdates.h): nothing to do but
    // be read.
    void updateListe() const { assertReadEnabled(); }

    // The shape's coordinate system; mirrored when its z axis points down.
    AcGeMatrix3d getPosHerausMatrix(bool& mirrored) const;

    // Copies the shape's geometry into the placed bar (open for write), carried into its
    // coordinate system.
    void calculatePosVerlegt(QZTRPosVerlegt* placed) const;
    // Marks every placed bar of the shape changed, so that it redraws.
    void updatePosVerlegt() const;
    // The same for the position label, the labels the link reactor lists and the variable-length
    // list; whatever cannot be opened is passed over.
    void updateBezVerlegt() const;
    void updateDeltaListe() const;
    // Brings everything that follows the shape's geometry up to date: its real outline, its segment
    // labels and every placed bar with its hooks, and redraws its label; a placed bar open elsewhere
    // (the one whose edit the shape takes) is left to its editor.
    void transformPosVerlegt();

    // The fields the length and text computations read, with a usable unit.
    BarShapeValues shapeValues() const;

    // Cut length (mm, whole centimetres) of segment i of the shape or of a variant polyline of it;
    // kRunningMeterLength for the running-metre segment.
    int getLengthOnIndex(const AcDbPolyline* polyline, int index) const;
    int getLengthOnIndex(int index) const;
    int getLengthAt(int index) const;
    int getLengthForGridAt(int index) const;
    int getRadiusOnIndex(int index) const;
    double getAngleOnIndex(int index) const;
    bool hasArc() const;

    // Totals over the segment labels (mm, whole centimetres): the cut length, and the length with
    // every variable segment at its start / end.
    int getLength() const;
    int getStartLength() const;
    int getEndLength() const;
    int getTotalDelta() const;
    int getCountDelta() const;
    bool hasDelta() const;
    bool hasBundle() const;
    // The last variable segment label cut in bundles; null if none.
    AcDbObjectId getBundleId() const;
    AcArray<int> getBundleArray() const;
    // Bars per length step: the bundles, or one step per bar.
    AcArray<int> getDeltaPieces() const;
    // The variable segment labels; fixedSum: the length (mm) of all other segments.
    AcDbObjectIdArray getDetaLengthIds(int& fixedSum) const;
    AcGeDoubleArray getDeltaLengths() const;
    // The letter of the segment label at list position k among the variable ones.
    CString getDeltaString(int k) const;
    // Bar n of a variable-length position, owned by the caller; null when it cannot be built.
    AcDbPolyline* getDeltaPoly(int n) const;
    // The pieces of every labelled use of the position, and their sum.
    AcArray<int> getSinglePieces() const;
    int getPieces() const;
    // The running-metre data's lap from the anchorage length of the drawing's concrete and steel.
    void calculateLfmLaenge();

    int getSideOnIndex(int index) const;
    double getTextAngle(int index, const AcGePoint3d& point) const;
    AcGePoint3d getPointForLength(int index, int lenType, const AcGePoint3d& point) const;

    // The bending elements of the shape (variant -1) or of bar k of a variable-length position;
    // the arrays stay as they are when the variant cannot be built.
    void getAbsGeomData(AcGeDoubleArray& values, AcGeDoubleArray& angles, AcDbIntArray& arcFlags, int variant) const;
    // The bending elements of every variant of a variable-length position in variant order (bars,
    // or bundle groups where the shape is cut in bundles), worked out at once: one list each.
    void getAbsGeomDataOfVariants(AcArray<AcGeDoubleArray>& values, AcArray<AcGeDoubleArray>& angles,
                                  AcArray<AcDbIntArray>& arcFlags) const;
    void getArcParameter(AcGeCircArc3d arc, AcGeVector3d& startTangent, AcGeVector3d& endTangent, double& radius,
                         double& sweptAngle, int& clockwise) const;
    // The stock bars of a running-metre bar; nothing when its data cannot be opened.
    void getAbsLfmData(AcDbIntArray& pieces, AcDbIntArray& lengths) const;
    // What the bending schedule writes at the segment label at list position k.
    CString getBiegeTextAt(int k) const;

    // Places where the bar cannot be bent as drawn: both ends of a straight piece of the real outline
    // that is too short, and the free end of a hook shorter than the norm's; none without the data
    // module or the outline.
    AcGePoint3dArray getErrorPoints() const;
    // Proxy graphics: segment by segment.
    void saveAs(AcGiWorldDraw* worldDraw, AcDb::SaveType saveType) override;

    // Status 2 while COPY or a grip scale runs: the shape is not copied over then.
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    Adesk::Boolean isClosed() const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // In the shape's colour, 160 while it is the shown position, with the error points when the
    // drawing asks for them; a drag copy draws the copies of its labels along.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // The shape, its coordinate system and hook directions move; nothing moves while COPY or a
    // grip scale runs, and a pasted shape takes its rotation from where it lands. A transform after
    // which the bar would be longer than any built is refused before anything changes.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Not given: the host asks for the points.
    Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                       const AcGeVector3d& curViewDir, int bitflags) const override;
    // Only the first grip moves: a bar vertex (kept at least 1 cm from its neighbours), the radius
    // of a circle bar (at least 40 mm) or its centre. The hooks follow. A move after which the bar
    // would be longer than any built is refused before anything changes.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    // A bar stretches only as a whole (status 2 otherwise); a circle bar always does.
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Refused while BLOCKERASE runs; the link reactor erases the dependants.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // The copy in another drawing carries no running-metre link either.
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    // The polyline's own intersections, whatever sub-entity was picked.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

private:
    // Once the drawing is read (at once for a record read on its own): early records converted,
    // the hooks laid out from the hook table as it is now, a missing outline made.
    void repairOnceRead(bool earlyRecord);
    void repairAfterReading(bool earlyRecord);
    // Records of versions 1 and 2 kept no hook directions and, for a circle bar, listed the
    // circle's entry label before its overlap label.
    void convertHooks();
    void convertCirclePos();
    // How far a 90-degree hook of a closed stirrup starts beyond the corner (drawing units).
    double closedHookSetback() const;
    static void flipTextSide(AcDbObjectId labelId);
    // True, and the user told, when the shape's polyline as an edit would leave it (a copy) is
    // longer than any bar built.
    bool refusesBarOf(const AcDbPolyline& edited) const;
    // Moves a bar vertex grip or a circle bar's radius grip on the shape's polyline or a copy of it;
    // false when nothing moves.
    bool moveGripOn(AcDbPolyline& bar, int grip, const AcGeVector3d& offset) const;
    // Lays a circle bar's circle out on the shape's polyline or a copy of it, as calculateCircleBar.
    void layCircle(AcDbPolyline& bar, double radius) const;
    void copyPosLaengenForPreview();
    void transformLabel(QZTRPosLaenge& label, const AcGeMatrix3d& xform) const;
    // What each segment label that can be opened contributes to the totals.
    std::vector<SegmentLengthEntry> segmentLengthEntries() const;
    std::optional<int> runningMeterLength() const;

    AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
    Adesk::UInt16 grid_ = 150;
    Adesk::Int16 firstHook_ = kHookNone;
    Adesk::Int16 secondHook_ = kHookNone;
    Adesk::Int16 firstDir_ = 1;
    Adesk::Int16 secondDir_ = -1;
    Adesk::Int16 firstLength_ = 0;
    Adesk::Int16 secondLength_ = 0;
    Adesk::UInt8 firstMode_ = 1;
    Adesk::UInt8 secondMode_ = 1;
    AcDbHardPointerId deltaListe_;
    Adesk::Int16 deltaType_ = 0;
    Adesk::Int16 posType_ = kPosTypeBar;
    Adesk::Int32 countPosLaenge_ = 0;
    AcDbSoftPointerId laufMeter_;
    AcDbHardPointerId realPolyId_;
    AcDbObjectIdArray posLaengeIds_ = AcDbObjectIdArray(0, 8);
    // Copies of the segment labels that a drag copy moves and draws; never filed.
    std::vector<std::unique_ptr<QZTRPosLaenge>> previewPosLaengen_;
};

// Hook length modes of the hook-length lookup.
inline constexpr Adesk::UInt8 kHookModeNorm = 0;
inline constexpr Adesk::UInt8 kHookModeMultiple = 1;
inline constexpr Adesk::UInt8 kHookModeAsStored = 2;
