/*
 * Cuts the pieces of all positions one after another, from a free remnant of their type where one
 * fits, else from a new stock sheet. planMeshCutting() numbers the pieces and finds or adds their
 * type; the type's cutSheet() marks the remnant used or counts the stock sheet, then appends what
 * is left. The order decides the result, since a piece can use only remnants of earlier ones. The
 * lists of stock and rest sheets are derived from that state afterwards.
 */
#include "MeshCuttingPlan.h"

#include <algorithm>

namespace {

// Longest first, then widest.
bool isLargerSheet(const SheetCount& a, const SheetCount& b)
{
    return a.length != b.length ? a.length > b.length : a.width > b.width;
}

long long areaOf(const SheetCount& sheet)
{
    // Widened before multiplying, so the product is not formed in int.
    return static_cast<long long>(sheet.length) * sheet.width;
}

} // namespace

// Sheet numbers must be above 0, as 0 marks a free remnant, and must rise from call to call, as
// remnantOf() does a binary search by them.
SheetCut MeshTypeEntry::cutSheet(int sheet, int length, int width, int stockLength, int stockWidth)
{
    SheetCut cut{nullptr, stockLength, stockWidth, length, width};
    if (MeshRemnant* remnant = bestFreeRemnant(length, width)) {
        remnant->userSheet = sheet;
        cut.remnant = remnant;
        cut.sourceLength = remnant->length;
        cut.sourceWidth = remnant->width;
    } else {
        const auto same = std::find_if(stock_.begin(), stock_.end(), [&](const SheetCount& stock) {
            return stock.length == stockLength && stock.width == stockWidth;
        });
        if (same != stock_.end())
            ++same->count;
        else
            stock_.push_back({stockLength, stockWidth, 1});
    }
    // A 300 x 200 piece from a 600 x 230 sheet leaves a length strip of 300 x 230 and a side strip
    // of 300 x 30; an exact fit in one direction leaves nothing there. The sizes come from cut, as
    // the source may itself be a remnant.
    if (cut.sourceLength - length > 0)
        remnants_.push_back(std::make_unique<MeshRemnant>(
            MeshRemnant{MeshRemnant::Kind::Length, sheet, 0, cut.sourceLength - length, cut.sourceWidth}));
    if (cut.sourceWidth - width > 0)
        remnants_.push_back(std::make_unique<MeshRemnant>(
            MeshRemnant{MeshRemnant::Kind::Width, sheet, 0, length, cut.sourceWidth - width}));
    return cut;
}

const MeshRemnant* MeshTypeEntry::findRemnant(int length, int width) const
{
    return bestFreeRemnant(length, width);
}

MeshRemnant* MeshTypeEntry::bestFreeRemnant(int length, int width) const
{
    MeshRemnant* best = nullptr;
    // Walking back from the newest and replacing only on a strictly smaller width makes the newest
    // win among equal widths.
    for (auto remnant = remnants_.rbegin(); remnant != remnants_.rend(); ++remnant) {
        MeshRemnant& candidate = **remnant;
        if (candidate.userSheet == 0 && candidate.length >= length && candidate.width >= width &&
            (best == nullptr || candidate.width < best->width))
            best = &candidate;
    }
    return best;
}

const MeshRemnant* MeshTypeEntry::remnantOf(int sourceSheet, MeshRemnant::Kind kind) const
{
    // A sheet's remnants were left together, after those of every earlier sheet.
    const auto found = std::lower_bound(
        remnants_.begin(), remnants_.end(), sourceSheet,
        [](const std::unique_ptr<MeshRemnant>& remnant, int sheet) { return remnant->sourceSheet < sheet; });
    for (auto remnant = found; remnant != remnants_.end() && (*remnant)->sourceSheet == sourceSheet; ++remnant)
        if ((*remnant)->kind == kind)
            return remnant->get();
    return nullptr;
}

std::vector<SheetCount> MeshTypeEntry::stockSheets() const
{
    std::vector<SheetCount> sheets = stock_;
    std::sort(sheets.begin(), sheets.end(), isLargerSheet);
    return sheets;
}

std::vector<SheetCount> MeshTypeEntry::restMeshes() const
{
    std::vector<SheetCount> rests;
    for (const std::unique_ptr<MeshRemnant>& remnant : remnants_)
        if (remnant->userSheet == 0)
            rests.push_back({remnant->length, remnant->width, 1});
    // Sorting brings equal sizes side by side, so comparing with the last merged entry is enough.
    std::sort(rests.begin(), rests.end(), isLargerSheet);
    std::vector<SheetCount> merged;
    for (const SheetCount& rest : rests) {
        if (!merged.empty() && merged.back().length == rest.length && merged.back().width == rest.width)
            ++merged.back().count;
        else
            merged.push_back(rest);
    }
    // Compares the area of one sheet, not times its count. The sort is stable, so equal areas stay
    // longest first: 400 x 150 comes before 300 x 200, both 60000 cm².
    std::stable_sort(merged.begin(), merged.end(),
                     [](const SheetCount& a, const SheetCount& b) { return areaOf(a) > areaOf(b); });
    return merged;
}

MeshTypeEntry* MeshTypeList::findType(const CString& name) const
{
    for (const std::unique_ptr<MeshTypeEntry>& type : types_)
        if (type->name() == name)
            return type.get();
    return nullptr;
}

MeshTypeEntry& MeshTypeList::addType(const CString& name, double weight)
{
    types_.push_back(std::make_unique<MeshTypeEntry>(name, weight));
    return *types_.back();
}

MeshTypeEntry* MeshTypeList::typeAt(int index) const
{
    return index >= 0 && index < count() ? types_[static_cast<size_t>(index)].get() : nullptr;
}

MeshCuttingPlan planMeshCutting(std::span<const MeshPosition> positions)
{
    MeshCuttingPlan plan;
    int sheet = 0;
    for (size_t p = 0; p < positions.size(); ++p) {
        const MeshPosition& position = positions[p];
        // The first position of a type sets its weight; later ones with that name leave it as it
        // is.
        MeshTypeEntry* type = plan.types.findType(position.typeName);
        if (type == nullptr)
            type = &plan.types.addType(position.typeName, position.weight);
        for (int piece = 0; piece < position.pieces; ++piece) {
            ++sheet;
            const SheetCut cut =
                type->cutSheet(sheet, position.length, position.width, position.stockLength, position.stockWidth);
            // The type pointer survives the growth of the type list and the return of the plan,
            // since each entry is allocated on its own.
            plan.sheets.push_back({sheet, p, type, cut});
        }
    }
    return plan;
}
