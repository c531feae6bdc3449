#pragma once
class AcDbEntity;

// An entity that shows what other objects hold (a list of the drawing's bars, whether a drawing
// space is the active one) is drawn anew after they may have changed. Its graphics are recorded
// modified only where they differ from the ones the drawing keeps of it, so that a refresh that
// draws the same leaves the drawing unchanged. The entity is open for write; true where its
// graphics changed.
bool refreshGraphics(AcDbEntity* entity);
