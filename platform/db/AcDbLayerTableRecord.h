#pragma once
#include "db/AcCmColor.h"
#include "db/AcDbSymbolTableRecord.h"

// A layer: the colour, linetype, lineweight and plot style that its entities take "by layer", and
// whether they are shown (on, thawed), editable (unlocked) and plotted.
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

    AcDbLayerTableRecord();
    ~AcDbLayerTableRecord() override;

    bool isFrozen() const;
    // eCannotFreezeCurrentLayer (173) for the current layer of the database.
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const;
    void setIsOff(bool off);
    bool isLocked() const;
    void setIsLocked(bool locked);
    bool isPlottable() const;
    Acad::ErrorStatus setIsPlottable(bool plottable);
    // A hidden layer is not offered to users, and entities go on it only when asked explicitly.
    bool isHidden() const;
    Acad::ErrorStatus setIsHidden(bool hidden);

    AcCmColor color() const;
    // By layer and by block are no layer colours: eInvalidInput.
    Acad::ErrorStatus setColor(const AcCmColor& color);

    AcDbObjectId linetypeObjectId() const;
    // eWrongObjectType for an id that is not a linetype record.
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId linetypeId);

    AcDb::LineWeight lineWeight() const;
    // A lineweight of the standard list or the default; by layer and by block: eInvalidInput.
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight);

    // A copy the caller frees with acutDelString.
    ACHAR* plotStyleName() const;
    Acad::ErrorStatus setPlotStyleName(const ACHAR* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool isNameFixed() const override;
    // Layer "0" and the current layer cannot be erased.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    AcCmColor color_;
    bool off_ = false;
    bool frozen_ = false;
    bool locked_ = false;
    bool plottable_ = true;
    bool hidden_ = false;
    AcDbObjectId linetypeId_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
    std::wstring plotStyleName_;
};
