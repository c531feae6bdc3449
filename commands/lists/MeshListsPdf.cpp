/*
 * Reads the drawing's meshes into positions and draws them as lists into one PDF.
 * collectMeshPositions gathers the positions, and writeMeshListsPdf hands them to the list
 * writers, which share one pen and one running page count. The quantity list is drawn every time;
 * the other lists come from a single cutting plan, so they agree with each other. The page frames
 * follow last, because they need the final page count.
 */
#include "MeshListsPdf.h"

#include "CuttingListPdf.h"
#include "ExportFileName.h"
#include "ListModuleState.h"
#include "ListPdfPen.h"
#include "MeshListPages.h"
#include "PdfPageFrame.h"

#include "PieceCounts.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "pdf/PdfDocument.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const wchar_t* kMeshListWord = L"Mattenliste";

// The four sizes are divided by ten here, and the stock sizes also lose any fraction: 6005 becomes
// 600. The lists and the cutting plan work with these smaller numbers.
MeshPosition positionOf(const QZTRMatte& mesh)
{
    return {static_cast<int>(mesh.number()),
            heldPieces(mesh.pieces()),
            mesh.typeText(),
            mesh.weight(),
            mesh.getLength() / 10,
            mesh.getWidth() / 10,
            static_cast<int>(mesh.maxLength() / 10),
            static_cast<int>(mesh.maxWidth() / 10)};
}

// One differing side is enough: a position of 500 x 215 from a stock sheet of 600 x 215 counts as
// cut.
bool isCut(const MeshPosition& position)
{
    return position.length != position.stockLength || position.width != position.stockWidth;
}

void writeQuantityList(const ListPdfPen& pen, const std::vector<MeshPosition>& positions, int& pageCount)
{
    MeshListPages pages(pen, MeshListPages::Kind::Quantity, pageCount);
    for (size_t p = 0; p < positions.size(); ++p) {
        const MeshPosition& position = positions[p];
        pages.row({position.number, position.pieces, position.typeName, position.length, position.width,
                   position.weight});
        // A sum row closes each run of equal type names, so the order of the positions matters:
        // types A, A, B, A give sums after the second, third and fourth row. The test for the last
        // position comes first and keeps p + 1 inside the vector.
        if (p + 1 == positions.size() || positions[p + 1].typeName != position.typeName)
            pages.sumRow(position.typeName, position.weight);
    }
    pages.totalRow();
}

void writeStockOrderList(const ListPdfPen& pen, const MeshTypeList& types, int& pageCount)
{
    MeshListPages pages(pen, MeshListPages::Kind::StockOrder, pageCount);
    for (int t = 0; t < types.count(); ++t) {
        const MeshTypeEntry& type = *types.typeAt(t);
        // Stock sheets belong to no single position, so their rows carry 0 as the number.
        for (const SheetCount& sheet : type.stockSheets())
            pages.row({0, sheet.count, type.name(), sheet.length, sheet.width, type.weight()});
    }
    pages.totalRow();
}

void writeRestMeshList(const ListPdfPen& pen, const MeshTypeList& types, int& pageCount)
{
    MeshListPages pages(pen, MeshListPages::Kind::RestMeshes, pageCount);
    for (int t = 0; t < types.count(); ++t) {
        const MeshTypeEntry& type = *types.typeAt(t);
        // Kept in a local, since both the rows and the decision about the sum row need it; a type
        // without rests adds nothing to the list.
        const std::vector<SheetCount> rests = type.restMeshes();
        for (const SheetCount& rest : rests)
            pages.row({0, rest.count, type.name(), rest.length, rest.width, type.weight()});
        if (!rests.empty())
            pages.sumRow(type.name(), type.weight());
    }
    pages.totalRow();
}

bool hasRestMeshes(const MeshTypeList& types)
{
    for (int t = 0; t < types.count(); ++t)
        if (!types.typeAt(t)->restMeshes().empty())
            return true;
    return false;
}

} // namespace

std::optional<std::vector<MeshPosition>> collectMeshPositions(KOBAR_ArxService& service)
{
    // The ids are copied out so that the container is closed again before the first mesh is
    // opened.
    AcDbObjectIdArray meshes;
    {
        AcDbObjectPointer<QZTRMatteContainer> container(service.getMatteContainerId(), AcDb::kForRead);
        if (container.openStatus() != Acad::eOk)
            return std::nullopt;
        meshes = container->getMatteArray();
    }
    std::vector<MeshPosition> positions;
    for (const AcDbObjectId& meshId : meshes) {
        AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead);
        if (mesh.openStatus() != Acad::eOk)
            continue;
        // Only the entry added last is compared, so the sheets of a position are joined when they
        // follow each other: numbers 3, 3, 4 give two positions, while 3, 4, 3 give three. A mesh
        // skipped above does not interrupt such a run.
        if (!positions.empty() && positions.back().number == static_cast<int>(mesh->number()))
            positions.back().pieces = addPieces(positions.back().pieces, heldPieces(mesh->pieces()));
        else
            positions.push_back(positionOf(*mesh));
    }
    return positions;
}

bool exportMeshListsPdf(KOBAR_ArxService& service)
{
    const std::optional<CString> path = exportFilePath(service, kMeshListWord, 0, 0, L".pdf");
    // Without a path nothing is started and the answer is false.
    return path && writeMeshListsPdf(service, *path);
}

bool writeMeshListsPdf(KOBAR_ArxService& service, const CString& path)
{
    // The messages name the file, the failure's too.
    lastExportPath() = path;
    std::unique_ptr<PdfDocument> document = newPdfDocument();
    if (document == nullptr)
        return false;
    document->setDocumentEntry(PdfDocument::kEntryCreator, toCodePage1250(service.getMessageTitle()));
    document->setDocumentEntry(PdfDocument::kEntryTitle, toCodePage1250(L"Mattenliste Kobar"));
    document->setViewerFlags(PdfDocument::kViewerShowsDocumentTitle, 0);
    // Zero means the file was started. From here on, an early return leaves without
    // finishDocument, and the unique_ptr releases the document.
    if (document->startDocumentFile(path.str()) != 0)
        return false;
    document->setPictureResolution(1200);
    const std::optional<std::vector<MeshPosition>> positions = collectMeshPositions(service);
    if (!positions)
        return false;

    const ListPdfPen pen(*document, service);
    int pageCount = 0;
    writeQuantityList(pen, *positions, pageCount);
    const bool quantitiesOnly = service.getIntData(L"exportMeshes") != 0;
    // A nonzero exportMeshes setting ends the export after the quantity list. An empty drawing
    // does too, as any_of finds nothing in an empty vector.
    if (!quantitiesOnly && std::any_of(positions->begin(), positions->end(), isCut)) {
        const MeshCuttingPlan plan = planMeshCutting(*positions);
        writeStockOrderList(pen, plan.types, pageCount);
        writeCuttingList(pen, *positions, plan, pageCount);
        // Without any rest mesh there is no list of them.
        if (hasRestMeshes(plan.types))
            writeRestMeshList(pen, plan.types, pageCount);
    }
    drawPageFrames(service, *document, pageCount);
    return document->finishDocument();
}
