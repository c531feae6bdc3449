#pragma once
// The bar shape of one position (bar mark): the bending shape drawn at full size as a polyline
// whose vertices 0-1 are the first hook, 2 .. n-3 the bar and n-2 .. n-1 the second hook, with the
// position's number, diameter and hooks and the links to everything that belongs to it.
#include "BarShapeValues.h"
#include "BendingData.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/AcArray.h"

class QZTRPosHeraus : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosHeraus);

    QZTRPosHeraus();
    ~QZTRPosHeraus() override;

    Adesk::Int32 number() const;
    Acad::ErrorStatus setNumber(Adesk::Int32 number);
    Adesk::UInt16 diameter() const;
    Acad::ErrorStatus setDiameter(Adesk::UInt16 diameter);
    // The mark's multiplier, for the commands and lists.
    Adesk::UInt16 multi() const;
    Acad::ErrorStatus setMulti(Adesk::UInt16 multi);
    // Bar spacing (mm) for distributions and lists.
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    // N of 1:N of the shape's drawing space.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    // Of the drawing space's user coordinate system when the shape was made (radians).
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d xAxis() const;
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);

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
    // The bending direction of each hook, +1 or -1.
    Adesk::Int16 firstDir() const;
    Adesk::Int16 secondDir() const;
    // Stores the direction only; turning the hook's text and the placed bars with it comes with them.
    Acad::ErrorStatus setFirstDir(Adesk::Int16 direction);
    Acad::ErrorStatus setSecondDir(Adesk::Int16 direction);

    // kPosTypeBar, kPosTypeRunningMeter or kPosTypeCircleBar.
    Adesk::Int16 posType() const;
    Acad::ErrorStatus setPosType(Adesk::Int16 type);
    Adesk::Int16 deltaType() const;
    Acad::ErrorStatus setDeltaType(Adesk::Int16 type);

    AcDbObjectId bezHeraus() const;
    Acad::ErrorStatus setBezHeraus(AcDbObjectId labelId);
    AcDbObjectId deltaListe() const;
    Acad::ErrorStatus setDeltaListe(AcDbObjectId listId);
    AcDbObjectId laufMeter() const;
    Acad::ErrorStatus setLaufMeter(AcDbObjectId runningMeterId);
    bool isRunningMeter() const;
    AcDbObjectId realPolyId() const;
    Acad::ErrorStatus setRealPolyId(AcDbObjectId outlineId);

    // The hidden real outline: a new one made in model space and built, or the current one rebuilt
    // (its id changes with every rebuild).
    Acad::ErrorStatus createRealPoly();
    void updateRealPoly();

    // The unit tangent of segment i along the bar at its end, or (reverse) backward at its start.
    AcGeVector3d getTangentAt(int index, bool reverse = false) const;
    // The hook vertices laid out again from the hook type, direction and the norm's hook data, and
    // the hook length stored with them. Without the data module they stay as they are.
    void calculateFirstHook();
    void calculateSecondHook();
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

    // The link reactor that lists the shape's placed bars, their labels and distributions.
    bool addNewReactor();
    AcDbObjectId getReactorId() const;
    // The drawing's position container.
    bool addToContainer() const;
    bool isInContainer() const;

    // COPY and a grip scale leave the shape itself as it is.
    bool lockedTransform() const;

    // The shape's coordinate system; mirrored when its z axis points down.
    AcGeMatrix3d getPosHerausMatrix(bool& mirrored) const;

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

    int getSideOnIndex(int index) const;
    double getTextAngle(int index, const AcGePoint3d& point) const;
    AcGePoint3d getPointForLength(int index, int lenType, const AcGePoint3d& point) const;

    // The bending elements of the shape (variant -1) or of bar k of a variable-length position;
    // the arrays stay as they are when the variant cannot be built.
    void getAbsGeomData(AcGeDoubleArray& values, AcGeDoubleArray& angles, AcDbIntArray& arcFlags, int variant) const;
    void getArcParameter(AcGeCircArc3d arc, AcGeVector3d& startTangent, AcGeVector3d& endTangent, double& radius,
                         double& sweptAngle, int& clockwise) const;
    // The stock bars of a running-metre bar; nothing when its data cannot be opened.
    void getAbsLfmData(AcDbIntArray& pieces, AcDbIntArray& lengths) const;

    // Status 2 while COPY or a grip scale runs: the shape is not copied over then.
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    Adesk::Boolean isClosed() const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Refused while BLOCKERASE runs; the link reactor erases the dependants.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // The copy in another drawing carries the negated number and no running-metre link.
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    using AcDbPolyline::subIntersectWith;

private:
    // How far a 90-degree hook of a closed stirrup starts beyond the corner (drawing units).
    double closedHookSetback() const;

    AcGePoint3d basePoint_;
    AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    Adesk::Int32 number_ = 0;
    Adesk::UInt16 multi_ = 1;
    Adesk::UInt16 diameter_ = 10;
    Adesk::UInt16 grid_ = 150;
    Adesk::Int16 firstHook_ = kHookNone;
    Adesk::Int16 secondHook_ = kHookNone;
    Adesk::Int16 firstDir_ = 1;
    Adesk::Int16 secondDir_ = -1;
    Adesk::Int16 firstLength_ = 0;
    Adesk::Int16 secondLength_ = 0;
    Adesk::UInt8 firstMode_ = 1;
    Adesk::UInt8 secondMode_ = 1;
    AcDbHardPointerId bezHeraus_;
    AcDbHardPointerId deltaListe_;
    Adesk::Int16 deltaType_ = 0;
    Adesk::Int16 posType_ = kPosTypeBar;
    Adesk::Int32 countPosLaenge_ = 0;
    AcDbSoftPointerId laufMeter_;
    AcDbHardPointerId realPolyId_;
    AcDbObjectIdArray posLaengeIds_ = AcDbObjectIdArray(0, 8);
};

// Hook length modes of the hook-length lookup.
inline constexpr Adesk::UInt8 kHookModeNorm = 0;
inline constexpr Adesk::UInt8 kHookModeMultiple = 1;
inline constexpr Adesk::UInt8 kHookModeAsStored = 2;
