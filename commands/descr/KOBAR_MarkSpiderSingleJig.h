#pragma once
// The jig of a new single spider on a single section bar.
#include "KOBAR_MarkJig.h"

class QZTRMarkSpinneSingle;

class KOBAR_MarkSpiderSingleJig : public KOBAR_MarkJig {
public:
    KOBAR_MarkSpiderSingleJig(KOBAR_ArxService& service, QZTRMarkSpinneSingle* marker, int number);

    Adesk::Boolean update() override;

protected:
    void setMarkerType(int) override {}
};
