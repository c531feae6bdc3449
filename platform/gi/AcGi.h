#pragma once
// Enumerations of the graphics interface that drawables receive and pass.

// Why the host asks a drawable to draw itself. Entities draw their proxy outline when the drawing
// is saved with proxy graphics (6).
enum AcGiRegenType {
    eAcGiRegenTypeInvalid = 0,
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiShadedDisplay = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6,
};

// Whether closed primitives (polygons, circles, sectors) are filled.
enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

// What closes a circular arc: nothing, the two radii (a pie slice), or the chord.
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };
