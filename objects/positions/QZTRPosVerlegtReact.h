#pragma once
// The reactor object that placed bars of earlier versions kept in their extension dictionary. It
// is read so that such drawings open; the placed bar drops it when it is read from a file.
#include "db/AcDbObject.h"

class QZTRPosVerlegtReact : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosVerlegtReact);

    QZTRPosVerlegtReact();
    ~QZTRPosVerlegtReact() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};
