/*
 * Gives each distribution class a double-click editor whose function returns the name of the
 * matching edit command. The name is a template argument, so the editor functions carry no state,
 * and one shared collection holds them until removal.
 */
#include "PlaceDoubleClickEditors.h"

#include "KOBAR_DblClickEdit.h"
#include "PlaceCommandNames.h"
#include "PlaceCommandTable.h"
#include "QZTRAusLinie.h"
#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittSingle.h"

namespace {

DoubleClickEditors editors;

template <const wchar_t* const& Command> const wchar_t* sends(AcDbEntity*)
{
    return Command;
}

template <const wchar_t* const& Command> void addEditor(AcRxClass* editedClass)
{
    // Without this test a double click could send a command the table lacks.
    if (isPlaceCommand(Command))
        editors.add(editedClass, sends<Command>);
}

} // namespace

void addPlaceDoubleClickEditors()
{
    // The subclasses (straight and arc, free grid) inherit the editor of their base.
    addEditor<kEditCutMultiCommand>(QZTRAusSchnitt::desc());
    addEditor<kEditCutSingleCommand>(QZTRAusSchnittSingle::desc());
    addEditor<kEditBarSingleCommand>(QZTRAusLinie::desc());
    addEditor<kEditBorderCommand>(QZTRAusRand::desc());
    addEditor<kEditRasterCommand>(QZTRAusRaster::desc());
}

void removePlaceDoubleClickEditors()
{
    editors.removeAll();
}
