#pragma once
// The label of placed bars and distributions: a number circle with the pieces expression,
// diameter and spacing beside it, up to two remark lines and the small count and spacing texts.
// A marker label (dash, spider, comb, line, single spider) counts the objects its markers mark; a
// free label keeps its counts in the record "QZTRFreeBezVerlegt" of its extension dictionary; a
// linked label repeats the counts of another label with a multiplier and remark of its own.
#include "FreeBezVerlegtRecord.h"

#include "db/AcDbEntity.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <memory>
#include <vector>

class QZTRMark;

// The values a label states, gathered from wherever its kind keeps them.
struct BezVerlegtInfo {
    // One entry per counted object (several only for distributions), with its spacing in mm.
    AcArray<int> pieces;
    AcArray<int> grid;
    int multi = 0;
    int total = 0;
    // Two lines separated by a newline.
    CString memo;
    // The labelled bar shape or special shape.
    AcDbObjectId shape;
};

class QZTRBezVerlegt : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRBezVerlegt);

    // The kinds of label (markType).
    enum MarkType : Adesk::UInt16 {
        kDash = 0,
        kSpider = 1,
        kComb = 2,
        kLine = 3,
        kSpiderSingle = 4,
        kFree = 5,
        kLinked = 6
    };
    // The text directions (directMode).
    enum DirectMode : Adesk::UInt16 { kAligned = 0, kNormal = 1, kHorizontal = 2, kVertical = 3, kFreeAngle = 4 };

    QZTRBezVerlegt();
    ~QZTRBezVerlegt() override;

    // --- Fields
    // Centre of the number circle; setting it re-places the label on its marker (not while pasting).
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d baseVector() const;
    Acad::ErrorStatus setBaseVector(const AcGeVector3d& vector);
    // Offset of the texts from their standard place (the text grip).
    AcGeVector3d textVec() const;
    Acad::ErrorStatus setTextVec(const AcGeVector3d& vector);
    // Source label of a linked label.
    AcDbObjectId bezVerlegt() const;
    Acad::ErrorStatus setBezVerlegt(AcDbObjectId labelId);
    AcDbObjectId layerRing() const;
    Acad::ErrorStatus setLayerRing(AcDbObjectId layerId);
    AcDbObjectId layerNumber() const;
    Acad::ErrorStatus setLayerNumber(AcDbObjectId layerId);
    AcDbObjectId layerText() const;
    Acad::ErrorStatus setLayerText(AcDbObjectId layerId);
    AcDbObjectId layerPieces() const;
    Acad::ErrorStatus setLayerPieces(AcDbObjectId layerId);
    AcDbObjectId layerMemo() const;
    Acad::ErrorStatus setLayerMemo(AcDbObjectId layerId);
    AcDbObjectId layerInfo() const;
    Acad::ErrorStatus setLayerInfo(AcDbObjectId layerId);
    AcDbObjectId styleNumber() const;
    Acad::ErrorStatus setStyleNumber(AcDbObjectId styleId);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId styleId);
    AcDbObjectId stylePieces() const;
    Acad::ErrorStatus setStylePieces(AcDbObjectId styleId);
    AcDbObjectId styleMemo() const;
    Acad::ErrorStatus setStyleMemo(AcDbObjectId styleId);
    Adesk::UInt16 markType() const;
    Acad::ErrorStatus setMarkType(Adesk::UInt16 type);
    Adesk::UInt16 onlySum() const;
    Acad::ErrorStatus setOnlySum(Adesk::UInt16 onlySum);
    Adesk::UInt16 hideGrid() const;
    Acad::ErrorStatus setHideGrid(Adesk::UInt16 hide);
    Adesk::UInt16 hidePieces() const;
    Acad::ErrorStatus setHidePieces(Adesk::UInt16 hide);
    Adesk::UInt16 hideMulti() const;
    Acad::ErrorStatus setHideMulti(Adesk::UInt16 hide);
    Adesk::UInt16 directMode() const;
    // Dash and single-spider labels take no normal direction, free and linked labels neither an
    // aligned nor a normal one: a refused mode leaves the label and gives eInvalidInput.
    Acad::ErrorStatus setDirectMode(Adesk::UInt16 mode);
    Adesk::UInt16 sideMode() const;
    Acad::ErrorStatus setSideMode(Adesk::UInt16 mode);
    // Puts the text on the other side of the circle; a free angle keeps its side.
    void changeSideMode();
    Adesk::UInt16 orthoMode() const;
    Acad::ErrorStatus setOrthoMode(Adesk::UInt16 mode);
    // 0 below, 1 behind, 2 above the description.
    Adesk::UInt16 memoPos() const;
    Acad::ErrorStatus setMemoPos(Adesk::UInt16 position);
    // Templates in which "<>" stands for the pieces expression and the spacing text; copies the
    // caller frees with acutDelString.
    wchar_t* textPieces() const;
    Acad::ErrorStatus setTextPieces(const wchar_t* text);
    wchar_t* textRaster() const;
    Acad::ErrorStatus setTextRaster(const wchar_t* text);

    // --- Marker and link lists. Free and linked labels keep the labelled shape as marker entry 0.
    Acad::ErrorStatus addMarkId(AcDbObjectId markId);
    Acad::ErrorStatus removeMarkId(AcDbObjectId markId);
    // The first entry becomes the id: replaced, or put in front when it is not listed at all.
    Acad::ErrorStatus setFirstMarkId(AcDbObjectId id);
    AcDbObjectIdArray getMarkIds() const;
    AcDbObjectId getMarkIdAt(int index) const;
    Adesk::UInt16 countMark() const;
    bool isMulti() const;
    Acad::ErrorStatus addBezLinkId(AcDbObjectId labelId);
    Acad::ErrorStatus removeBezLinkId(AcDbObjectId labelId);
    AcDbObjectIdArray getBezLinkIds() const;
    AcDbObjectId getBezLinkIdAt(int index) const;
    Adesk::UInt16 countBezLink() const;

    // --- The record of free and linked labels
    // Creates the extension dictionary and the record when missing; fails when either cannot be
    // made or opened.
    Acad::ErrorStatus setFreeBezVerlegt(const FreeBezVerlegtData& data);
    // The defaults where the record or an item is missing; read from the source's dictionary for a
    // copy in no drawing.
    FreeBezVerlegtData getFreeBezVerlegt() const;
    // Takes scale, unit and rotation from the record's drawing space (or the drawing's settings).
    void getDrawSpaceData();
    double rotation() const;
    int scale() const;
    int unit() const;
    AcDbObjectId drawSpace() const;
    // Rewrite one item of the record; nothing for marker labels.
    Acad::ErrorStatus setRotation(double rotation);
    Acad::ErrorStatus setScale(int scale);
    Acad::ErrorStatus setUnit(int unit);
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);

    // --- What the label labels
    // The objects the markers mark, in marker order.
    AcDbObjectIdArray getPosAusIds() const;
    AcDbObjectId getPosHeraus() const;
    int getNumber() const;
    // 1 bar shape, 2 special shape, 0 otherwise.
    int getHerausType() const;
    // 0 placed bar, 1 section, 2 edge, 3 free grid, 4 single section, 5 line, 6 free, 7 linked.
    int getAusType() const;
    // Scale / unit of what the label labels: every size of the label is a paper size times this.
    double getPBF() const;
    // The shape's label and variable-length list, and every linked label, draw again.
    void updateHeraus() const;
    void updateLinked() const;

    // --- Label data and texts
    BezVerlegtInfo getBezVerlegtInfo() const;
    // Adds one counted object; true when no further object counts.
    static bool getAusData(const AcDbEntity& object, int index, BezVerlegtInfo& info);
    Acad::ErrorStatus setBezVerlegtInfo(int pieces, int multi, int total, int grid, const CString& memo);
    Acad::ErrorStatus setPieces(int pieces);
    Acad::ErrorStatus setMulti(int multi);
    Acad::ErrorStatus setTotal(int total);
    Acad::ErrorStatus setGrid(int grid);
    Acad::ErrorStatus setMemo(const CString& memo);
    int getMulti() const;
    int getTotal() const;
    AcArray<int> getGrid() const;
    CString getMemo() const;
    CString getMemo1() const;
    CString getMemo2() const;
    Acad::ErrorStatus setMemo1(const CString& text);
    Acad::ErrorStatus setMemo2(const CString& text);
    // The description; number, memo and total of the label; gridText gets the spacing text that
    // spider, comb and line labels draw apart from the description.
    CString getDrawText(int& number, CString& memo, int& total, CString& gridText) const;
    CString getDrawText() const;
    AcGeVector3d calculateTextVec(const AcGeVector3d& across, const AcGeVector3d& along, Adesk::UInt16 direct,
                                  Adesk::UInt16 side, bool beyondEnd, bool ortho, double rotation) const;

    // --- Placement on the markers
    void checkBasePoint(bool recalculate);
    void checkBasePointComb(bool recalculate);
    void checkBasePointLine(bool recalculate);
    void checkBasePointSpiderMulti();
    void checkBasePointSpiderSingle();
    void checkBasePointDash();
    void checkBasePointFree();
    void calculateBasePointComb(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along, bool& beyondEnd);
    void calculateBasePointLine(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along, bool& beyondEnd);
    void calculateBasePointSpider(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                  bool& beyondEnd) const;
    void correctBasePointComb(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along, bool& beyondEnd);
    void correctBasePointLine(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along, bool& beyondEnd);
    // Whether the circle touches its comb or line marker; remembered in onLine.
    bool isOnLine(bool& onExtension, AcGePoint3d& closest) const;
    bool isOnLine() const;
    bool onLine() const { return onLine_; }
    double getCenterMovement() const;
    void getBoxLines(AcGeLineSeg3d& first, AcGeLineSeg3d& second) const;
    double getRotation() const;
    void getScaling(int& unit, int& scale) const;

    // --- Transformation, selection and copies
    void transformKobar(const AcGeMatrix3d& matrix, int mode);
    void transformMark(int index, const AcGeMatrix3d& matrix, int mode);
    bool createTempMark(int index);
    bool initTempMark();
    int getSelectMode(int index) const;
    int getTransformMode(int index) const;
    bool isPreviewAllowed() const;
    bool isTransformAllowed() const;
    // A dash label selected with the object its marker marks (select mode 8 or 10) goes with the
    // marker, which that object carries, instead of moving beside it: an object that refuses an
    // edit keeps both where they were. Not while COPY runs, whose copies move alone, nor in a grip
    // stretch, where the label's grip moves its markers.
    static bool goesWithDashMark(int selectMode);
    bool isDeepCloneAllowed() const;

    // The marker that drives a label copy (set by the marker while it works on the label).
    QZTRMark* tempMark() const { return tempMark_; }
    void setTempMark(QZTRMark* mark) { tempMark_ = mark; }
    // A label in no drawing draws only while this is set.
    bool drawTemp() const { return drawTemp_; }
    void setDrawTemp(bool draw) { drawTemp_ = draw; }
    // The label a copy was made from.
    AcDbObjectId sourceId() const { return sourceId_; }

    // --- Older records
    virtual Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version);
    void upDateOldVersion();
    FreeBezVerlegtData getOldFreeBezVerlegt() const;
    void convertFreeBezVerlegt();

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    AcRxObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using AcDbEntity::subGetOsnapPoints;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using AcDbEntity::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using AcDbEntity::subMoveGripPointsAt;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The marker placement works on: tempMark, else the first temporary copy, else the first
    // marker opened for read (closed with the holder).
    class DrivingMark;
    bool isFreeOrLinked() const { return markType_ >= kFree; }
    // goesWithDashMark for this label and its first marker, which carries it.
    bool goesWithItsMark() const;
    // The text of a dash or single-spider label runs from the marked point through the circle.
    void turnTextFromMarkedPoint(const AcGePoint3d& marked, double rotation);
    // Only the label's own geometry moves.
    void transformOwnGeometry(const AcGeMatrix3d& matrix);
    // The markers follow a transformation of the label by their transform modes.
    void transformMarks(const AcGeMatrix3d& matrix, int mode);
    // The label holds its dashes' point: after the label moved, each of its dashes stands at it.
    void placeDashesHere() const;
    // Work a file read leaves until the drawing is read: the reader touches no other object.
    void dropOldReactor();
    void takeInfoLayer();
    // An old linked label of a dash or free label becomes a free label of the counts it showed
    // and leaves the source's link list.
    void turnLinkedToFree(QZTRBezVerlegt& source);

    AcGePoint3d basePoint_;
    AcGeVector3d baseVector_ = AcGeVector3d::kXAxis;
    AcGeVector3d textVec_;
    AcDbHardPointerId bezVerlegt_;
    AcDbHardPointerId layerRing_;
    AcDbHardPointerId layerNumber_;
    AcDbHardPointerId layerText_;
    AcDbHardPointerId layerPieces_;
    AcDbHardPointerId layerMemo_;
    AcDbHardPointerId layerInfo_;
    AcDbHardPointerId styleNumber_;
    AcDbHardPointerId styleText_;
    AcDbHardPointerId stylePieces_;
    AcDbHardPointerId styleMemo_;
    Adesk::UInt16 markType_ = kDash;
    Adesk::UInt16 onlySum_ = 0;
    Adesk::UInt16 hideGrid_ = 0;
    Adesk::UInt16 hidePieces_ = 0;
    Adesk::UInt16 hideMulti_ = 0;
    Adesk::UInt16 directMode_ = kFreeAngle;
    Adesk::UInt16 sideMode_ = 0;
    Adesk::UInt16 orthoMode_ = 0;
    Adesk::UInt16 memoPos_ = 0;
    // Hard pointers to the markers; soft pointers to the linked labels.
    AcDbObjectIdArray markIds_;
    AcDbObjectIdArray bezLinkIds_;
    CString textRaster_ = L"<>";
    CString textPieces_ = L"<>";

    // Not filed.
    mutable bool onLine_ = true;
    bool drawTemp_ = true;
    AcDbObjectId sourceId_;
    AcDbObjectId sourceDictionary_;
    QZTRMark* tempMark_ = nullptr;
    std::vector<std::unique_ptr<AcDbEntity>> tempMarks_;
};
