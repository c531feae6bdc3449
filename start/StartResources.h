#pragma once
// The start program's resources: its two dialogs with their control ids and German fall-back
// texts, and the splash bitmaps.
#include "win/WinTypes.h"

// The profile dialog.
constexpr UINT kProfileList = 1014;
constexpr UINT kProfileGroup = 1015;
constexpr UINT kHideProfilesCheck = 1016;

// The splash screen.
constexpr UINT kSplashPicture = 1001;
constexpr UINT kSplashHostText = 1002;
constexpr UINT kSplashNoticeText = 1003;
constexpr UINT kSplashVersionText = 1004;
constexpr UINT kSplashBitmap = 138;
constexpr UINT kSplashBitmapEnglish = 157;

void registerStartResources();
