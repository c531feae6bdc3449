#pragma once
// The double-click editors of meshes (KOBAR_DblClickMesh, sending RFMESHEDIT) and of mesh markers
// (KOBAR_DblClickMeshMark, sending MESHMARKEDIT). Removed at unload: a double-click must never
// call into a module that is gone.

void addMeshDoubleClickEditors();
void removeMeshDoubleClickEditors();
