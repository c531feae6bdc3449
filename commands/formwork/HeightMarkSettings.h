#pragma once
// The drawing settings of the height-mark commands: the defaults of new marks and points, and the
// last base point with its level.
inline constexpr const wchar_t* kHkoteBaseX = L"hkoteBaseX";
inline constexpr const wchar_t* kHkoteBaseY = L"hkoteBaseY";
inline constexpr const wchar_t* kHkoteBaseHeight = L"hkoteBaseHeight";
inline constexpr const wchar_t* kHkoteLayer = L"hkoteLayer";
inline constexpr const wchar_t* kHkoteStyle = L"hkoteStyle";
inline constexpr const wchar_t* kHkoteType = L"hkoteType";
inline constexpr const wchar_t* kHkoteTextColor = L"hkoteTextColor";
inline constexpr const wchar_t* kHkoteArrowColor = L"hkoteArrowColor";
inline constexpr const wchar_t* kHkoteFillMode = L"hkoteFillMode";
inline constexpr const wchar_t* kHkoteTextHeight = L"hkoteTextHeight";
inline constexpr const wchar_t* kHkoteArrowHeight = L"hkoteArrowHeight";
inline constexpr const wchar_t* kHkoteUnit = L"hkoteUnit";
inline constexpr const wchar_t* kHkoteDrawUnit = L"hkoteDrawUnit";
inline constexpr const wchar_t* kHkoteZeroPrefix = L"hkoteZeroPräfix";
inline constexpr const wchar_t* kHkotePositivePrefix = L"hkotePositivPräfix";
inline constexpr const wchar_t* kHkoteDimDec = L"hkoteDimDec";
inline constexpr const wchar_t* kHkoteDimZin = L"hkoteDimZin";
inline constexpr const wchar_t* kHpointTextHeight = L"hpointTextHeight";

// The program layer and text style of height marks where the settings name none that exists.
inline constexpr int kHkoteProgramLayer = 40;
inline constexpr int kHkoteProgramStyle = 15;
