/*
 * Writes the bending records of a number range of positions to one file. The range comes from the
 * bar list and decides both the file name and the positions. A callback then makes the records
 * position by position and hands them on in pieces, while writeFileAtomically runs it and puts the
 * file in place when it succeeds. Numbers of shapes without geometry are gathered on the way and
 * shown after the file is written.
 */
#include "AbsBendingExport.h"

#include "AbsRecords.h"
#include "ExportFileName.h"
#include "ListCommandSteps.h"
#include "ListModuleState.h"
#include "ListTexts.h"

#include "KOBAR_Diameters.h"
#include "KOBAR_SteelBars.h"
#include "QZTRStabListe.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/MessageBox.h"
#include "win/AtomicFile.h"
#include "win/WindowsPath.h"

#include <string>

namespace {

// The records go to the file in pieces of about this many bytes.
constexpr std::size_t kWriteChunk = 1 << 16;

} // namespace

bool writeAbsBendingList(KOBAR_ArxService& service, AcDbObjectId barListId, const KOBAR_AbsData& data)
{
    // Both stay 0 when no list opens, which stands for all positions.
    int first = 0;
    int last = 0;
    {
        AcDbObjectPointer<QZTRStabListe> list(barListId, AcDb::kForRead);
        if (list.openStatus() == Acad::eOk) {
            first = list->startNumber();
            last = list->endNumber();
        }
    }
    const std::optional<CString> path = exportFilePath(service, L"Biegeliste", first, last, L".abs");
    lastExportPath() = path.value_or(CString());
    KOBAR_SteelBars positions;
    if (!path || !positions.collectPositions(first, last))
        return false;
    const KOBAR_Diameters diameters;
    CString withoutGeometry;
    const ContentWriter content = [&](const ByteSink& sink) {
        std::string bytes;
        for (int i = 0, count = positions.count(); i < count; ++i) {
            // getAbsRecords sets the flag but does not clear it, so it starts anew for each
            // position.
            bool noGeometry = false;
            const CString records = getAbsRecords(service, positions.getIdAt(i), data, diameters, noGeometry);
            // Only ASCII reaches a record: a character is its byte.
            for (const wchar_t c : records.str())
                bytes += static_cast<char>(c);
            if (noGeometry)
                withoutGeometry += (withoutGeometry.IsEmpty() ? L"" : L", ") + intToString(positions.getNumberAt(i));
            // Checked after a whole position, so a piece can exceed 65536 bytes but never splits a
            // position's records.
            if (bytes.size() >= kWriteChunk) {
                if (!sink(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size()))
                    return false;
                bytes.clear();
            }
        }
        // Sends the rest below the limit; with no records at all nothing is sent and the write
        // still counts as done.
        return bytes.empty() || sink(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    };
    std::wstring problem;
    if (writeFileAtomically(toLinuxPath(path->str()), content, problem) != Acad::eOk)
        return false;
    if (!withoutGeometry.IsEmpty())
        MessageBoxW(nullptr, listMessageWith(service, kAbsWithoutGeometryMessage, withoutGeometry),
                    service.getMessageTitle(), MB_OK | MB_ICONWARNING);
    return true;
}
