#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "gi/RecordedPrimitive.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class AcDbDatabase;

// A regeneration of one block of a drawing into primitives: each entity that is visible and on a
// layer that is neither off nor frozen draws itself with its traits (what it leaves by layer
// stays by layer), under the given transform.
std::vector<RecordedPrimitive> recordBlockPrimitives(AcDbDatabase* database, AcDbObjectId blockId,
                                                     const AcGeMatrix3d& transform = AcGeMatrix3d::kIdentity);

// A layout of the drawing as an SVG picture: model space for a null or empty name or "Model",
// else the named paper layout, with model space seen through each of its viewports that is on
// (clipped to the viewport, or to its clip polyline) under its paper entities. By-layer colours
// and lineweights come from the layers. eKeyNotFound for a layout the drawing does not have.
Acad::ErrorStatus renderLayoutToSvg(AcDbDatabase* database, const ACHAR* layoutName, std::ostream& out);
// The same picture as a file, written as a save writes a drawing: whole or not at all. A write that
// failed describes its problem.
Acad::ErrorStatus writeLayoutSvgFile(AcDbDatabase* database, const ACHAR* layoutName, const std::filesystem::path& file,
                                     std::wstring& problem);
