#pragma once
// The property classes of the palette module: each with its class identifier, its property
// identifier (no two alike), its text entry and the kind of its value.
#include "KOBAR_DynamicProperty.h"

extern const PropertyClassInfo Cdrawingscale;
extern const PropertyClassInfo Cdrawingunit;
extern const PropertyClassInfo Citextheight;
extern const PropertyClassInfo Chkotecolor;
extern const PropertyClassInfo Chkoteheight;
extern const PropertyClassInfo Chkotetype;
extern const PropertyClassInfo Chkotealign;
extern const PropertyClassInfo Chkotefill;
extern const PropertyClassInfo Chtextcolor;
extern const PropertyClassInfo Chtextstyle;
extern const PropertyClassInfo Chtextheight;
extern const PropertyClassInfo Chtextover;
extern const PropertyClassInfo Chtextunit;
extern const PropertyClassInfo Chshowunit;
extern const PropertyClassInfo Chdimdec;
extern const PropertyClassInfo Chdimzin;
extern const PropertyClassInfo Chsignzero;
extern const PropertyClassInfo Chsignpositiv;
extern const PropertyClassInfo Chbaseheight;
extern const PropertyClassInfo Cdimleex;
extern const PropertyClassInfo Cdimhmod;
extern const PropertyClassInfo Cdimclra;
extern const PropertyClassInfo Cdimatype;
extern const PropertyClassInfo Cdimasz;
extern const PropertyClassInfo Cdimcunit;
extern const PropertyClassInfo Cdimumod;
extern const PropertyClassInfo Cdimdec;
extern const PropertyClassInfo Cdimzbm;
extern const PropertyClassInfo Cdimsup;
extern const PropertyClassInfo Cdimrnd;
