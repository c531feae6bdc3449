#pragma once
// The drawing settings of the inscription command: the last text with its rows, and how they look.
inline constexpr const wchar_t* kItextLastText = L"itextLastText";
inline constexpr const wchar_t* kItextAlign = L"itextAlign";
inline constexpr const wchar_t* kItextHeight = L"itextHeight";
inline constexpr const wchar_t* kItextLineHeight = L"itextLineHeight";
inline constexpr const wchar_t* kItextLineFactor = L"itextLineFactor";
inline constexpr const wchar_t* kItextStyle = L"itextStyle";
inline constexpr const wchar_t* kItextLayer = L"itextLayer";
inline constexpr const wchar_t* kItextColor = L"itextColor";

// The program layer and text style of inscriptions where the settings name none that exists.
inline constexpr int kItextProgramLayer = 39;
inline constexpr int kItextProgramStyle = 14;

// Heights and factors keep this many decimals in the settings.
inline constexpr int kItextStoredDecimals = 4;
