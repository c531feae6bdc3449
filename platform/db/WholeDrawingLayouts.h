#pragma once
// The layouts of a whole drawing written to a new one (WBLOCK *). The new drawing gives up the
// layouts it was made with, so that every layout of the source comes in as the source has it: the
// clone of the layout dictionary's entries brings each layout with its page set-up, and through
// it its block with the paper-space objects and viewports, under the block's own name.
class AcDbDatabase;
class AcDbIdMapping;

// Erases the drawing's layouts and their paper-space blocks; until the clones take their place,
// the drawing has no paper space.
void giveUpLayouts(AcDbDatabase* db);
// Once the source's layouts are cloned: the model space names the clone of the source's model
// layout, and the clone of the source's paper space is the drawing's paper space.
void adoptClonedLayouts(AcDbDatabase* source, AcDbDatabase* output, const AcDbIdMapping& idMap);
