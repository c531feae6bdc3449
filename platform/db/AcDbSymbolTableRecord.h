#pragma once
#include "db/AcDbObject.h"

#include <string>
#include <string_view>

class CString;

// A named record of a symbol table (layer, linetype, text style, block, ...). Its table owns it;
// names are unique in a table without regard to case.
class AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

    AcDbSymbolTableRecord();
    ~AcDbSymbolTableRecord() override;

    // A copy the caller frees with acutDelString.
    Acad::ErrorStatus getName(ACHAR*& name) const;
    // Valid while the record stays open and unchanged.
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    Acad::ErrorStatus getName(CString& name) const;
    // eInvalidInput for a name the table does not accept, eDuplicateRecord when another record of
    // the table has it, eNotApplicable for a record whose name the drawing relies on ("0", ...).
    Acad::ErrorStatus setName(const ACHAR* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // A clone into a table that has a record of this name maps onto that record (the destination
    // keeps its own definition, as with kDrcIgnore); otherwise the clone joins the table.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    // Anonymous blocks are never the same as another of the same name.
    virtual bool mapsOntoSameName() const { return true; }
    // Whether a name is acceptable for this kind of record.
    virtual bool isValidName(std::wstring_view name) const;
    // Records the drawing finds by name ("0", "Continuous", "*Model_Space") keep it.
    virtual bool isNameFixed() const { return false; }
    // For the owners that manage reserved names themselves (layouts renaming their blocks).
    void setNameUnchecked(std::wstring name);
    const std::wstring& recordName() const { return name_; }

private:
    friend class AcDbSymbolTable;

    template <class Clone>
    Acad::ErrorStatus cloneIntoTable(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap, bool isPrimary,
                                     Clone cloneAsObject) const;

    std::wstring name_;
};
