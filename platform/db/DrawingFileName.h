#pragma once
// A drawing's name and its file: one trailing drawing extension (kDrawingFileExtension, in any
// letter case) stands between them, nothing else: "PLAN.KDW" is "PLAN", "a.kdw.x.kdw" is "a.kdw.x",
// and the drawing "plan.v2" is the file "plan.v2.kdw".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::wstring withoutDrawingExtension(std::wstring_view fileName);

// The drawing's name from its full path, in either spelling of folder separators.
std::wstring drawingNameOfPath(std::wstring_view path);

// A name of another CAD program's drawing format (DWG, DXF, in any letter case). The installation
// keeps drawings of our own under such names (its symbols), but a user's save does not make one.
bool isForeignDrawingFileName(std::wstring_view fileName);

// The file a drawing name typed by the user names, as a CAD host takes it, for every command and
// script line that writes or reads a drawing by name: NAME.kdw, unless the name ends in the drawing
// extension already or in a DWG or DXF one, which stays for the installation's own drawings (and
// is refused where a command writes it): "plan.v2" is "plan.v2.kdw", "Plan.KDW" stays as it is.
std::wstring drawingFileName(std::wstring_view name);

// The drawing file a typed name reads, a relative name taken from the folder (the current one when
// none is given): the file drawingFileName names where it is there, else a file of exactly the name
// typed, as drawings written by older versions of the host may be named; none when neither is.
std::optional<std::filesystem::path> existingDrawingFile(std::wstring_view name,
                                                         const std::filesystem::path& folder = {});

// The file an open of the typed name reads: the existing one, else the one drawingFileName names,
// which the open then says is missing.
std::wstring drawingFileToRead(std::wstring_view name);
