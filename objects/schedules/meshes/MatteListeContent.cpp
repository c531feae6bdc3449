#include "MatteListeContent.h"

#include "MatteListeLayout.h"
#include "PieceCounts.h"
#include "QZTRMatte.h"

#include "db/AcDbObjectPointer.h"

namespace {

struct Sheet {
    int number;
    int pieces;
    CString typeText;
    int length;
    int width;
    double weightPerArea;
};

void addRow(MatteListeContent& content, const Sheet& sheet)
{
    if (content.groups.empty() || content.groups.back().typeText != sheet.typeText)
        content.groups.push_back({sheet.typeText, sheet.weightPerArea, {}, 0.0, 0.0});
    MatteListeGroup& group = content.groups.back();
    MatteListeRow row{sheet.number, sheet.pieces, sheet.typeText, sheet.length, sheet.width, 0.0, 0.0};
    row.area = row.pieces * (row.length / 1000.0) * (row.width / 1000.0);
    row.weight = row.area * group.weightPerArea;
    group.rows.push_back(row);
}

void closeRows(MatteListeContent& content)
{
    content.totalWeight = 0.0;
    for (MatteListeGroup& group : content.groups) {
        for (const MatteListeRow& row : group.rows) {
            group.area += row.area;
            group.weight += row.weight;
        }
        content.totalWeight += group.weight;
    }
}

} // namespace

int MatteListeContent::rowCount() const
{
    int count = 0;
    for (const MatteListeGroup& group : groups)
        count += static_cast<int>(group.rows.size());
    return count;
}

double MatteListeContent::height() const
{
    if (groups.empty())
        return MatteListeLayout::kTitleHeight;
    return MatteListeLayout::kHeaderBottom + MatteListeLayout::kRowHeight * (rowCount() + groups.size()) +
           MatteListeLayout::kTotalHeight;
}

MatteListeContent collectMatteListe(const AcDbObjectIdArray& meshes)
{
    MatteListeContent content;
    bool pending = false;
    Sheet row{};
    for (const AcDbObjectId& meshId : meshes) {
        AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead);
        if (mesh.openStatus() != Acad::eOk)
            continue;
        const int number = static_cast<int>(mesh->number());
        if (pending && number == row.number) {
            row.pieces = addPieces(row.pieces, heldPieces(mesh->pieces()));
            continue;
        }
        if (pending)
            addRow(content, row);
        row = {number, heldPieces(mesh->pieces()), mesh->typeText(), mesh->getLength(), mesh->getWidth(),
               mesh->weight()};
        pending = true;
    }
    if (pending)
        addRow(content, row);
    closeRows(content);
    return content;
}
