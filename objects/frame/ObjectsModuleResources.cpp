#include "ObjectsModuleResources.h"

#include "mfc/Resources.h"
#include "win/ModuleFileName.h"

HINSTANCE objectsModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&objectsModuleInstance));
}

// Each menu is one popup named after its class; the texts are the fall-back wording of the menus.
void registerObjectsModuleResources()
{
    const HINSTANCE module = objectsModuleInstance();
    registerMenuTemplate(module, {kMenuAusSchnitt,
                                  {{L"QZTRAusSchnitt", 0, {{L"Seite wechseln", kItemSectionSide, {}}}}}});
    registerMenuTemplate(module, {kMenuAusRand,
                                  {{L"QZTRAusRand",
                                    0,
                                    {{L"Betondeckung", kItemEdgeCover, {}},
                                     {},
                                     {L"Randeisen eingerückt", kItemEdgeBarsIndented, {}},
                                     {L"Randeisen normal", kItemEdgeBarsNormal, {}},
                                     {},
                                     {L"Delta spiegeln", kItemEdgeMirrorVariant, {}},
                                     {L"Delta wechseln", kItemEdgeChangeVariant, {}}}}}});
    registerMenuTemplate(module, {kMenuAusRaster,
                                  {{L"QZTRAusRaster",
                                    0,
                                    {{L"Randeisen eingerückt", kItemGridBarsIndented, {}},
                                     {L"Randeisen normal", kItemGridBarsNormal, {}},
                                     {},
                                     {L"Delta spiegeln", kItemGridMirrorVariant, {}},
                                     {L"Delta wechseln", kItemGridChangeVariant, {}}}}}});
    registerMenuTemplate(module, {kMenuAusLinie, {{L"QZTRAusLinie", 0, {{L"Versatz", kItemLineOffset, {}}}}}});
    registerMenuTemplate(module, {kMenuBezHeraus, {{L"QZTRBezHeraus", 0, {{L"Textwinkel 0°", kItemTextAngleZero, {}}}}}});
    registerMenuTemplate(module, {kMenuPosVerlegt,
                                  {{L"QZTRPosVerlegt",
                                    0,
                                    {{L"ohne Biegeradien", kItemWithoutBendingRadii, {}},
                                     {L"mit Biegeradien", kItemWithBendingRadii, {}}}}}});
    registerMenuTemplate(module, {kMenuPosLaenge,
                                  {{L"QZTRPosLaenge", 0, {{L"Text auf Ursprung", kItemTextToOrigin, {}}}}}});
    registerMenuTemplate(module, {kMenuStabListe,
                                  {{L"QZTRStabListe", 0, {{L"Bereich ändern", kItemSteelBarRange, {}}}}}});
}

void unregisterObjectsModuleResources()
{
    unregisterResources(objectsModuleInstance());
}
