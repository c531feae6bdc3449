#pragma once
// Places a new label on a marker that is there already: the label follows the cursor (with the
// marker, for markers whose base point moves with their label); Enter leaves it at the start.
#include "ed/AcEdJig.h"

class KOBAR_ArxService;
class QZTRBezVerlegt;
class QZTRMark;

class KOBAR_BezVerlegtJig : public AcEdJig {
public:
    KOBAR_BezVerlegtJig(KOBAR_ArxService& service, QZTRBezVerlegt* label, const AcGePoint3d& start);
    ~KOBAR_BezVerlegtJig() override;

    void run();
    bool accepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRBezVerlegt* label_;
    QZTRMark* marker_;
    AcGePoint3d start_;
    AcGePoint3d current_;
    bool accepted_ = false;
};
