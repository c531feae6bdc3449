/*
 * Links five annotation classes to the command that a double click on them sends, and keeps the
 * links in one module-wide object so that unloading can undo them together.
 */
#include "FormworkDoubleClickEditors.h"

#include "KOBAR_DblClickEdit.h"
#include "QZTRBlockMark.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRHpoint.h"
#include "QZTRLtext.h"

namespace {

DoubleClickEditors editors;

// The command is a template argument, so each instance is a plain function without state; the
// entity itself is not needed.
template <const wchar_t* Command> const wchar_t* sendCommand(AcDbEntity*)
{
    return Command;
}

// Named arrays, because a string literal cannot be a template argument.
constexpr wchar_t kCoordPointText[] = L"COORDPOINTTEXT";
constexpr wchar_t kCoordListText[] = L"COORDLISTTEXT";
constexpr wchar_t kHpointText[] = L"HPOINTTEXT";
constexpr wchar_t kLtextEdit[] = L"LTEXTEDIT";
constexpr wchar_t kBlockMarkEdit[] = L"BLOCKMARKEDIT";

} // namespace

void addFormworkDoubleClickEditors()
{
    editors.add(QZTRCoordPoint::desc(), sendCommand<kCoordPointText>);
    editors.add(QZTRCoordPointList::desc(), sendCommand<kCoordListText>);
    editors.add(QZTRHpoint::desc(), sendCommand<kHpointText>);
    editors.add(QZTRLtext::desc(), sendCommand<kLtextEdit>);
    editors.add(QZTRBlockMark::desc(), sendCommand<kBlockMarkEdit>);
}

void removeFormworkDoubleClickEditors()
{
    editors.removeAll();
}
