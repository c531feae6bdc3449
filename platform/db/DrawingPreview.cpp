/*
 * Reads the whole drawing into a temporary database to learn whether it has a preview, then makes
 * a bitmap from the preview size and a label with the file's name. Nothing of the drawing outlives
 * the call.
 */
#include "db/DrawingPreview.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockNames.h"
#include "mfc/PictureBitmaps.h"

#include <memory>
#include <string_view>

namespace {

// Whether the model space holds at least one entity; a table or record that cannot be opened
// counts as empty, which leaves the caller without a preview.
bool hasModelSpaceEntities(AcDbDatabase& drawing)
{
    AcDbObjectPointer<AcDbBlockTable> table(drawing.blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return false;
    AcDbObjectId modelSpaceId;
    if (table->getAt(ACDB_MODEL_SPACE, modelSpaceId) != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(modelSpaceId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (modelSpace.openStatus() != Acad::eOk || modelSpace->newIterator(iterator) != Acad::eOk)
        return false;
    // The iterator now belongs to this function and is freed on return.
    const std::unique_ptr<AcDbBlockTableRecordIterator> entities(iterator);
    return !entities->done();
}

std::wstring fileNameOf(std::wstring_view path)
{
    const size_t split = path.find_last_of(L"\\/");
    return std::wstring(split == std::wstring_view::npos ? path : path.substr(split + 1));
}

} // namespace

HBITMAP acdbGetPreviewBitmapFromDwg(const wchar_t* path)
{
    if (!path)
        return nullptr;
    // Built without default contents, since the read supplies them, and without a document.
    AcDbDatabase drawing(false, true);
    if (drawing.readDwgFile(path) != Acad::eOk || !hasModelSpaceEntities(drawing))
        return nullptr;
    return createPictureBitmap(kDrawingPreviewWidth, kDrawingPreviewHeight, L"preview of " + fileNameOf(path));
}
