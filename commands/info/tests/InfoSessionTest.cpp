/*
 * Turns short requests such as "a bar of this length as position 8" into command scripts that the
 * session replays, and reads the outcome back. The drawing helpers build one script string each
 * and return what run answers, so startInfo has to come first. The readers take two sources:
 * setting searches the text dump of the drawing, while looked searches the dialog driver's log.
 */
#include "InfoSessionTest.h"

#include "mfc/DialogDriver.h"

#include <map>

void InfoSessionTest::SetUp()
{
    // Nothing is started here, so a test can start fewer modules than are installed and see how
    // the commands behave.
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_CREATE_MODULE, KOBAR_PLACE_MODULE, KOBAR_DESCR_MODULE,
             KOBAR_INFO_MODULE});
}

void InfoSessionTest::startInfo()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI", L"KOBAR_PlaceUI", L"KOBAR_DescrUI",
           L"KOBAR_InfoUI"});
}

namespace {

// The position properties dialog with the number and diameter chosen; without a placed bar where
// the bar was drawn, the position has no use at all.
std::wstring positionDialog(int number, int diameter, bool placedBar = true)
{
    // Dialog 114 opens on top of 110 and takes the number; its ok must come before the steps that
    // go on in 110.
    return L"dialog 110\ndialog 114\nset 300 " + std::to_wstring(number) + L"\nok\nclick 280\nchoose 271 " +
           std::to_wstring(diameter) + (placedBar ? L"" : L"\ncheck 321") + L"\nok\n";
}

} // namespace

bool InfoSessionTest::addBarPosition(int number, int y, int length, int pieces, int diameter)
{
    const std::wstring at = std::to_wstring(y);
    // Millimetres become centimetres: 2510 gives an end at 251 and, by integer division, a pick at
    // 125, still on the line.
    const std::wstring end = std::to_wstring(length / 10);
    const std::wstring middle = std::to_wstring(length / 20);
    std::wstring script = L"LINE\n0," + at + L"\n" + end + L"," + at + L"\n\n_POSMAIN\npick " + middle + L"," + at +
                          L"\n" + positionDialog(number, diameter) + L"-400," + at + L"\n-100," + at + L"\n\n";
    if (pieces > 0) {
        const std::wstring count = std::to_wstring(pieces);
        // The label must be the newest entity when _DESCREDIT runs, because "last" selects it.
        script += L"_MARKDASH\npick " + middle + L"," + at + L"\n" + middle + L"," + std::to_wstring(y - 20) +
                  L"\n_DESCREDIT\nlast\ndialog 110\nset 218 " + count + L"\nset 217 " + count + L"\nok\n";
    }
    return run(script);
}

bool InfoSessionTest::addBentPosition(int number, int y)
{
    const std::wstring at = std::to_wstring(y);
    // With no bar to place, one point fewer follows the dialog than in addBarPosition.
    return run(L"PLINE\n0," + at + L"\n100," + at + L"\n100," + std::to_wstring(y + 50) + L"\n\n_POSMAIN\npick 50," +
               at + L"\n" + positionDialog(number, 12, false) + L"-100," + at + L"\n\n");
}

bool InfoSessionTest::addPlacedBar(int number, int y)
{
    const std::wstring at = std::to_wstring(y);
    // An edge of its own, away from the bars drawn for positions.
    return run(L"LINE\n1000," + at + L"\n1100," + at + L"\n\n_POSBARSINGLE\npick 1050," + at + L"\n1050," +
               std::to_wstring(y + 10) + L"\ndialog 114\nchoose 249 " + std::to_wstring(number) + L"\nok\n");
}

std::string InfoSessionTest::setting(const std::string& key) const
{
    const std::string all = dump();
    // The quotes around the key keep it from matching inside a longer one.
    const size_t at = all.find("String \"" + key + "\"");
    if (at == std::string::npos)
        return "";
    // The value stands on the line after its key and is returned with its type, as in String "7",
    // without the indentation.
    const size_t value = all.find('\n', at) + 1;
    const std::string line = all.substr(value, all.find('\n', value) - value);
    return line.substr(line.find_first_not_of(' '));
}

std::wstring InfoSessionTest::looked(unsigned dialog, unsigned control) const
{
    std::wstring shown;
    for (const DriverLogEntry& entry : DialogDriver::instance().log())
        if (entry.kind == DriverLogEntry::Kind::Control && entry.dialogId == dialog &&
            entry.text.rfind(L"control " + std::to_wstring(control) + L":", 0) == 0)
            shown = entry.text;
    return shown;
}

std::wstring InfoSessionTest::infoMessage(int number)
{
    static const std::map<int, std::wstring> texts = {
        {1, L"Die Zeichnung enthält keine Positionen. (012/001)"},
        {2, L"Die Toleranz darf höchstens 100 mm betragen. (012/002)"},
        {3, L"Bitte mindestens eine Prüfung wählen. (012/003)"},
        {4, L"Die Positionsnummer muss größer als 0 sein. (012/004)"},
        {5, L"Die Positionsnummer darf höchstens 1000 betragen. (012/005)"},
        {6, L"Es gibt keine Position mit dieser Nummer. (012/006)"},
    };
    // A number outside 1 to 6 throws std::out_of_range.
    return texts.at(number);
}

std::string entityColour(const FiledObject& entity)
{
    // The layer and the linetype, then the colour's method and index.
    for (size_t i = 0; i + 3 < entity.values.size(); ++i)
        if (entity.values[i].rfind("HardPointerId", 0) == 0)
            return entity.values[i + 2] + " " + entity.values[i + 3];
    return "";
}
