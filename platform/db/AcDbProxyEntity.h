#pragma once
#include "db/AcDbEntity.h"
#include "db/ProxyRecord.h"

// An entity of a class this program does not have, or of a newer version of its class: it keeps
// its record and the graphics the drawing saved for it, draws those graphics (or nothing), and
// writes both back unchanged. It cannot be cloned or transformed, and is erased only when its
// class allows it.
class AcDbProxyEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);

    // What a class allows its proxies; a class registers with these and the drawing's class table
    // keeps them.
    enum ProxyFlags { kNoOperation = 0, kEraseAllowed = 0x1, kAllAllowedBits = 0xFFFF };

    AcDbProxyEntity() = default;
    explicit AcDbProxyEntity(DrawingClass drawingClass);

    const ACHAR* originalClassName() const { return record_.drawingClass.name.c_str(); }
    const ACHAR* originalDxfName() const { return record_.drawingClass.dxfName.c_str(); }
    const ACHAR* applicationDescription() const { return record_.drawingClass.appName.c_str(); }
    int proxyFlags() const { return static_cast<int>(record_.drawingClass.proxyFlags); }
    const ProxyRecord& record() const { return record_; }
    void setGraphics(std::vector<Adesk::UInt8> graphics) { record_.graphics = std::move(graphics); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary) const override;

private:
    ProxyRecord record_;
};
