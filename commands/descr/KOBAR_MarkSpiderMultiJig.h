#pragma once
// The jig of a new spider on an edge (mode 1) or section distribution (mode 0).
#include "KOBAR_MarkJig.h"

class QZTRMarkSpinne;

class KOBAR_MarkSpiderMultiJig : public KOBAR_MarkJig {
public:
    KOBAR_MarkSpiderMultiJig(KOBAR_ArxService& service, QZTRMarkSpinne* marker, int number, int mode);

    Adesk::Boolean update() override;

protected:
    void setMarkerType(int type) override;

private:
    QZTRMarkSpinne* spider_;
};
