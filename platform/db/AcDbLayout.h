#pragma once
#include "db/AcDbPlotSettings.h"

// A tab of the drawing: "Model" shows model space, the others a paper space with its viewports.
// The layouts live in the layout dictionary under their names; each is linked with its block.
class AcDbLayout : public AcDbPlotSettings {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayout);

    AcDbLayout();
    ~AcDbLayout() override;

    // Valid while the layout is open and unchanged.
    Acad::ErrorStatus getLayoutName(const ACHAR*& name) const;
    // The name only; renaming a layout of a drawing goes through the layout manager, which keeps
    // the dictionary key in step. eInvalidInput for a name a symbol could not have.
    Acad::ErrorStatus setLayoutName(const ACHAR* name);
    // The position of the tab: 0 for Model, then the paper layouts.
    int getTabOrder() const;
    Acad::ErrorStatus setTabOrder(int order);
    AcDbObjectId getBlockTableRecordId() const;
    Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId blockId);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    std::wstring name_;
    int tabOrder_ = 0;
    AcDbObjectId blockId_;
};
