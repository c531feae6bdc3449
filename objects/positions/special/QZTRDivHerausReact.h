#pragma once
// The link reactor of a special shape: lists the shape's placements and the placement labels that
// count it, and erases them when the shape is erased.
#include "db/AcDbObject.h"
#include "rx/AcArray.h"

class QZTRDivHerausReact : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRDivHerausReact);

    QZTRDivHerausReact();
    ~QZTRDivHerausReact() override;

    // Each id at most once, in the order added; the counts follow the lists.
    Acad::ErrorStatus addDivVerlegt(AcDbObjectId placementId);
    Acad::ErrorStatus removeDivVerlegt(AcDbObjectId placementId);
    // Null outside the list.
    AcDbObjectId getDivVerlegtAt(int index) const;
    AcDbObjectIdArray getDivVerlegt() const;
    Adesk::UInt32 countDivVerlegt() const;
    Acad::ErrorStatus setCountDivVerlegt(Adesk::UInt32 count);

    Acad::ErrorStatus addBezVerlegt(AcDbObjectId labelId);
    Acad::ErrorStatus removeBezVerlegt(AcDbObjectId labelId);
    AcDbObjectId getBezVerlegtAt(int index) const;
    AcDbObjectIdArray getBezVerlegt() const;
    bool hasBezVerlegt(AcDbObjectId labelId) const;
    Adesk::UInt32 countBezVerlegt() const;
    Acad::ErrorStatus setCountBezVerlegt(Adesk::UInt32 count);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // The shape's labels and placements go with it; U brings them back by itself.
    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;

private:
    Adesk::UInt32 countBezVerlegt_ = 0;
    Adesk::UInt32 countDivVerlegt_ = 0;
    AcDbObjectIdArray divVerlegtIds_;
    AcDbObjectIdArray bezVerlegtIds_;
};

// Attaches a new link reactor to a special shape open for write; false when it has one already or
// is no special shape.
bool addNewDivHerausReact(AcDbObject* shape);
// The special shape's link reactor; null when it has none.
AcDbObjectId getDivHerausReactId(const AcDbObject* shape);
