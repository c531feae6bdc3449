/*
 * Settles the name a block gets on entering the table: layout names pass unchanged for records
 * allowed to use them, anonymous names are renumbered, and the rest follow the base class.
 */
#include "db/AcDbBlockTable.h"

#include "db/SymbolName.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cwchar>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbBlockTable), nullptr)

Acad::ErrorStatus AcDbBlockTable::prepareNewName(const AcDbSymbolTableRecord* record, std::wstring& name) const
{
    const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(record);
    if (block != nullptr && block->reservedNameAllowed_ && isLayoutBlockName(name))
        return Acad::eOk;
    if (!isAnonymousBlockName(name))
        return AcDbSymbolTable::prepareNewName(record, name);

    const std::wstring prefix = anonymousPrefix(name);
    unsigned long highest = 0;
    for (const std::wstring& existing : recordNames()) {
        if (!isAnonymousBlockName(existing) || !isSameSymbolName(anonymousPrefix(existing), prefix))
            continue;
        highest = std::max(highest, std::wcstoul(existing.c_str() + prefix.size(), nullptr, 10));
    }
    // One above the highest number, so gaps stay open: with "*U2" and "*U7" present, "*U" becomes
    // "*U8".
    name = prefix + std::to_wstring(highest + 1);
    return Acad::eOk;
}
