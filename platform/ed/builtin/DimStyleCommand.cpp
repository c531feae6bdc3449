// -DIMSTYLE: dimension styles on the command line (restore a style as the current one, save the
// current one under a name).
#include "db/AcDbDatabase.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/Transcript.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// Null stands both for a name the table does not hold and for a table that could not be opened, so
// callers cannot tell the two apart. The open status is tested first because the table may be
// dereferenced only after it opened.
AcDbObjectId styleNamed(const std::wstring& name)
{
    AcDbObjectPointer<AcDbDimStyleTable> table(working()->dimStyleTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(name.c_str(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// Gives an empty text when the record cannot be opened or its name cannot be read. The returned
// string is built before the local pointer closes the record, so the name is not read after that.
std::wstring styleName(AcDbObjectId styleId)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    const ACHAR* name = nullptr;
    return style.openStatus() == Acad::eOk && style->getName(name) == Acad::eOk ? name : L"";
}

void restoreStyle()
{
    CommandAnswer name = askText(L"\nEnter a dimension style name: ", true);
    if (name.status != RTNORM || name.text.empty())
        return;
    // A name that is not in the table and a style that the database refuses to make current end in
    // the same message; in both cases restoreStyle has nothing more to do.
    const AcDbObjectId id = styleNamed(name.text);
    if (id.isNull() || working()->setDimstyle(id) != Acad::eOk)
        Transcript::instance().line(L"Dimension style \"" + name.text + L"\" not found.");
}

// The current style's variables into the record.
Acad::ErrorStatus copyCurrentVariables(AcDbDimStyleTableRecord& target)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> current(working()->dimstyle(), AcDb::kForRead);
    if (current.openStatus() != Acad::eOk)
        return current.openStatus();
    const DimensionVariables& variables = current->dimensionVariables();
    // Variables for which find gives null are skipped, so the target keeps what it had for them.
    // The first value the target refuses ends the copy, and its status goes back to the caller.
    for (int var = 0; var < static_cast<int>(DimVar::kCount); ++var)
        if (const DimValue* value = variables.find(static_cast<DimVar>(var)))
            if (Acad::ErrorStatus status = target.setDimVar(static_cast<DimVar>(var), *value); status != Acad::eOk)
                return status;
    return Acad::eOk;
}

// A new record of that name holding the current style's variables; null when the name is refused.
AcDbObjectId addStyle(const std::wstring& name)
{
    auto* style = new AcDbDimStyleTableRecord();
    AcDbObjectPointer<AcDbDimStyleTable> table(working()->dimStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    // Adding to the table comes last: a refused name, an unreadable current style or an unopened
    // table stops the chain before the table is touched. Until add succeeds the record belongs to
    // this function, which must delete it; afterwards it belongs to the database and may only be
    // closed.
    if (style->setName(name.c_str()) != Acad::eOk || copyCurrentVariables(*style) != Acad::eOk ||
        table.openStatus() != Acad::eOk || table->add(id, style) != Acad::eOk) {
        delete style;
        return AcDbObjectId::kNull;
    }
    style->close();
    return id;
}

void saveStyle()
{
    CommandAnswer name = askText(L"\nEnter name for new dimension style: ", true);
    if (name.status != RTNORM || name.text.empty())
        return;
    AcDbObjectId id = styleNamed(name.text);
    if (!id.isNull()) {
        // Only the keyword Yes goes on. Enter, No and Escape all leave the existing style as it
        // was.
        CommandAnswer redefine = askKeyword(L"\nThat name is already in use, redefine it? [Yes/No] <N>: ", L"Yes No");
        if (redefine.status != RTKWORD || redefine.text != L"Yes")
            return;
        // This pointer lives only in this block, so the record is closed again before the style is
        // made current below.
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForWrite);
        if (style.openStatus() != Acad::eOk || copyCurrentVariables(*style.object()) != Acad::eOk) {
            Transcript::instance().line(L"Cannot redefine dimension style \"" + name.text + L"\".");
            return;
        }
    } else if ((id = addStyle(name.text)).isNull()) {
        Transcript::instance().line(L"Invalid dimension style name: " + name.text);
        return;
    }
    working()->setDimstyle(id);
}

} // namespace

void dimStyleCommand()
{
    // The helpers above use the working database without testing it, so this check has to come
    // before the first of them is called.
    if (working() == nullptr)
        return;
    Transcript::instance().line(L"Current dimension style:  " + styleName(working()->dimstyle()));
    CommandAnswer option = askKeyword(L"\nEnter a dimension style option [Save/Restore] <Restore>: ", L"Save Restore");
    if (option.status == RTKWORD && option.text == L"Save")
        saveStyle();
    else if (option.status == RTNONE || (option.status == RTKWORD && option.text == L"Restore"))
        restoreStyle();
}
