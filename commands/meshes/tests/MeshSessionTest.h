#pragma once
// A host session with the data, object, mesh and list modules loaded, as the loader starts them,
// and the welded meshes and markers read back from the drawing by the names of their fields.
#include "DrawingSessionTest.h"

#include <string>
#include <vector>

class MeshSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startMeshes();

    // RFMESHNEW with a sheet of the catalogue (the norm and the type as the dialog lists them: Q188A),
    // the pieces and the jig's answers.
    bool newMesh(const std::wstring& norm, const std::wstring& type, int pieces, const std::wstring& jigAnswers);
    // The handles of the drawing's objects of a class, in drawing order.
    std::vector<std::wstring> handles(const std::string& className) const;
    // A field of the mesh, marker or container of that handle by its name ("length", "number",
    // "linePoints"); a layer or style field gives the name of the layer or style.
    std::string field(const std::wstring& handle, const std::string& name) const;
    // The meshes in container order, each as "handle:number".
    std::vector<std::string> containerOrder() const;
};
