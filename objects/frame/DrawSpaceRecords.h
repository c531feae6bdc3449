#pragma once
// The records that tie the host's texts and block references to a drawing space: extended data
// "QZTR_Itext" on a text (scale and unit it was sized for, the drawing space's handle) and
// "QZTR_Block" on a block reference (scale mode, block scale, scale, unit, handle). Several
// programs of the system write them; the handle is optional in both, and a record without it
// names no drawing space.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbBlockReference;
class AcDbEntity;
class AcDbText;

inline constexpr const wchar_t* kTextXDataApp = L"QZTR_Itext";
inline constexpr const wchar_t* kBlockXDataApp = L"QZTR_Block";

struct TextXData {
    int scale = 1;
    int unit = 1;
    CString spaceHandle;
    bool hasSpace = false;
};

struct BlockXData {
    // How the block follows a change of the drawing's scale or unit: 1 a symbol drawn at paper
    // size, 2 to 4 drawn in millimetres, centimetres or metres, 0 kept as inserted.
    int scaleMode = 0;
    double blockScale = 1.0;
    int scale = 1;
    int unit = 1;
    CString spaceHandle;
    bool hasSpace = false;
};

// False when the entity has no record or one too short to give its scale and unit.
bool readTextXData(const AcDbEntity* text, TextXData& data);
bool readBlockXData(const AcDbEntity* block, BlockXData& data);

// The drawing space the record names; null without a record, a handle or an object behind it.
AcDbObjectId getTextDrawSpace(const AcDbEntity* text);
AcDbObjectId getBlockDrawSpace(const AcDbEntity* block);

// Replace the record on the entity (open for write) with all its items; the application is
// registered in the working drawing first. True.
bool setTextXData(AcDbEntity* text, int scale, int unit, AcDbObjectId drawSpaceId);
bool setBlockXData(AcDbEntity* block, int scale, int unit, int scaleMode, double blockScale, AcDbObjectId drawSpaceId);
