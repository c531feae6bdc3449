/*
 * Builds the module's right-click menus in code and registers them under the module's handle,
 * where LoadMenuW in the ObjectContextMenu constructor finds them by number. A template is a tree:
 * the menu number, one top-level popup, then its entries as text, id and children. An entry with
 * children has id 0 and opens a nested popup; one with null text and id 0 separates groups.
 * Registration must come before the first menu object is built, since a menu that is not found
 * leaves that object's popup null. Unregistering works on the same handle and needs no list of the
 * menus.
 */
#include "ObjectsModuleResources.h"

#include "mfc/Resources.h"
#include "win/ModuleFileName.h"

// The function's own address serves as a probe: it lies in this module's image, so the lookup
// yields the module's handle and not that of the host program. The function therefore has to stay
// compiled into the module that registers and loads the menus; moved into another library, it
// would find that library instead.
HINSTANCE objectsModuleInstance()
{
    return moduleHandleContaining(reinterpret_cast<const void*>(&objectsModuleInstance));
}

// Each menu is one popup named after its class; the texts are the fall-back wording of the menus.
void registerObjectsModuleResources()
{
    // One handle for all fifteen templates. LoadMenuW and unregisterResources are given the result
    // of the same function, so the three agree on where the menus live.
    const HINSTANCE module = objectsModuleInstance();
    // The outer text is only a label for the popup. ObjectContextMenu picks the popup by position
    // with GetSubMenu(menu_, 0), so a second top-level popup in a template would never be reached.
    registerMenuTemplate(module, {kMenuAusSchnitt,
                                  {{L"QZTRAusSchnitt", 0, {{L"Seite wechseln", kItemSectionSide, {}}}}}});
    // The empty entries are separators and take up positions: Betondeckung is at 0, the separator
    // at 1 and "Randeisen eingerückt" at 2. Captions and commands are assigned by id, so moving or
    // inserting such lines does not disturb them.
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
    // The four captions are the same as in the kMenuAusRand menu but have ids of their own, 32910
    // to 32913 against 32921 to 32924. An item list written for one menu therefore does not fit
    // the other.
    registerMenuTemplate(module, {kMenuAusRaster,
                                  {{L"QZTRAusRaster",
                                    0,
                                    {{L"Randeisen eingerückt", kItemGridBarsIndented, {}},
                                     {L"Randeisen normal", kItemGridBarsNormal, {}},
                                     {},
                                     {L"Delta spiegeln", kItemGridMirrorVariant, {}},
                                     {L"Delta wechseln", kItemGridChangeVariant, {}}}}}});
    registerMenuTemplate(module, {kMenuAusLinie, {{L"QZTRAusLinie", 0, {{L"Versatz", kItemLineOffset, {}}}}}});
    // The degree sign here and the umlauts in other captions come out right only if the compiler
    // reads this file in the encoding it is saved in.
    registerMenuTemplate(module, {kMenuBezHeraus, {{L"QZTRBezHeraus", 0, {{L"Textwinkel 0°", kItemTextAngleZero, {}}}}}});
    // The entries for 1 to 5 strokes have ids in step with their number, 32722 to 32726, so "Am
    // Ende 3 Striche" is 32724. Caption and constant have to be changed together, because the id
    // is what onCommand sees.
    registerMenuTemplate(module, {kMenuMarkKamm,
                                  {{L"QZTRMarkKamm",
                                    0,
                                    {{L"Automatisch", kItemCombAutomatic, {}},
                                     {L"Alle Striche", kItemCombAll, {}},
                                     {L"Am Ende 1 Strich", kItemCombEnds1, {}},
                                     {L"Am Ende 2 Striche", kItemCombEnds2, {}},
                                     {L"Am Ende 3 Striche", kItemCombEnds3, {}},
                                     {L"Am Ende 4 Striche", kItemCombEnds4, {}},
                                     {L"Am Ende 5 Striche", kItemCombEnds5, {}},
                                     {nullptr, 0, {}},
                                     {L"Strichmarkierung", kItemCombTicks, {}},
                                     {L"Schnittmarkierung", kItemCombSections, {}}}}}});
    // There is no automatic entry here, so the ids sit one place nearer to the start of their
    // block than in the kMenuMarkKamm menu: "Am Ende 1 Strich" is the first id plus 1 here and the
    // first id plus 2 there. An offset taken from one menu does not carry over to the other.
    registerMenuTemplate(module, {kMenuMarkSpinne,
                                  {{L"QZTRMarkSpinne",
                                    0,
                                    {{L"Alle Striche", kItemSpiderAll, {}},
                                     {L"Am Ende 1 Strich", kItemSpiderEnds1, {}},
                                     {L"Am Ende 2 Striche", kItemSpiderEnds2, {}},
                                     {L"Am Ende 3 Striche", kItemSpiderEnds3, {}},
                                     {L"Am Ende 4 Striche", kItemSpiderEnds4, {}},
                                     {L"Am Ende 5 Striche", kItemSpiderEnds5, {}},
                                     {L"Jeder 2. Strich", kItemSpiderEvery2, {}},
                                     {L"Jeder 3. Strich", kItemSpiderEvery3, {}}}}}});

    // The only menu here with nested popups. They stand at positions 0 to 3: Textrichtung,
    // Abstand, Bemerkung and Multiplikator. Having id 0, they can be retitled only by position,
    // through ContextMenuTitle, so a change of order at this level has to be followed in the
    // menu's title list. Position 2 means Bemerkung now; with a new entry put at the front it
    // would mean Abstand.
    registerMenuTemplate(module, {kMenuBezVerlegt,
                                  {{L"QZTRBezVerlegt",
                                    0,
                                    {{L"Textrichtung",
                                      0,
                                      {{L"Ausgangsposition", kItemDescrPosition, {}},
                                       {L"Seite wechseln", kItemDescrChange, {}},
                                       {nullptr, 0, {}},
                                       {L"Ausgerichtet", kItemDescrAligned, {}},
                                       {L"Normal", kItemDescrNormal, {}},
                                       {L"Horizontal", kItemDescrHorizontal, {}},
                                       {L"Vertikal", kItemDescrVertical, {}},
                                       {nullptr, 0, {}},
                                       {L"Winkel Eingabe", kItemDescrAngleInput, {}},
                                       {L"Winkel 90°", kItemDescrAngle90, {}},
                                       {L"Winkel 60°", kItemDescrAngle60, {}},
                                       {L"Winkel 30°", kItemDescrAngle30, {}},
                                       {L"Winkel 0°", kItemDescrAngle0, {}},
                                       {L"Winkel -30°", kItemDescrAngleMinus30, {}},
                                       {L"Winkel -60°", kItemDescrAngleMinus60, {}},
                                       {L"Winkel -90°", kItemDescrAngleMinus90, {}}}},
                                     {L"Abstand", 0, {{L"Ein", kItemDescrGridOn, {}}, {L"Aus", kItemDescrGridOff, {}}}},
                                     {L"Bemerkung",
                                      0,
                                      {{L"Oben", kItemDescrMemoAbove, {}},
                                       {L"Mitte", kItemDescrMemoMiddle, {}},
                                       {L"Unten", kItemDescrMemoBelow, {}}}},
                                     {L"Multiplikator",
                                      0,
                                      {{L"x 0", kItemDescrMulti0, {}},
                                       {L"x 1", kItemDescrMulti1, {}},
                                       {L"x Eingabe", kItemDescrMultiInput, {}}}}}}}});
    registerMenuTemplate(module, {kMenuPosVerlegt,
                                  {{L"QZTRPosVerlegt",
                                    0,
                                    {{L"ohne Biegeradien", kItemWithoutBendingRadii, {}},
                                     {L"mit Biegeradien", kItemWithBendingRadii, {}}}}}});
    registerMenuTemplate(module, {kMenuPosLaenge,
                                  {{L"QZTRPosLaenge", 0, {{L"Text auf Ursprung", kItemTextToOrigin, {}}}}}});
    registerMenuTemplate(module, {kMenuHkote,
                                  {{L"QZTRHkote",
                                    0,
                                    {{L"Type Höhenkote", kItemHkoteType, {}},
                                     {nullptr, 0, {}},
                                     {L"Oben Links", kItemHkoteUpperLeft, {}},
                                     {L"Oben Rechts", kItemHkoteUpperRight, {}},
                                     {L"Unten Links", kItemHkoteLowerLeft, {}},
                                     {L"Unten Rechts", kItemHkoteLowerRight, {}},
                                     {nullptr, 0, {}},
                                     {L"Zeige Höhenpunkte", kItemHkoteShowPoints, {}},
                                     {nullptr, 0, {}},
                                     {L"Textposition zurücksetzen", kItemHkoteTextOrigin, {}}}}}});
    // The four corner captions also occur in the kMenuHkote and kMenuHpoint menus, each time with
    // separate ids: "Unten Links" is 32963 here, 32933 for kMenuHkote and 32952 for kMenuHpoint.
    registerMenuTemplate(module, {kMenuCoordPoint,
                                  {{L"QZTRCoordPoint",
                                    0,
                                    {{L"Punktname ändern", kItemCoordPointText, {}},
                                     {nullptr, 0, {}},
                                     {L"Oben Links", kItemCoordUpperLeft, {}},
                                     {L"Oben Rechts", kItemCoordUpperRight, {}},
                                     {L"Unten Links", kItemCoordLowerLeft, {}},
                                     {L"Unten Rechts", kItemCoordLowerRight, {}}}}}});
    registerMenuTemplate(module, {kMenuHpoint,
                                  {{L"QZTRHpoint",
                                    0,
                                    {{L"Oben Links", kItemHpointUpperLeft, {}},
                                     {L"Oben Rechts", kItemHpointUpperRight, {}},
                                     {L"Unten Links", kItemHpointLowerLeft, {}},
                                     {L"Unten Rechts", kItemHpointLowerRight, {}},
                                     {nullptr, 0, {}},
                                     {L"Zeige Höhenkote", kItemHpointShowMark, {}},
                                     {L"Höhenkote zuweisen", kItemHpointSetMark, {}}}}}});
    registerMenuTemplate(module, {kMenuLtext,
                                  {{L"QZTRLtext",
                                    0,
                                    {{L"Links ausgerichtet", kItemLtextLeft, {}},
                                     {L"Rechts ausgerichtet", kItemLtextRight, {}},
                                     {nullptr, 0, {}},
                                     {L"Keine Linie zwischen Text", kItemLtextLineShort, {}},
                                     {L"Linie zwischen Textzeilen", kItemLtextLineBetween, {}},
                                     {L"Linie über/unter Text", kItemLtextLineOutside, {}},
                                     {nullptr, 0, {}},
                                     {L"Textaufbau nach oben", kItemLtextRowsUp, {}},
                                     {L"Textaufbau nach unten", kItemLtextRowsDown, {}}}}}});
    registerMenuTemplate(module, {kMenuStabListe,
                                  {{L"QZTRStabListe", 0, {{L"Bereich ändern", kItemSteelBarRange, {}}}}}});
}

// A menu object built after this call finds no template and keeps a null popup until the resources
// are registered again.
void unregisterObjectsModuleResources()
{
    unregisterResources(objectsModuleInstance());
}
