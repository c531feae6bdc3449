/*
 * Setting names under which the coordinate commands read and store their values through
 * KOBAR_ArxService; the inserting command and the list command share them.
 */
#pragma once
// The drawing settings of the coordinate commands.
inline constexpr const wchar_t* kCoordPointName = L"coordPointName";
// Numbering is on for values above zero; otherwise points get the bare name.
inline constexpr const wchar_t* kCoordPointAuto = L"coordPointAuto";
inline constexpr const wchar_t* kCoordPointNumber = L"coordPointNumber";
inline constexpr const wchar_t* kCoordPointGroup = L"coordPointGroup";
inline constexpr const wchar_t* kCoordListGroup = L"coordPointListGroup";
inline constexpr const wchar_t* kCoordListSystem = L"coordPointListSystem";
inline constexpr const wchar_t* kCoordListMode = L"coordPointListMode";
inline constexpr const wchar_t* kCoordListZColumn = L"coordPointListZcoord";
