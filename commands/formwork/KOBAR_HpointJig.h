#pragma once
// Drags a new height point into place, its label corner chosen on the way.
#include "LabelledPointJig.h"

class QZTRHpoint;

class KOBAR_HpointJig : public LabelledPointJig {
public:
    KOBAR_HpointJig(KOBAR_ArxService& service, QZTRHpoint* point);

protected:
    void setCorner(int corner) override;

private:
    QZTRHpoint* point_;
};
