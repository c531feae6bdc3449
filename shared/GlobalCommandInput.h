#pragma once
// What menus and double-click editors type on the command line: a command's global name and
// global keywords, each with a leading "_", so that they run in every language whatever the
// translation database calls them.
#include "mfc/CString.h"

#include <initializer_list>

// "_NAME " or, with keywords, "_NAME _Keyword ... ".
CString globalCommandInput(const wchar_t* globalName, std::initializer_list<const wchar_t*> globalKeywords = {});

// The global keywords of SHOWBENDING, which the placed bar's menu sends: radii off, on. Neither
// may begin with the other, or an answer would match the first.
inline constexpr const wchar_t* kKeywordWithoutBending = L"Off";
inline constexpr const wchar_t* kKeywordWithBending = L"On";

// The global keywords of BORDEROFFSET and RASTERIZEOFFSET, which the edge and grid distributions'
// menus send: the edge bars indented by half a spacing, or normal.
inline constexpr const wchar_t* kKeywordBarsIndented = L"Indented";
inline constexpr const wchar_t* kKeywordBarsNormal = L"Normal";

// The global keywords of the label corners that HNOTORIENT, HPOINTORIENT and COORDPOINTORIENT take
// and the formwork annotations' menus send, in the order the prompts offer them.
inline constexpr const wchar_t* kKeywordUpperLeft = L"UpperLeft";
inline constexpr const wchar_t* kKeywordUpperRight = L"UpperRight";
inline constexpr const wchar_t* kKeywordLowerLeft = L"LowerLeft";
inline constexpr const wchar_t* kKeywordLowerRight = L"LowerRight";

// The global keywords of the leader-text commands that the leader text's menu sends: the side of
// the text (LTEXTORIENT), the line mode (LTEXTMODUS) and the build direction (LTEXTVERTICAL).
inline constexpr const wchar_t* kKeywordTextLeft = L"Left";
inline constexpr const wchar_t* kKeywordTextRight = L"Right";
inline constexpr const wchar_t* kKeywordLineShort = L"Short";
inline constexpr const wchar_t* kKeywordLineBetween = L"Between";
inline constexpr const wchar_t* kKeywordLineOutside = L"Outside";
inline constexpr const wchar_t* kKeywordRowsUp = L"Up";
inline constexpr const wchar_t* kKeywordRowsDown = L"Down";
