#pragma once
// The common base of the distributions: the bars of one position laid out over an extent. It keeps
// the links (position, marker, drawing space, layers), the first block of every distribution's
// record, the count multiplier, and what every kind does alike when it is erased, copied and
// transformed together with its marker. The kinds fill in the protocol below.
#include "DragOrigin.h"

#include "db/AcDbEntity.h"
#include "ge/AcGeMatrix3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <functional>
#include <memory>

class QZTRAus : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRAus);

    QZTRAus();
    ~QZTRAus() override;

    AcDbObjectId posHeraus() const;
    // A new position re-checks the count against it.
    Acad::ErrorStatus setPosHeraus(AcDbObjectId shapeId);
    AcDbObjectId mark() const;
    Acad::ErrorStatus setMark(AcDbObjectId markId);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    // N of 1:N.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    // Of the drawing space's user coordinate system (radians).
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    // The position counts the distribution's bars this many times; a position of variable lengths
    // is counted through one use only, so every further use stores 0.
    Adesk::UInt8 multi() const;
    Acad::ErrorStatus setMulti(Adesk::UInt8 multi);
    // A copy the caller frees with acutDelString.
    ACHAR* memo() const;
    Acad::ErrorStatus setMemo(const ACHAR* memo);
    // Layer of the point marks at the ends of the extent.
    AcDbObjectId layerMark() const;
    Acad::ErrorStatus setLayerMark(AcDbObjectId layerId);
    // Layer of the definition points (the base points of marker and label).
    AcDbObjectId layerDef() const;
    Acad::ErrorStatus setLayerDef(AcDbObjectId layerId);
    // Version of the base block read: 4 to 6; 0 for a new object and after an old layout.
    Adesk::UInt16 versionRead() const { return versionRead_; }

    // Takes over the drawing space's scale, unit and rotation.
    void getDrawSpaceData();
    // The marker and its label show the distribution's change.
    void updateBezMark();

    // --- The distribution protocol; the kinds override what they do their own way.
    // The whole record of a layout older than version 4 (base and own fields in one block).
    virtual Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version);
    virtual int getPieces() const;
    // Bar spacing in mm: stored (false) or computed from extent and count (true).
    virtual int getGrid(bool computed) const;
    // Moves the distribution's geometry; the marker follows by the mode (-1: by the selection).
    virtual void transformKobar(const AcGeMatrix3d& matrix, int mode);
    virtual int getTransformMode() const;
    // False while a grip move, rotate, mirror or scale runs: every kind's grips edit it then.
    virtual bool isPreviewAllowed() const;
    virtual bool isTransformAllowed() const;
    virtual bool isMoveAllowed() const;
    // Brings the other distributions of the same label up to date.
    virtual void upDateOther();
    // Converts what an old layout stored; runs once after such a record was read.
    virtual void upDateOldVersion();
    virtual int getStretchMode(const AcDbIntArray& indices) const;
    // The label of the marker; null without one.
    virtual AcDbObjectId getBezVerlegt() const;
    // Of the position; 0 when it cannot be opened.
    virtual int getNumber() const;
    virtual int getDiameter() const;
    // Kind of the marker (DistributionMarkType), -1 without one.
    virtual int getMarkType() const;
    // A drag copy that only carries its marker along stops drawing itself and unhighlights the
    // distribution it was made from.
    virtual void unhighlightOrigin();
    virtual bool createTempMark();
    // Which of distribution, marker and label the running command selected (markSelectMode).
    virtual int getSelectMode() const;
    // Enters the distribution in its position's link reactor, or takes it off the shape's.
    virtual void addToHerausReact();
    virtual void removeFromHerausReact(AcDbObjectId shapeId);
    virtual void transformMark(const AcGeMatrix3d& matrix, int mode);

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    // No drag preview when the kind allows none.
    AcRxObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // What the base reader answers when it has read a whole old-layout record: the kind that owns
    // the old layout turns it into eOk, the kinds between pass it on.
    static constexpr Acad::ErrorStatus kOldLayoutRead = Acad::eNotImplementedYet;
    // Where a kind's reader stands to an old-layout record from its base reader: a base between
    // passes it on, a base whose whole record it was answers eOk for the path kind's block that
    // follows, the kind that owns it converts it.
    enum class OldLayoutRecord { kPassOn, kBlockFollows, kConvert };
    // After the base reader answered `status`, the version of the kind's own block; false when
    // there is no block to read, `status` then what the kind's reader answers.
    bool readOwnBlockVersion(AcDbDwgFiler* filer, OldLayoutRecord oldLayout, Adesk::UInt16 knownVersion,
                             Adesk::UInt16& version, Acad::ErrorStatus& status);

    // The temporary marker, when a copy in no drawing has one.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Refused while BLOCKERASE runs; outside U the marker goes with it unless the command took it,
    // and it leaves its position's list.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // Copied as a plain copy, an explode or an insert; a plain copy joins its position's list,
    // keeps the marker only when the marker was copied too and drops its count when the
    // position's variable lengths are counted already.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // A transformation after which the distribution would hold more bars than any member does is
    // refused before anything changes; a distribution of a fixed count never refuses.
    virtual bool refusesTransform(const AcGeMatrix3d& xform) const;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;

    // Checks the count against a new position: the kinds that keep a total of their own re-apply
    // that, the others their multiplier.
    virtual void recheckCount();
    // Every other distribution of the kind that shares this one's label takes this one's position
    // (and what `alsoTake` passes on) and moves to that position's link reactor.
    void relinkLabelledOthers(const AcRxClass* kind, const std::function<void(QZTRAus&)>& alsoTake = {}) const;
    // The marker copy of a drag copy; null in a drawing and while none was made.
    AcDbEntity* tempMark() const { return tempMark_.get(); }
    // False for a drag copy that shows only its marker any more.
    bool drawsItself() const;
    // The marker dragged on its own: the distribution stays, the drag copy shows only the marker.
    void dragMarkerAlone(const AcGeMatrix3d& translation);
    // The marker's base point, when the marker opens, after the kind's own stretch points.
    void appendMarkerStretchPoint(AcGePoint3dArray& stretchPoints) const;
    // The leaves call it last in their readers: an old layout is converted once, when the drawing
    // it was read from is loaded (the conversion asks the service and opens the position).
    void finishOldLayoutRead();
    // The base fields as an old-layout record holds them, each kind in its own order among its own.
    struct OldLayoutBase {
        AcDbHardPointerId shape;
        AcDbSoftPointerId mark;
        Adesk::UInt16 scale = 1;
        Adesk::UInt16 unit = 1;
        Adesk::UInt8 multi = 0;
        CString memo;
    };
    // Stored as read, like those of the current layout: a reader opens no other object.
    void setOldLayoutBase(const OldLayoutBase& base);
    // The distribution's scale / unit, never dividing by zero.
    double drawingFactor() const;
    double validUnit() const;

private:
    void dropOldReactor();
    void takeSystemLayers();

    DragOrigin dragOrigin_;
    std::unique_ptr<AcDbEntity> tempMark_;
    Adesk::UInt16 versionRead_ = 0;
    bool oldLayout_ = false;
    AcDbHardPointerId layerMark_;
    AcDbHardPointerId layerDef_;
    AcDbHardPointerId posHeraus_;
    AcDbSoftPointerId mark_;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    Adesk::UInt8 multi_ = 0;
    CString memo_;
};
