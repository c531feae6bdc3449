#pragma once
// Drags a new coordinate point into place, its label corner chosen on the way.
#include "LabelledPointJig.h"

class QZTRCoordPoint;

class KOBAR_CoordPointJig : public LabelledPointJig {
public:
    KOBAR_CoordPointJig(KOBAR_ArxService& service, QZTRCoordPoint* point);

protected:
    void setCorner(int corner) override;

private:
    QZTRCoordPoint* point_;
};
