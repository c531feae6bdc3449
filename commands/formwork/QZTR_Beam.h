#pragma once
// A steel-profile command's record: the open catalogue, the chosen family and profile with its
// dimensions, how it is drawn, and the scratch block "QZTR_Temp_Profile" of the drawing into which
// every change is drawn anew for the preview and, at last, for placing.
#include "SteelProfileCatalogue.h"
#include "SteelProfileDrawing.h"

#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class AcDbDatabase;

class QZTR_Beam {
public:
    // Erases a scratch block an earlier run left in the drawing.
    explicit QZTR_Beam(AcDbDatabase* drawing);

    bool openDatabase(const CString& path);
    void closeDatabase();

    // Loads the family's designations; a stored family or profile the catalogue no longer has
    // falls back to the first.
    bool loadProfiles();
    const CStringArray& designations() const { return catalogue_.designations(); }
    CString getCellValue(const CString& column, int row) const { return catalogue_.cellValue(column, row); }
    // The dimensions of the chosen profile; a profile index outside the table selects the first row.
    bool readProfile();

    // Draws the chosen profile into a new scratch block and measures it.
    Acad::ErrorStatus drawProfile();
    // What the scratch block holds; false when it cannot be read, the points untouched when empty.
    bool getBlockExtents(AcGePoint3d& minimum, AcGePoint3d& maximum) const;
    AcDbObjectId blockId() const { return blockId_; }

    double height() const { return drawing_.dimensions.h; }
    double width() const { return drawing_.dimensions.b; }
    double webThickness() const { return drawing_.dimensions.s; }
    // An angle has no flange: its leg thickness stands for it.
    double flangeThickness() const
    {
        const bool angle = drawing_.family == kFamilyEqualAngle || drawing_.family == kFamilyUnequalAngle;
        return angle ? drawing_.dimensions.s : drawing_.dimensions.t;
    }
    double sectionArea() const { return figures_.area; }
    double surfacePerMetre() const { return figures_.surface; }
    double weightPerMetre() const { return figures_.weight; }
    AcGePoint2d centroid() const { return figures_.centroid; }

    // The user's choices, which the dialog changes and the command stores.
    int family() const { return drawing_.family; }
    void setFamily(int family);
    int profile() const { return profile_; }
    void setProfile(int profile) { profile_ = profile; }
    SteelProfileDrawingRequest& drawing() { return drawing_; }
    const SteelProfileDrawingRequest& drawing() const { return drawing_; }

private:
    void eraseBlock();
    Acad::ErrorStatus createBlock();

    AcDbDatabase* database_;
    SteelProfileCatalogue catalogue_;
    int profile_ = 0;
    SteelProfileDrawingRequest drawing_;
    SteelProfileFigures figures_;
    AcDbObjectId blockId_;
};
