#pragma once
#include "db/AcDbEntity.h"

#include <string>
#include <vector>

// A custom entity as the modules write them, for watching the host's editing commands: it
// remembers each transform, grip or stretch move, erase and clone with what it could see then
// (whether it is a drag copy, CMDNAMES, the current selection, the clone context), refuses
// transforms or erases when told to, and keeps a hard pointer to a partner entity, which it may
// take along: moved and erased with it whatever the partner refuses of its own, as a bar shape
// takes its segment lengths.
class EditCommandTestEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(EditCommandTestEntity);

    struct Event {
        std::wstring what;
        bool dragCopy = false;
        std::wstring commandNames;
        AcDbObjectIdArray currentSelection;
        int cloneContext = -1;
    };
    static std::vector<Event>& events();

    EditCommandTestEntity() = default;
    EditCommandTestEntity(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d start() const;
    AcGePoint3d end() const;
    AcDbObjectId partner() const;
    void setPartner(AcDbObjectId partner);
    void refuseTransforms(bool refuse);
    void refuseErase(bool refuse);
    void takePartnerAlong(bool take);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary) const override;

private:
    void record(const wchar_t* what, int cloneContext = -1) const;
    Acad::ErrorStatus movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // The partner opened for write whatever its layer, when this entity takes it along.
    template <class Follow> void withPartnerAlong(Follow follow) const;

    AcGePoint3d start_;
    AcGePoint3d end_;
    AcDbObjectId partner_;
    bool refuseTransforms_ = false;
    bool refuseErase_ = false;
    bool takePartnerAlong_ = false;
};
