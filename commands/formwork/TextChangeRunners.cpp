/*
 * Runs the text dialog for three kinds of drawing object and for a plain string. changedText shows
 * the dialog, and editObjectText wraps it with reading from and writing to an object, using the
 * getter and setter passed as member pointers. The public functions for objects only choose the
 * class, the dialog mode and that pair.
 */
#include "TextChangeRunners.h"

#include "FormworkModuleState.h"
#include "KOBAR_TextChangeDlg.h"

#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRHpoint.h"

#include "db/AcDbObjectPointer.h"

#include <optional>

namespace {

// The edited text, or nothing on Cancel.
std::optional<CString> changedText(KOBAR_ArxService& service, KOBAR_TextChangeDlg::Mode mode, const CString& text)
{
    // Declared before the dialog, so it exists when the dialog is constructed and is destroyed
    // after it.
    FormworkDialogResources resources;
    KOBAR_TextChangeDlg dialog(service, mode, nullptr);
    dialog.text = text;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.text;
}

// Reads the object's text, shows it and writes the edited one back; an object that does not open
// for write after OK keeps its text.
template <typename T>
void editObjectText(KOBAR_ArxService& service, AcDbObjectId id, KOBAR_TextChangeDlg::Mode mode,
                    CString (T::*read)() const, Acad::ErrorStatus (T::*write)(const CString&))
{
    CString text;
    {
        // The scope closes the object before the dialog appears, so it is not held open while the
        // user types.
        AcDbObjectPointer<T> object(id, AcDb::kForRead);
        if (object.openStatus() != Acad::eOk)
            return;
        text = ((*object).*read)();
    }
    const std::optional<CString> changed = changedText(service, mode, text);
    // Only Cancel gives no value; a text the user has emptied is still a value and is written.
    if (!changed)
        return;
    AcDbObjectPointer<T> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk)
        ((*object).*write)(*changed);
}

} // namespace

void editCoordPointName(KOBAR_ArxService& service, AcDbObjectId pointId)
{
    editObjectText(service, pointId, KOBAR_TextChangeDlg::kPointName, &QZTRCoordPoint::coordName,
                   &QZTRCoordPoint::setCoordName);
}

void editCoordListText(KOBAR_ArxService& service, AcDbObjectId listId)
{
    editObjectText(service, listId, KOBAR_TextChangeDlg::kListText, &QZTRCoordPointList::userText,
                   &QZTRCoordPointList::setUserText);
}

void editHpointText(KOBAR_ArxService& service, AcDbObjectId pointId)
{
    editObjectText(service, pointId, KOBAR_TextChangeDlg::kHpointText, &QZTRHpoint::textOver, &QZTRHpoint::setTextOver);
}

// True means OK, even when the text is unchanged; on Cancel the caller's string is left alone.
bool editTextInDialog(KOBAR_ArxService& service, CString& text)
{
    const std::optional<CString> changed = changedText(service, KOBAR_TextChangeDlg::kListText, text);
    if (changed)
        text = *changed;
    return changed.has_value();
}
