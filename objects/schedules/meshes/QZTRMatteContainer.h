#pragma once
// The drawing's welded meshes in the order of the mesh list: by name, then by length and width
// falling; sheets of equal name and rounded size share a position number, and numbers count up
// from 1 along the list. The container refers to its meshes by soft pointer and opens them (for
// read, at once closed) whenever it needs their names and sizes.
#include "MatteKey.h"

#include "db/AcDbObject.h"

class QZTRMatteContainer : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRMatteContainer);

    QZTRMatteContainer();
    ~QZTRMatteContainer() override;

    Adesk::UInt32 countMatte() const;
    Acad::ErrorStatus setCountMatte(Adesk::UInt32 count);

    // Inserts the mesh at its sorted place and gives it the number of an equal neighbour. True
    // when it starts a number of its own, so that all numbers after it have to be redone; false
    // too when it is listed already or cannot be opened.
    bool appendMatte(AcDbObjectId meshId);
    // True when a number disappears with it (no equal neighbour of its number stays); false when
    // it is not listed.
    bool removeMatte(AcDbObjectId meshId);
    // The meshes put in or taken out as appendMatte or removeMatte would put or take them one
    // after the other, in one walk of the list; true when any of those calls would answer true.
    bool appendMatten(const AcDbObjectIdArray& meshIds);
    bool removeMatten(const AcDbObjectIdArray& meshIds);
    // The listed ids that are valid object ids, in order.
    AcDbObjectIdArray getMatteArray() const;
    // The first mesh of that name; otherwise false and the index past the end.
    bool findName(const CString& name, int& index) const;
    // Empty when the index is out of the list or the mesh cannot be opened.
    CString getFullNameAt(int index) const;
    CString getNameAt(int index) const;
    // 0 when the mesh cannot be opened.
    int getNumberAt(int index) const;
    int getLengthAt(int index) const;
    int getWidthAt(int index) const;
    // The mesh at `to` takes the number of the mesh at `from`.
    void setNumber(int from, int to);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // A list read from a file is sorted again by the rules of today and renumbered; run once the
    // drawing is read.
    void resortAfterRead();

private:
    MatteKey keyAt(int index) const;

    Adesk::UInt32 countMatte_ = 0;
    AcDbObjectIdArray meshes_;
};
