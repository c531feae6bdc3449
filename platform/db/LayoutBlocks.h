#pragma once
// The blocks of layouts under their reserved names. The active paper layout's block is always
// named "*Paper_Space" and the other paper layouts' blocks "*Paper_Space0", "*Paper_Space1", ...;
// making another layout active hands the names over, as a CAD host does.
#include "db/AcDbObjectId.h"
#include "rx/Acad.h"

#include <string>

class AcDbDatabase;
class AcDbLayout;

class LayoutBlocks {
public:
    // Adds a block under a layout block name and a layout of that name, tab and block to the
    // layout dictionary. A paper space block also gets its default viewport.
    static Acad::ErrorStatus addLayout(AcDbDatabase* db, const std::wstring& layoutName, const std::wstring& blockName,
                                       int tabOrder, AcDbObjectId& layoutId, AcDbObjectId& blockId);
    // "*Paper_Space" when no block has it, otherwise the first free numbered name.
    static std::wstring unusedPaperSpaceName(AcDbDatabase* db);
    // The block named "*Paper_Space"; null when there is none.
    static AcDbObjectId activePaperSpace(const AcDbDatabase* db);
    // The block takes the name "*Paper_Space"; the block that had it takes the block's former name.
    static Acad::ErrorStatus makeActivePaperSpace(AcDbDatabase* db, AcDbObjectId blockId);

private:
    // The plot settings of a new layout, which the plot-settings validator does not check.
    static void setSheetDefaults(AcDbLayout* layout);
};
