#pragma once
// The host's tools that work on a drawing file without a session: its dump and its picture.
#include <filesystem>
#include <iosfwd>
#include <string>

// Prints the drawing's dump (every object with its filed values) to out; 0, or 1 with the reason
// on err when the file cannot be read.
int dumpDrawing(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
// Draws a layout of the drawing (model space without a name) into an SVG file.
int renderDrawing(const std::filesystem::path& file, const std::filesystem::path& svg, const std::wstring& layout,
                  std::ostream& err);
