#pragma once
// The jig of a new comb on an edge (mode 1) or section distribution (mode 0). The comb's base
// point never leaves its centre line: a cursor point for which it cannot be centred keeps the
// point before.
#include "KOBAR_MarkJig.h"

class QZTRMarkKamm;

class KOBAR_MarkCombJig : public KOBAR_MarkJig {
public:
    KOBAR_MarkCombJig(KOBAR_ArxService& service, QZTRMarkKamm* marker, int mode);

    Adesk::Boolean update() override;

protected:
    void setMarkerType(int type) override;
    bool updatesOnEmptyAnswer() const override { return true; }

private:
    QZTRMarkKamm* comb_;
};
