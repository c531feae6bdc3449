#pragma once
// A drawing's name from its file name: one trailing drawing extension (kDrawingFileExtension, in
// any letter case) taken off, nothing else: "PLAN.KDW" is "PLAN", "a.kdw.x.kdw" is "a.kdw.x".
#include <string>
#include <string_view>

std::wstring withoutDrawingExtension(std::wstring_view fileName);

// The drawing's name from its full path, in either spelling of folder separators.
std::wstring drawingNameOfPath(std::wstring_view path);

// A name of another CAD program's drawing format (DWG, DXF, in any letter case). The installation
// keeps drawings of our own under such names (its symbols), but a user's save does not make one.
bool isForeignDrawingFileName(std::wstring_view fileName);
