#pragma once
#include "db/AcDbSymbolTableRecord.h"
#include "db/DimensionVariables.h"

// A dimension style: the dimension variables that dimensions of this style use unless they
// override them. A new record holds the metric (ISO-25) values.
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord, public DimensionVariableAccess<AcDbDimStyleTableRecord> {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

    AcDbDimStyleTableRecord();
    explicit AcDbDimStyleTableRecord(DimStyleDefaults defaults);
    ~AcDbDimStyleTableRecord() override;

    const DimValue& dimVar(DimVar var) const;
    // eInvalidInput for a value of the wrong kind or out of the variable's range.
    Acad::ErrorStatus setDimVar(DimVar var, DimValue value);
    const DimensionVariables& dimensionVariables() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The current dimension style cannot be erased.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    DimensionVariables variables_;
};
