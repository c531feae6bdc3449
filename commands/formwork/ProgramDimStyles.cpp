/*
 * Creates dimension styles in the working drawing, fills them with values, lists them and makes
 * one current. A new style takes two steps: createDimStyle adds a record with host defaults and
 * returns its id, then initNewDimStyle copies a base style's values into it and writes the
 * program's record. The base is a style of the drawing or a template style that is cloned in,
 * copied from and erased again. A style becomes a program style only through its record, so
 * getProgramDimStyleIds does not list it between the two steps. No state is kept between calls.
 */
#include "ProgramDimStyles.h"

#include "DimensionRecords.h"
#include "KOBAR_DimStyleData.h"
#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedCommand.h"

#include <memory>

namespace {

// A translation key, not a style name: users see and choose the text that baseStyleLabel returns
// for it.
constexpr const wchar_t* kBaseStyleKey = L"<Kobar_Basisstil>";
constexpr const wchar_t* kTemplateFile = L"\\Dimstyle\\Kobar_DimStyle.dwg";
constexpr const wchar_t* kTemplateStyle = L"Kobar_DimStyle";
constexpr int kProgramLayer = 41;
constexpr int kProgramTextStyle = 16;

AcDbDatabase* working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId styleNamed(AcDbDatabase* db, const CString& name)
{
    AcDbObjectPointer<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(name, id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// The new style takes every value of the base but its name.
bool copyStyleValues(AcDbObjectId styleId, AcDbObjectId baseId)
{
    // Both records stay open during the copy, so the two ids must differ: a style held for read
    // here could not be opened for write on the next line, and the result would be false.
    AcDbObjectPointer<AcDbDimStyleTableRecord> base(baseId, AcDb::kForRead);
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForWrite);
    if (base.openStatus() != Acad::eOk || style.openStatus() != Acad::eOk)
        return false;
    // copyFrom overwrites the name too, which would leave two records of one name in the table, so
    // the style's own name is kept aside and put back on success and on failure.
    CString name;
    style->getName(name);
    if (style->copyFrom(base.object()) != Acad::eOk) {
        style->setName(name);
        return false;
    }
    return style->setName(name) == Acad::eOk;
}

// A name of the drawing's style table that no style has, for a style brought in from elsewhere.
CString unusedStyleName(const CString& wanted)
{
    CString name = wanted;
    // With "Kobar_DimStyle" and "Kobar_DimStyle_1" both in the drawing, the loop tries these two
    // and ends with "Kobar_DimStyle_2".
    for (int number = 1; !styleNamed(working(), name).isNull(); ++number)
        name = wanted + L"_" + CString(std::to_wstring(number).c_str());
    return name;
}

// The template's style brought into the drawing under a name the drawing does not have, so that a
// style of the drawing that bears the template style's name is never touched; null when the
// template cannot be read or lacks the style.
AcDbObjectId importTemplateStyle(KOBAR_ArxService& service)
{
    // Built without default contents, as readDwgFile requires, and without a document. The pointer
    // frees it on every return; the cloned style belongs to the working drawing and outlives it.
    const auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(service.getApplPath() + kTemplateFile) != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId templateId = styleNamed(source.get(), kTemplateStyle);
    if (templateId.isNull())
        return AcDbObjectId::kNull;
    {
        // The rename happens only in the template's copy in memory, which is never saved. The
        // inner block closes the record before the cloning below has to read it.
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(templateId, AcDb::kForWrite);
        if (style.openStatus() != Acad::eOk || style->setName(unusedStyleName(kTemplateStyle)) != Acad::eOk)
            return AcDbObjectId::kNull;
    }
    AcDbObjectIdArray ids;
    ids.append(templateId);
    AcDbIdMapping map;
    // kDrcIgnore keeps the drawing's own record when names collide, so without the rename above an
    // existing style would be used in place of a clone.
    if (source->wblockCloneObjects(ids, working()->dimStyleTableId(), map, AcDb::kDrcIgnore) != Acad::eOk)
        return AcDbObjectId::kNull;
    // The map is searched by the template's id. A pair that was mapped but not cloned points to a
    // record the drawing already had; null is returned for it, since copyTemplateValues erases
    // whatever id it gets.
    AcDbIdPair imported(templateId, AcDbObjectId::kNull, false);
    return map.compute(imported) && imported.isCloned() ? imported.value() : AcDbObjectId::kNull;
}

bool copyTemplateValues(KOBAR_ArxService& service, AcDbObjectId styleId)
{
    const AcDbObjectId importedId = importTemplateStyle(service);
    if (importedId.isNull())
        return false;
    const bool copied = copyStyleValues(styleId, importedId);
    // The imported style is only a carrier of values and is erased whether or not the copy
    // succeeded. copyStyleValues has closed it by now, so it can be opened for write.
    AcDbObjectPointer<AcDbDimStyleTableRecord> imported(importedId, AcDb::kForWrite);
    if (imported.openStatus() == Acad::eOk)
        imported->erase();
    return copied;
}

} // namespace

AcDbObjectIdArray getAllDimStyleIds()
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbDimStyleTable> table(working()->dimStyleTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return ids;
    for (const AcDbObjectId& id : table->recordIds())
        if (!id.isErased())
            ids.append(id);
    return ids;
}

AcDbObjectIdArray getProgramDimStyleIds()
{
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : getAllDimStyleIds()) {
        // Stays null when the style does not open or has no extension dictionary; opening a null
        // id then fails and the style is passed over.
        AcDbObjectId dictionaryId;
        {
            AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForRead);
            if (style.openStatus() == Acad::eOk)
                dictionaryId = style->extensionDictionary();
        }
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        if (dictionary.openStatus() == Acad::eOk && dictionary->has(kDimensionRecordKey))
            ids.append(id);
    }
    return ids;
}

// Leaves styleId null for every result but kCreated. The new record has neither base values nor a
// program record until initNewDimStyle has run.
DimStyleCreation createDimStyle(const CString& name, AcDbObjectId& styleId)
{
    styleId.setNull();
    AcDbObjectPointer<AcDbDimStyleTable> table(working()->dimStyleTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return DimStyleCreation::kNoTable;
    if (table->has(name))
        return DimStyleCreation::kNameTaken;
    auto* style = new AcDbDimStyleTableRecord();
    const Acad::ErrorStatus named = style->setName(name);
    // A refused name skips the add, and its error goes through the same cleanup and mapping as a
    // failed add.
    const Acad::ErrorStatus added = named == Acad::eOk ? table->add(styleId, style) : named;
    if (added != Acad::eOk) {
        // The table owns the record only after a successful add. Before that it must be deleted
        // here; afterwards it may only be closed.
        delete style;
        styleId.setNull();
        return added == Acad::eDuplicateRecord ? DimStyleCreation::kNameTaken
               : added == Acad::eInvalidInput  ? DimStyleCreation::kNameRefused
                                               : DimStyleCreation::kNoTable;
    }
    style->close();
    return DimStyleCreation::kCreated;
}

CString baseStyleLabel(KOBAR_ArxService& service)
{
    return service.getTranslation(kBaseStyleKey, false);
}

bool initNewDimStyle(KOBAR_ArxService& service, AcDbObjectId styleId, const CString& baseName)
{
    const bool fromTemplate = baseName == baseStyleLabel(service);
    const AcDbObjectId baseId = fromTemplate ? AcDbObjectId::kNull : styleNamed(working(), baseName);
    // The template path needs no baseId, so a null id counts as a failure only for a style of the
    // drawing. Nothing has been written to the new style's record at this point.
    if (fromTemplate ? !copyTemplateValues(service, styleId) : baseId.isNull() || !copyStyleValues(styleId, baseId))
        return false;

    KOBAR_DimStyleData data;
    data.loadDefaults(service);
    // Template values come with the template's references, so layer and text style are set from
    // the installation and written to the style as well as to the record. A base from the drawing
    // passes on its own record; if that cannot be read, the defaults stay and only the layer is
    // set.
    if (fromTemplate) {
        data.layerId = service.getLayerId(kProgramLayer);
        data.textStyleId = service.getStyleId(kProgramTextStyle);
        data.writeToStyle(styleId);
    } else if (!data.readStyleRecord(baseId)) {
        data.layerId = service.getLayerId(kProgramLayer);
    }
    return data.writeStyleRecord(styleId);
}

void applyDimStyle(AcDbObjectId styleId)
{
    // The name is read in a block of its own so that the style is closed before the command runs
    // and opens it itself.
    CString name;
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
        if (style.openStatus() != Acad::eOk || style->getName(name) != Acad::eOk)
            return;
    }
    const int userEcho = shortSysVar(L"CMDECHO", 1);
    setIntVar(0, L"CMDECHO");
    // The dot calls the built-in command even if it was redefined, the underscores select the
    // English names in any language version, and the hyphen avoids the dialog.
    resbuf* restore = acutBuildList(RTSTR, L"._-dimstyle", RTSTR, L"_r", RTSTR, name.GetString(), 0);
    // Runs to its end before returning, so the list can be freed and the user's echo setting
    // restored straight afterwards.
    acedCmdS(restore);
    acutRelRb(restore);
    setIntVar(userEcho, L"CMDECHO");
}
