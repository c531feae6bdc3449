// The marker commands as the engineer uses them: a marker with its label for a placed bar or a
// distribution, linked both ways and kept in the drawing file; the snap angle back afterwards;
// Escape leaving the drawing as it was.
#include "DescrSessionTest.h"

#include "db/resbuf.h"
#include "ed/acedSysVar.h"

namespace {

// Each test plays typed command scripts into the session and then reads the drawing back, as
// object handles by class, as one object's record text or as a dump of the whole drawing. A dump
// taken before a cancelled step serves as the baseline it must match afterwards. Kept results are
// checked again after saveAndReopen(), so they have to come from the drawing file and not only
// from the session's memory.
class MarkerCommandsEndToEndTest : public DescrSessionTest {
protected:
    static double snapAngle()
    {
        // SNAPANG is a real-valued system variable, so its value arrives in resval.rreal; the
        // braces start the buffer at zero.
        resbuf value{};
        acedGetVar(L"SNAPANG", &value);
        return value.resval.rreal;
    }
};

TEST_F(MarkerCommandsEndToEndTest, DashOnAPlacedBarGetsOneMarkerAndOneLabel)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    const std::string before = dump();
    const double snap = snapAngle();
    // The pick chooses the bar and Escape answers the prompt for the label's point, so the command
    // is broken off halfway, with the bar already chosen.
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(snapAngle(), snap);

    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    EXPECT_EQ(snapAngle(), snap);
    // Handles are fetched anew on every call, so the same checks serve before and after reopening.
    // A failed ASSERT leaves only this lambda, which keeps the [0] accesses below from reading an
    // empty list.
    const auto check = [&] {
        const std::vector<std::wstring> dashes = handles("QZTRMarkStrich");
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        ASSERT_EQ(dashes.size(), 1u) << text();
        ASSERT_EQ(labels.size(), 1u);
        const std::string dash = fields(dashes[0]);
        const std::string label = fields(labels[0]);
        // Handles are hexadecimal digits, so copying them character by character into a narrow
        // string loses nothing.
        EXPECT_NE(dash.find(std::string(labels[0].begin(), labels[0].end())), std::string::npos) << dash;
        EXPECT_NE(label.find("HardPointerId " + std::string(dashes[0].begin(), dashes[0].end())), std::string::npos)
            << label;
        // The bar's record names the dash as well, so the chain runs from bar to dash to label.
        const std::string bar = fields(handles("QZTRPosVerlegt").at(0));
        EXPECT_NE(bar.find(std::string(dashes[0].begin(), dashes[0].end())), std::string::npos) << bar;
    };
    check();
    // A second dash on the same bar is refused.
    ASSERT_TRUE(run(L"_MARKDASH\nhandle " + handles("QZTRPosVerlegt").at(0) + L"\n")) << session->error() << text();
    EXPECT_EQ(count(L"hat schon eine Markierung"), 1) << text();
    ASSERT_TRUE(saveAndReopen("dash")) << session->error();
    // Still one dash and one label: the refused second command added nothing.
    check();
}

TEST_F(MarkerCommandsEndToEndTest, CombOnASectionThenItsModeAndType)
{
    startDescr();
    const std::wstring section = made(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    ASSERT_FALSE(section.empty()) << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MARKCOMB\nhandle " + section + L"\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(dump(), before);

    // The keyword is given at the prompt for the point, which is then asked again; the type shows
    // up as Int16 2 in the comb's record.
    ASSERT_TRUE(run(L"_MARKCOMB\nhandle " + section + L"\n_Type2\n600,500\n")) << session->error() << text();
    const std::vector<std::wstring> combs = handles("QZTRMarkKamm");
    ASSERT_EQ(combs.size(), 1u) << text();
    ASSERT_EQ(handles("QZTRBezVerlegt").size(), 1u);
    EXPECT_NE(fields(combs[0]).find("Int16 2"), std::string::npos) << fields(combs[0]);
    // Both commands take their value first and then the combs; the empty line ends each selection.
    ASSERT_TRUE(run(L"_MODECOMB\n1\nhandles " + combs[0] + L"\n\n_TYPECOMB\n-1\nhandles " + combs[0] + L"\n\n"))
        << session->error() << text();
    const std::string changed = dump();
    ASSERT_TRUE(saveAndReopen("comb")) << session->error();
    EXPECT_EQ(dump(), changed);
}

TEST_F(MarkerCommandsEndToEndTest, ADashLabelsCountsAreTheBarsAndCancelKeepsThem)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    const std::wstring bar = handles("QZTRPosVerlegt").at(0);
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 7\nset 217 7\nok\n"))
        << session->error() << text();
    // The placed bar keeps the counts its label states: pieces and total 7.
    EXPECT_NE(fields(bar).find("UInt32 7\nUInt32 7\n"), std::string::npos) << fields(bar);
    const std::string counted = dump();
    // The 9s differ from the stored 7s, so a cancelled dialog that still wrote its counts would
    // change the dump.
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 9\nset 217 9\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(dump(), counted);
    ASSERT_TRUE(saveAndReopen("counted")) << session->error();
    // Handles are stored with the drawing, so the one fetched before saving still finds the bar.
    EXPECT_NE(fields(bar).find("UInt32 7\nUInt32 7\n"), std::string::npos) << fields(bar);
}

// With the setting on, the label dialog opens as soon as the label is placed: OK keeps what was
// typed there, Cancel takes the whole placement back.
TEST_F(MarkerCommandsEndToEndTest, TheLabelDialogOpensAfterPlacingWhenTheSettingAsks)
{
    // UPDATE changes only an existing row, so the settings table must already hold
    // showDescrDialog.
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Dwg_Labels SET dataValue = '1' WHERE dataName = 'showDescrDialog'");
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\ndialog 110\ncancel\n")) << session->error() << text();
    EXPECT_EQ(dump(), before);

    // The same bar can be marked again only because Cancel removed its first dash; a bar that
    // still had one would be refused.
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\ndialog 110\nset 218 7\nset 217 7\nok\n"))
        << session->error() << text();
    ASSERT_EQ(handles("QZTRBezVerlegt").size(), 1u) << text();
    const std::wstring bar = handles("QZTRPosVerlegt").at(0);
    EXPECT_NE(fields(bar).find("UInt32 7\nUInt32 7\n"), std::string::npos) << fields(bar);
}

} // namespace
