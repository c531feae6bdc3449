/*
 * Gives the command handlers one common signature, which lets each serve as the template argument
 * of withFormworkService. The wrapper checks the service pointer and passes a reference, so a
 * handler need not test for a missing service. The command table joins these functions to the
 * names the user types, and those names often differ from the function names.
 */
#pragma once
// The handlers of the formwork module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void coordPointOrientCommand(KOBAR_ArxService& service);
void coordPointTextCommand(KOBAR_ArxService& service);
void coordListTextCommand(KOBAR_ArxService& service);
void coordPointSetCommand(KOBAR_ArxService& service);
void coordPointListCommand(KOBAR_ArxService& service);
void coordPointInsertCommand(KOBAR_ArxService& service);
void slopeLinesCommand(KOBAR_ArxService& service);
void dimSetCommand(KOBAR_ArxService& service);
// The table wraps this handler in writingAFile as well, around the service check.
void coordExportCommand(KOBAR_ArxService& service);
void flaecheRegionCommand(KOBAR_ArxService& service);
void makePolylineCommand(KOBAR_ArxService& service);
void seperateCommand(KOBAR_ArxService& service);
void crossProfileCommand(KOBAR_ArxService& service);

void heightMarkInsertCommand(KOBAR_ArxService& service);
void heightMarkOrientCommand(KOBAR_ArxService& service);
void heightMarkOriginCommand(KOBAR_ArxService& service);
void heightMarkSetCommand(KOBAR_ArxService& service);
void heightMarkTypeCommand(KOBAR_ArxService& service);
void heightPointTextCommand(KOBAR_ArxService& service);
void heightPointInsertCommand(KOBAR_ArxService& service);
void heightPointOrientCommand(KOBAR_ArxService& service);
// Runs as SETHPOINTHKOTE.
void linkHeightPointsCommand(KOBAR_ArxService& service);
void showHeightMarkCommand(KOBAR_ArxService& service);
void showHeightPointsCommand(KOBAR_ArxService& service);
// The next three run as LTEXTMODUS, LTEXTORIENT and LTEXTVERTICAL.
void leaderTextModeCommand(KOBAR_ArxService& service);
void leaderTextSideCommand(KOBAR_ArxService& service);
void leaderTextDirectionCommand(KOBAR_ArxService& service);
void numberedTextCommand(KOBAR_ArxService& service);
// Runs as LEADTEXT, while the edit handler below runs as LTEXTEDIT.
void leaderTextInsertCommand(KOBAR_ArxService& service);
void leaderTextEditCommand(KOBAR_ArxService& service);
// Runs as ITEXT.
void inscriptionCommand(KOBAR_ArxService& service);
void blockMarkCommand(KOBAR_ArxService& service);
void blockMarkEditCommand(KOBAR_ArxService& service);
void coverEditCommand(KOBAR_ArxService& service);
void blockManagerCommand(KOBAR_ArxService& service);
void blockChangeCommand(KOBAR_ArxService& service);
void steelProfileCommand(KOBAR_ArxService& service);
