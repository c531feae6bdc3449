#pragma once
// The global names of the commands that the double-click editors send.
inline constexpr const wchar_t* kMeshEditCommand = L"RFMESHEDIT";
inline constexpr const wchar_t* kMeshMarkEditCommand = L"MESHMARKEDIT";
