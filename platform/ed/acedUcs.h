#pragma once
// The current user coordinate system (UCS) of the current document and conversions between it
// and world coordinates (WCS). Points that input functions answer are user coordinates.
#include "db/resbuf.h"
#include "ed/adsTypes.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/Acad.h"

class AcDbDatabase;

// The UCS as the matrix from user to world coordinates.
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& ucsToWorld);
// eNotApplicable for a matrix that is no orthonormal coordinate system or without a document.
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld);
// The UCS of the database's document (the current one when nullptr); false when it has none.
bool acdbUcsMatrix(AcGeMatrix3d& ucsToWorld, AcDbDatabase* database = nullptr);
// A point, or with asVector a displacement, from one system to the other.
bool acdbUcs2Wcs(const ads_point from, ads_point to, bool asVector);
bool acdbWcs2Ucs(const ads_point from, ads_point to, bool asVector);
// from/to: RTSHORT 0 world, 1 user, 2 display (the plan view: world here), 3 paper display
// (world here). RTNORM, or RTERROR for another system.
int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int asDisplacement, ads_point result);

// The same conversions in the types of the geometry library.
AcGePoint3d ucsToWorld(const AcGePoint3d& point);
AcGePoint3d worldToUcs(const AcGePoint3d& point);
