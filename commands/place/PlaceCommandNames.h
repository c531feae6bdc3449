#pragma once
// The global names of the module's commands that other parts of the module send.

inline constexpr const wchar_t* kEditCutMultiCommand = L"EDITCUTMULTI";
inline constexpr const wchar_t* kEditCutSingleCommand = L"EDITCUTSINGLE";
inline constexpr const wchar_t* kEditBarSingleCommand = L"EDITBARSINGLE";
inline constexpr const wchar_t* kEditBorderCommand = L"EDITBORDER";
inline constexpr const wchar_t* kEditRasterCommand = L"EDITRASTER";
