#pragma once
// What the mesh dialog offers and what the user chose: the catalogue's norms, the mesh groups of
// the chosen norm, the types of the chosen group with their weights and the sheet sizes of the
// chosen type, each list with its selected entry. Made and freed by the command that shows the
// dialog.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

struct MeshChoice {
    // The meshes being edited; empty for a new mesh.
    AcDbObjectIdArray meshIds;
    AcArray<CString> norms;
    AcArray<CString> groupNames;
    AcArray<int> groupIds;
    AcArray<CString> typeNames;
    // kg/m².
    AcArray<double> typeWeights;
    // Sheet sizes of the chosen type in cm.
    AcArray<int> widths;
    AcArray<int> lengths;
    int normIndex = 0;
    int groupIndex = 0;
    int typeIndex = 0;
    int widthIndex = 0;
    int lengthIndex = 0;
    int pieces = 1;
    // Every list holds an entry to choose: only then can a mesh be made of the choice.
    bool complete = false;

    // The selected entries; empty or 0 while a list is empty.
    CString norm() const;
    CString group() const;
    int groupId() const;
    CString type() const;
    double weight() const;
    int width() const;
    int length() const;
};

// Fills the lists from the catalogue and selects the one mesh's names, size and pieces, or else
// the last choice stored in the settings; an entry the catalogue no longer has selects the first.
void fillMeshChoice(KOBAR_ArxService& service, MeshChoice& choice);
// After the user chose another norm, group or type: the lists below it are loaded again and their
// first entries selected.
void chooseNorm(KOBAR_ArxService& service, MeshChoice& choice, int normIndex);
void chooseGroup(KOBAR_ArxService& service, MeshChoice& choice, int groupIndex);
void chooseType(KOBAR_ArxService& service, MeshChoice& choice, int typeIndex);
// The choice becomes the settings' last choice (in memory; the dialog saves them).
void storeMeshChoice(KOBAR_ArxService& service, const MeshChoice& choice);
// What the catalogue lacks for an incomplete choice, as the command-line note that names it.
CString missingCatalogueNote(KOBAR_ArxService& service, const MeshChoice& choice);
