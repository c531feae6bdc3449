#pragma once
// What the end-to-end tests on a drawing of every kind of Kobar's objects share: the modules a
// script loads, what the demo lacks of Kobar's kinds, and how a script names one of its objects.
#include <string>

inline constexpr const char* kKobarModules =
    ".load KOBAR_DataDB\n.load KOBAR_ObjectsDB\n.load KOBAR_CreateUI\n.load KOBAR_PlaceUI\n.load KOBAR_DescrUI\n"
    ".load KOBAR_ListUI\n.load KOBAR_MeshesUI\n.load KOBAR_FormworkUI\n.load KOBAR_InitUI\n.load KOBAR_ScaleUI\n";

// Drawn below the demo's slab: a drawing space that is active while an inscription and a leader
// text are written in it, a free height point, a block mark and slope lines between two edges.
inline constexpr const char* kMoreKobarKinds =
    "PLINE\n-400,-2000\n1600,-2000\n1600,-1000\n-400,-1000\n\n"
    "_DRAWSPACE\n600,-2000\n-400,-2000\n600,-2000\ndialog 110\nchoose 207 1 : 50\n"
    "click 209\nok\n"
    "_SETDRAWSPACE\n600,-2000\n"
    "_ITEXT\ndialog 115\nset 242 Wand\\nOst\nok\n-300,-1100\n\n"
    "_LEADTEXT\ndialog 123\nset 241 Schalung\nok\n-200,-1300\n_Left\n0,-1200\n"
    "_HPOINTINS\n\n_LowerLeft\n200,-1300\ndialog 119\nset 240 OK-Decke\nok\n"
    "_BLOCKMARK\n400,-1500\n600,-1500\n400,-1300\n\ndialog 143\nset 240 BL05\nok\n"
    "LINE\n800,-1600\n1200,-1600\n\nLINE\n800,-1800\n1200,-1800\n\n"
    "_SLOPELINES\npick 1000,-1600\n\npick 1000,-1800\n\n_Upper\ndialog 121\nok\n";

// The handle of the working drawing's first object of the class (by its name), for a script's
// "handle" pick; empty when it holds none.
std::wstring handleOfFirst(const wchar_t* className);
