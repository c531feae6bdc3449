#pragma once
// The set-up program's resources: the host choice dialog with its control ids and German fall-back
// texts, and its pictures.
#include "win/WinTypes.h"

constexpr UINT kPicture = 65535;
constexpr UINT kHostList = 1001;
constexpr UINT kHostGroup = 1002;
constexpr UINT kLanguageGroup = 1003;
constexpr UINT kLanguageCombo = 1004;
constexpr UINT kPictureBitmap = 131;
constexpr UINT kPictureBitmapEnglish = 147;

void registerSetupResources();
