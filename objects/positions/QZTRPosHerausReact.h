#pragma once
// The link reactor of a bar shape: kept in the shape's extension dictionary and attached to it as
// a persistent reactor, it lists the shape's dependants that are entities of their own (labels of
// placed objects, placed bars, distributions) and erases them with the shape.
#include "db/AcDbObject.h"

class QZTRPosHerausReact : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosHerausReact);

    QZTRPosHerausReact();
    ~QZTRPosHerausReact() override;

    // Each list keeps its ids once, in the order they came; a listed id is not added again and an
    // unlisted one is not removed.
    Acad::ErrorStatus addBezVerlegt(AcDbSoftPointerId labelId);
    Acad::ErrorStatus addPosVerlegt(AcDbSoftPointerId placedId);
    Acad::ErrorStatus addPosAus(AcDbSoftPointerId distributionId);
    Acad::ErrorStatus removeBezVerlegt(AcDbSoftPointerId labelId);
    Acad::ErrorStatus removePosVerlegt(AcDbSoftPointerId placedId);
    Acad::ErrorStatus removePosAus(AcDbSoftPointerId distributionId);
    // Null outside the list.
    AcDbObjectId getBezVerlegtAt(int index) const;
    AcDbObjectId getPosVerlegtAt(int index) const;
    AcDbObjectId getPosAusAt(int index) const;
    bool hasBezVerlegt(AcDbObjectId labelId) const;
    bool hasPosVerlegt(AcDbObjectId placedId) const;
    bool hasPosAus(AcDbObjectId distributionId) const;
    // Whole lists, as they stand.
    AcDbObjectIdArray getBezVerlegt() const;
    AcDbObjectIdArray getPosVerlegt() const;
    AcDbObjectIdArray getPosAus() const;
    Adesk::UInt32 countBezVerlegt() const;
    Adesk::UInt32 countPosVerlegt() const;
    Adesk::UInt32 countPosAus() const;
    Acad::ErrorStatus resetEntitys();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The shape is erased: it leaves the position container and takes its dependants along, except
    // those the running command selected (it erases them itself). Nothing happens during U, which
    // brings the dependants back on its own.
    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;

    // The first version's record: placed objects, three groups of distributions and the labels.
    virtual Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer);
    // The first version listed line distributions with the placed objects. Telling them apart
    // opens them, which waits until the drawing is read: while it is read, an object opened may
    // itself be half read.
    void moveLineDistributions();

private:
    AcDbObjectIdArray bezVerlegt_ = AcDbObjectIdArray(0, 8);
    AcDbObjectIdArray posVerlegt_ = AcDbObjectIdArray(0, 8);
    AcDbObjectIdArray posAus_ = AcDbObjectIdArray(0, 8);
};
