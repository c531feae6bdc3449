#include "ed/acedUcs.h"

#include "ap/AcApDocManager.h"

namespace {

AcGeMatrix3d currentUcs()
{
    AcApDocument* document = acDocManager->curDocument();
    return document ? document->ucs() : AcGeMatrix3d::kIdentity;
}

void convert(const AcGeMatrix3d& m, const ads_point from, ads_point to, bool asVector)
{
    const AcGeVector3d v(from[0], from[1], from[2]);
    const AcGeVector3d result = asVector ? m * v : (m * AcGePoint3d(from[0], from[1], from[2])).asVector();
    to[0] = result.x;
    to[1] = result.y;
    to[2] = result.z;
}

// The matrix from a coordinate system code to world coordinates.
bool systemToWorld(const resbuf* system, AcGeMatrix3d& m)
{
    if (system == nullptr || system->restype != RTSHORT)
        return false;
    switch (system->resval.rint) {
    case 0:
    case 2:
    case 3:
        m = AcGeMatrix3d::kIdentity;
        return true;
    case 1:
        m = currentUcs();
        return true;
    default:
        return false;
    }
}

} // namespace

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& ucsToWorld)
{
    ucsToWorld = currentUcs();
    return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld)
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr || !ucsToWorld.isUniScaledOrtho() || ucsToWorld.scale() <= 0.0)
        return Acad::eNotApplicable;
    document->setUcs(ucsToWorld);
    return Acad::eOk;
}

bool acdbUcsMatrix(AcGeMatrix3d& ucsToWorld, AcDbDatabase* database)
{
    AcApDocument* document = database ? acDocManager->document(database) : acDocManager->curDocument();
    ucsToWorld = document ? document->ucs() : AcGeMatrix3d::kIdentity;
    return document != nullptr;
}

bool acdbUcs2Wcs(const ads_point from, ads_point to, bool asVector)
{
    convert(currentUcs(), from, to, asVector);
    return true;
}

bool acdbWcs2Ucs(const ads_point from, ads_point to, bool asVector)
{
    convert(currentUcs().inverse(), from, to, asVector);
    return true;
}

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int asDisplacement, ads_point result)
{
    AcGeMatrix3d fromWorld;
    AcGeMatrix3d toWorld;
    if (!systemToWorld(from, fromWorld) || !systemToWorld(to, toWorld))
        return RTERROR;
    convert(toWorld.inverse() * fromWorld, point, result, asDisplacement != 0);
    return RTNORM;
}

AcGePoint3d ucsToWorld(const AcGePoint3d& point) { return currentUcs() * point; }

AcGePoint3d worldToUcs(const AcGePoint3d& point) { return currentUcs().inverse() * point; }
