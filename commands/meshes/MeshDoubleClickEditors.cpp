/*
 * Ties double clicks on meshes and mesh markers to their edit commands: each callback returns the
 * command's name, and the shared editors object keeps the registrations until they are removed.
 */
#include "MeshDoubleClickEditors.h"

#include "MeshCommandNames.h"

#include "KOBAR_DblClickEdit.h"
#include "QZTRMatte.h"
#include "QZTRMatteMark.h"

namespace {

DoubleClickEditors editors;

const wchar_t* editMesh(AcDbEntity*)
{
    return kMeshEditCommand;
}

const wchar_t* editMeshMark(AcDbEntity*)
{
    return kMeshMarkEditCommand;
}

} // namespace

void addMeshDoubleClickEditors()
{
    editors.add(QZTRMatte::desc(), editMesh);
    editors.add(QZTRMatteMark::desc(), editMeshMark);
}

void removeMeshDoubleClickEditors()
{
    editors.removeAll();
}
