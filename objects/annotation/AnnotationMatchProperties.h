#pragma once
// What the host's MATCHPROP copies between formwork annotations of one class: the layer, linetype
// and linetype scale of any entity, and for each class its own colours, text and symbol. Nothing is
// copied between two different classes.
#include "ed/commands/AcDbMatchProperties.h"

// Colour: the entity's colour; text: style and height; dimension: the symbol block.
class KOBAR_MatchProp_Cpoint : public AcDbMatchProperties {
public:
    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override;
};

class KOBAR_MatchProp_Hpoint : public AcDbMatchProperties {
public:
    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override;
};

// Colour: the mark's and the text's colours; text: style and height; dimension: the symbol's type
// and height and the level's number format.
class KOBAR_MatchProp_Hkote : public AcDbMatchProperties {
public:
    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override;
};

// Colour: the text's and the lines' colours; text: style and height.
class KOBAR_MatchProp_Ltext : public AcDbMatchProperties {
public:
    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override;
};

// Adds one of each to its class, as the module's host installations.
void installAnnotationMatchProperties();
