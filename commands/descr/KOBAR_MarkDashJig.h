#pragma once
// The jig of a new dash marker on a placed bar, special shape or line distribution.
#include "KOBAR_MarkJig.h"

class QZTRMarkStrich;

class KOBAR_MarkDashJig : public KOBAR_MarkJig {
public:
    KOBAR_MarkDashJig(KOBAR_ArxService& service, QZTRMarkStrich* marker, int number);

    Adesk::Boolean update() override;

protected:
    void setMarkerType(int) override {}
    bool updatesOnEmptyAnswer() const override { return true; }
};
