#pragma once
// Places a free or linked label: the number circle follows the cursor, beside the point or on
// it, and keywords turn its texts.
#include "ed/AcEdJig.h"
#include "ge/AcGeVector3d.h"

class KOBAR_ArxService;
class QZTRBezVerlegt;

class KOBAR_BezFreeJig : public AcEdJig {
public:
    KOBAR_BezFreeJig(KOBAR_ArxService& service, QZTRBezVerlegt* label);

    // Drags until the user gives a point (accepted) or cancels. An empty answer asks again: the
    // label never lands where the user did not point.
    void run();
    bool accepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    // Where the circle sits beside the point: 0 on it, 1 right, 2 left, 3 above, 4 below.
    void setOffset(int mode);
    // Applies keyword 1 to 8; false for any other answer.
    bool applyKeyword(int keyword);

    KOBAR_ArxService& service_;
    QZTRBezVerlegt* label_;
    bool accepted_ = false;
    int offsetMode_ = 0;
    AcGeVector3d offsetDirection_;
    double offsetLength_ = 0.0;
    double ucsRotation_ = 0.0;
    AcGePoint3d current_;
};
