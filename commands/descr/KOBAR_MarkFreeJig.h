/*
 * The caller supplies the marker, calls run and then asks accepted; the jig only moves the marker
 * and neither adds it to the drawing nor deletes it.
 */
#pragma once
// Places a free marker symbol: one point, no keywords.
#include "ed/AcEdJig.h"

class KOBAR_ArxService;
class QZTRMarkFrei;

class KOBAR_MarkFreeJig : public AcEdJig {
public:
    explicit KOBAR_MarkFreeJig(QZTRMarkFrei* marker);

    void run(KOBAR_ArxService& service);
    bool accepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    QZTRMarkFrei* marker_;
    bool accepted_ = false;
    AcGePoint3d current_;
};
