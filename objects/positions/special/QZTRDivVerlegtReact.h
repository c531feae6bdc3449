#pragma once
// The reactor object that placements of special shapes once kept in their extension dictionary.
// Only read, so that old drawings open; a placement read from a file drops it.
#include "db/AcDbObject.h"

class QZTRDivVerlegtReact : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRDivVerlegtReact);

    QZTRDivVerlegtReact();
    ~QZTRDivVerlegtReact() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};
