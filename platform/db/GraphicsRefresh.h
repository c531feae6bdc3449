#pragma once
class AcDbEntity;

// An entity that shows what other objects hold (a list of the drawing's bars, whether a drawing
// space is the active one) is drawn anew after they may have changed. Its graphics are recorded
// modified only where they differ from the ones the drawing keeps of it, so that a refresh that
// draws the same leaves the drawing unchanged. The entity is open for write; true where its
// graphics changed.
bool refreshGraphics(AcDbEntity* entity);
// Whether the drawing keeps graphics of the entity as it draws now: none for an entity of the
// host's own classes, nor since it or what it read changed (it is drawn when they are next
// needed), nor graphics of the file it was read from that no capture of this session confirmed.
bool keepsGraphicsOf(const AcDbEntity* entity);
