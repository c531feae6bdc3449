#pragma once
// The drawing settings of the block manager: the last symbol chosen (category, page, slot), its
// scale, and the layer and colour its references get.
inline constexpr const wchar_t* kBlkmanLastCategory = L"blkmanLastCategory";
inline constexpr const wchar_t* kBlkmanLastRegister = L"blkmanLastRegister";
inline constexpr const wchar_t* kBlkmanLastBlock = L"blkmanLastBlock";
inline constexpr const wchar_t* kBlkmanLastScale = L"blkmanLastScale";
inline constexpr const wchar_t* kBlkmanLayerMode = L"blkmanLayerMode";
inline constexpr const wchar_t* kBlkmanLastLayer = L"blkmanLastLayer";
inline constexpr const wchar_t* kBlkmanColorMode = L"blkmanColorMode";
inline constexpr const wchar_t* kBlkmanLastColor = L"blkmanLastColor";
// The colour the colour chooser starts with, shared by the module's dialogs.
inline constexpr const wchar_t* kLastColor = L"lastColor";
