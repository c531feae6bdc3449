/*
 * Keeps the dependent lists of the mesh catalogue and their selected indexes in step. Norm, group,
 * type and sheet sizes form a chain: each load reads the entry selected one level up, so an index
 * has to be set before the next list is loaded. fillMeshChoice walks the chain with start values
 * from a mesh or the settings, while the choose functions enter it at the changed level and reset
 * what lies below. The accessors turn indexes into values, and storeMeshChoice writes those values
 * back to the settings.
 */
#include "MeshChoice.h"

#include "MeshTexts.h"

#include "QZTRMatte.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <memory>

namespace {

// Catalogue sizes in cm; "" in the catalogue reads as 0, which is no sheet size.
constexpr int kNoSize = 0;

// Kept as the dialog offers them: the settings' choice, or the one edited mesh's.
struct StartValues {
    CString norm;
    CString group;
    CString type;
    int length = 0;
    int width = 0;
    int pieces = 1;
};

// Takes in an index of -1, which a list box reports when nothing is selected, as well as an index
// past the end; both give the fallback value.
template <typename T> T entryAt(const AcArray<T>& list, int index, T none)
{
    return index >= 0 && index < list.length() ? list[index] : none;
}

// The first entry equal to the value; the current index when there is none.
template <typename T> int indexOf(const AcArray<T>& list, const T& value, int current)
{
    const int found = list.find(value);
    return found >= 0 ? found : current;
}

// Takes over the buffer and frees it with delete[], so the caller must not use or free it
// afterwards. A null pointer gives an empty string.
CString ownedText(ACHAR* text)
{
    const std::unique_ptr<ACHAR[]> owned(text);
    return owned != nullptr ? CString(owned.get()) : CString();
}

StartValues meshStartValues(AcDbObjectId meshId)
{
    StartValues start;
    AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead);
    // A mesh that can't be opened yields empty names, zero sizes and one piece, so the lookups
    // that follow keep the current indexes unless a list holds such a value.
    if (mesh.openStatus() != Acad::eOk)
        return start;
    start.norm = ownedText(mesh->norm());
    start.group = ownedText(mesh->group());
    start.type = ownedText(mesh->type());
    // mm to whole cm, as the catalogue lists its sizes.
    start.length = static_cast<int>(mesh->length() / 10.0);
    // The cast drops the fraction: 2150 mm gives 215, and so does 2155 mm.
    start.width = static_cast<int>(mesh->width() / 10.0);
    start.pieces = static_cast<int>(mesh->pieces());
    return start;
}

StartValues settingsStartValues(KOBAR_ArxService& service)
{
    // The values are matched to StartValues by position, so length has to stay before width here
    // and in the struct.
    return {service.getStrData(L"meshNorm"),   service.getStrData(L"meshGroup"), service.getStrData(L"meshType"),
            service.getIntData(L"meshLength"), service.getIntData(L"meshWidth"), service.getIntData(L"meshPieces")};
}

// Dropping the zero entries shifts positions, so widthIndex and lengthIndex count in the filtered
// lists, not in the catalogue's.
AcArray<int> sheetSizes(const AcArray<int>& listed)
{
    AcArray<int> sizes;
    for (int size : listed)
        if (size > kNoSize)
            sizes.append(size);
    return sizes;
}

// Each list is loaded only when the list above it holds the entry it belongs to, and a list below
// an empty one stays empty: nothing is read past a list.
void loadGroups(KOBAR_ArxService& service, MeshChoice& choice)
{
    choice.groupNames.removeAll();
    choice.groupIds.removeAll();
    if (!choice.norms.isEmpty())
        service.getMeshGroups(choice.norm(), choice.groupNames, choice.groupIds);
}

void loadTypes(KOBAR_ArxService& service, MeshChoice& choice)
{
    choice.typeNames.removeAll();
    choice.typeWeights.removeAll();
    // Names and ids are parallel arrays under one index. If their lengths differ, a name could be
    // paired with the wrong id, so no types are loaded.
    if (!choice.groupNames.isEmpty() && choice.groupIds.length() == choice.groupNames.length())
        service.getMeshTypes(choice.groupId(), choice.typeNames, choice.typeWeights);
}

void loadSizes(KOBAR_ArxService& service, MeshChoice& choice)
{
    choice.widths.removeAll();
    choice.lengths.removeAll();
    if (choice.typeNames.isEmpty() || choice.typeWeights.length() != choice.typeNames.length())
        return;
    AcArray<int> widths;
    AcArray<int> lengths;
    service.getMeshSizes(choice.groupId(), choice.type(), widths, lengths);
    choice.widths = sheetSizes(widths);
    choice.lengths = sheetSizes(lengths);
}

// Testing the sizes is enough: they are loaded only when there are types, types only when there
// are groups, and groups only when there are norms.
void noteCompleteness(MeshChoice& choice)
{
    choice.complete = !choice.widths.isEmpty() && !choice.lengths.isEmpty();
}

} // namespace

CString MeshChoice::norm() const
{
    return entryAt(norms, normIndex, CString());
}

CString MeshChoice::group() const
{
    return entryAt(groupNames, groupIndex, CString());
}

int MeshChoice::groupId() const
{
    return entryAt(groupIds, groupIndex, 0);
}

CString MeshChoice::type() const
{
    return entryAt(typeNames, typeIndex, CString());
}

double MeshChoice::weight() const
{
    return entryAt(typeWeights, typeIndex, 0.0);
}

int MeshChoice::width() const
{
    return entryAt(widths, widthIndex, 0);
}

int MeshChoice::length() const
{
    return entryAt(lengths, lengthIndex, 0);
}

void fillMeshChoice(KOBAR_ArxService& service, MeshChoice& choice)
{
    choice.complete = false;
    // Exactly one mesh supplies its own values; with none or several, the stored settings do.
    const StartValues start =
        choice.meshIds.length() == 1 ? meshStartValues(choice.meshIds.first()) : settingsStartValues(service);
    choice.pieces = start.pieces;
    choice.norms = service.getDrawingNorms();
    choice.normIndex = indexOf(choice.norms, start.norm, choice.normIndex);
    loadGroups(service, choice);
    choice.groupIndex = indexOf(choice.groupNames, start.group, choice.groupIndex);
    loadTypes(service, choice);
    choice.typeIndex = indexOf(choice.typeNames, start.type, choice.typeIndex);
    loadSizes(service, choice);
    // Stored and mesh sizes are both in cm here: a 6000 mm mesh looks for 600, which in the list
    // {500, 600} selects index 1.
    choice.lengthIndex = indexOf(choice.lengths, start.length, choice.lengthIndex);
    choice.widthIndex = indexOf(choice.widths, start.width, choice.widthIndex);
    noteCompleteness(choice);
}

// The reset runs down the chain: chooseGroup loads the types of the first group, and chooseType
// then loads the sizes of the first type and sets complete again.
void chooseNorm(KOBAR_ArxService& service, MeshChoice& choice, int normIndex)
{
    choice.normIndex = normIndex;
    choice.groupIndex = 0;
    loadGroups(service, choice);
    chooseGroup(service, choice, 0);
}

void chooseGroup(KOBAR_ArxService& service, MeshChoice& choice, int groupIndex)
{
    choice.groupIndex = groupIndex;
    loadTypes(service, choice);
    chooseType(service, choice, 0);
}

void chooseType(KOBAR_ArxService& service, MeshChoice& choice, int typeIndex)
{
    choice.typeIndex = typeIndex;
    choice.widthIndex = 0;
    choice.lengthIndex = 0;
    loadSizes(service, choice);
    noteCompleteness(choice);
}

// Uses the same keys and units as settingsStartValues. Names and sizes are stored instead of
// indexes, so a choice is still found after the catalogue's order changes.
void storeMeshChoice(KOBAR_ArxService& service, const MeshChoice& choice)
{
    service.setData(L"meshNorm", choice.norm());
    service.setData(L"meshGroup", choice.group());
    service.setData(L"meshType", choice.type());
    service.setData(L"meshLength", choice.length());
    service.setData(L"meshWidth", choice.width());
    service.setData(L"meshPieces", choice.pieces);
}

// For incomplete choices only. The topmost empty list is the cause of the empty ones below it, so
// the tests go from the top down; what remains is a type without sheet sizes.
CString missingCatalogueNote(KOBAR_ArxService& service, const MeshChoice& choice)
{
    if (choice.groupNames.isEmpty())
        return withArgument(service.getCommandText(kMeshTextGroup, kNoMeshGroupsNote), choice.norm());
    if (choice.typeNames.isEmpty())
        return withArgument(service.getCommandText(kMeshTextGroup, kNoMeshTypesNote), choice.group());
    return withArgument(service.getCommandText(kMeshTextGroup, kNoSheetSizesNote), choice.group() + choice.type());
}
