/*
 * Draws one ray from a marker's base point to the insert point of the bar distribution it is
 * linked to. The bar end is not stored: it is read from the distribution at each draw, so filing
 * needs no fields beyond the common block and its version.
 */
#include "QZTRMarkSpinneSingle.h"

#include "MarkLabel.h"
#include "MarkedObject.h"
#include "ObjectsModuleClasses.h"
#include "QZTRAusSchnittSingle.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <cmath>

namespace {
constexpr const wchar_t* kPosBezDbAppText = L"\"KOBAR_POSBEZDBAPP\"|Company: Kobar|WEB Address: ";
constexpr Adesk::UInt16 kSpinneSingleVersion = 1;
} // namespace

// The runtime parent is QZTRMark, not SpiderMark, because SpiderMark declares no runtime class of
// its own.
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkSpinneSingle, QZTRMark, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRMARKSPINNESINGLE, kPosBezDbAppText)

QZTRMarkSpinneSingle::QZTRMarkSpinneSingle() = default;
QZTRMarkSpinneSingle::~QZTRMarkSpinneSingle() = default;

AcGePoint3d QZTRMarkSpinneSingle::getObjectPoint() const
{
    AcGePoint3d point = AcGePoint3d::kOrigin;
    useMarked<QZTRAusSchnittSingle>(*this,
                                    [&](const QZTRAusSchnittSingle& single) { point = single.getInsertPoint(); });
    return point;
}

AcGePoint3d QZTRMarkSpinneSingle::getJigPoint(const AcGePoint3d&) const
{
    AcDbObjectPointer<QZTRAusSchnittSingle> single(posAus(), AcDb::kForRead);
    if (single.openStatus() != Acad::eOk)
        return AcGePoint3d::kOrigin;
    const AcGePoint3d bar = single->getInsertPoint();
    if (labelOrthoMode(tempBez()))
        return bar;
    // The larger offset component is dropped and the smaller kept. With the bar at (200,0) and the
    // base point at (500,800), the offset (300,800) becomes (300,0) and the result is (500,0). On
    // a tie x is dropped.
    AcGeVector3d offset = basePoint() - bar;
    if (std::fabs(offset.x) >= std::fabs(offset.y))
        offset.x = 0.0;
    else
        offset.y = 0.0;
    return bar + offset;
}

Adesk::Boolean QZTRMarkSpinneSingle::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    QZTRMark::subWorldDraw(worldDraw);
    AcGePoint3dArray bar;
    bar.append(getObjectPoint());
    drawRays(worldDraw, bar);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRMarkSpinneSingle::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    return writeKindBlockVersion(filer, kSpinneSingleVersion);
}

Acad::ErrorStatus QZTRMarkSpinneSingle::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    Acad::ErrorStatus status = Acad::eOk;
    readKindBlockVersion(filer, kSpinneSingleVersion, version, status);
    return status;
}

Acad::ErrorStatus QZTRMarkSpinneSingle::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    AcGePoint3d base;
    AcDbHardPointerId objectId;
    AcDbSoftPointerId labelId;
    // The old record must be read in this order: base point, marked object, label.
    filer->readItem(&base);
    filer->readItem(&objectId);
    filer->readItem(&labelId);
    setOldFormatLinks(base, objectId, labelId);
    return filer->filerStatus();
}
