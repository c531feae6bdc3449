#pragma once
#include "db/AcDbObject.h"
#include "db/ProxyRecord.h"

// An object of a class this program does not have, or of a newer version of its class: it keeps
// the record as the drawing holds it and writes it back unchanged. It cannot be cloned, and
// erased only when its class allows it (proxy flag kEraseAllowed).
class AcDbProxyObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);

    AcDbProxyObject() = default;
    explicit AcDbProxyObject(DrawingClass drawingClass);

    const ACHAR* originalClassName() const { return record_.drawingClass.name.c_str(); }
    const ACHAR* originalDxfName() const { return record_.drawingClass.dxfName.c_str(); }
    const ACHAR* applicationDescription() const { return record_.drawingClass.appName.c_str(); }
    int proxyFlags() const { return static_cast<int>(record_.drawingClass.proxyFlags); }
    const ProxyRecord& record() const { return record_; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary) const override;

private:
    ProxyRecord record_;
};
