#pragma once
#include "db/AcDbObject.h"

struct resbuf;

// A record of typed values: a result-buffer chain under DXF group codes. Entity names (groups
// 330-369) are kept as ids, so they are saved as handles and translated when cloned.
class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);

    AcDbXrecord();
    ~AcDbXrecord() override;

    // A new chain the caller releases with acutRelRb; nullptr for an empty record.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    // eInvalidResBuf for a restype that is not a DXF group code (an RT code, a negative group);
    // the record is unchanged then.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* auxDb = nullptr);

    bool isXlateReferences() const { return xlateReferences_; }
    void setXlateReferences(bool translate);
    AcDb::DuplicateRecordCloning mergeStyle() const { return mergeStyle_; }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    resbuf* chain_ = nullptr;
    bool xlateReferences_ = true;
    AcDb::DuplicateRecordCloning mergeStyle_ = AcDb::kDrcIgnore;
};
