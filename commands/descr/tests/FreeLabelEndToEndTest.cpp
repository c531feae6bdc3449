// Free labels as the engineer places them with DESCRPLACED: the bar mark chosen in the number
// dialog, the label dragged to its place, kept with its shape in the drawing file.
#include "DescrSessionTest.h"

namespace {

class FreeLabelEndToEndTest : public DescrSessionTest {
protected:
    // The drawing's stored value of a setting: the row after its name in the settings object.
    std::string setting(const std::string& key) const
    {
        const std::vector<std::wstring> data = handles("QZTRKobarDwgData");
        if (data.empty())
            return "";
        const std::string values = fields(data[0]);
        const std::string name = "String \"" + key + "\"\n";
        const size_t at = values.find(name);
        if (at == std::string::npos)
            return "";
        const size_t from = at + name.size();
        return values.substr(from, values.find('\n', from) - from);
    }
};

TEST_F(FreeLabelEndToEndTest, TheChosenBarMarkIsLabelledAndRemembered)
{
    startDescr();
    ASSERT_TRUE(addPosition(0) && addPosition(2000)) << session->error() << text();
    ASSERT_TRUE(run(L"_DESCRPLACED\n_Free\ndialog 111\nchoose 238 2\nok\n3000,3000\n")) << session->error() << text();

    const auto check = [&] {
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        const std::vector<std::wstring> shapes = handles("QZTRPosHeraus");
        ASSERT_EQ(labels.size(), 1u);
        ASSERT_EQ(shapes.size(), 2u);
        const std::string label = fields(labels[0]);
        EXPECT_NE(label.find("HardPointerId " + std::string(shapes[1].begin(), shapes[1].end())), std::string::npos)
            << label;
        EXPECT_EQ(label.find("HardPointerId " + std::string(shapes[0].begin(), shapes[0].end())), std::string::npos)
            << label;
        EXPECT_EQ(setting("lastFreeNumber"), "String \"2\"");
    };
    check();
    ASSERT_TRUE(saveAndReopen("free")) << session->error();
    check();
}

TEST_F(FreeLabelEndToEndTest, AMissOrAnEmptyAnswerAsksAgainAndRunningOutOfInputEnds)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    const std::string before = dump();
    run(L"_DESCRPLACED\n\npick 9000,9000\n");
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    // Asked first, after the empty answer, after the miss, and once more when the input has run out.
    EXPECT_EQ(count(L"Markierung oder Bezeichnung wählen"), 4) << text();
    EXPECT_EQ(dump(), before);
}

TEST_F(FreeLabelEndToEndTest, CancelledPlacementsLeaveTheDrawingAsItWas)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_DESCRPLACED\n_Free\ndialog 111\nok\n3000,3000\n")) << session->error() << text();
    const std::wstring source = handles("QZTRBezVerlegt").at(0);
    const std::string before = dump();
    // Cancel in the number dialog; Escape in the jig of a free and of a linked label, where an
    // empty answer asks again.
    ASSERT_TRUE(run(L"_DESCRPLACED\n_Free\ndialog 111\ncancel\n_DESCRPLACED\n_Free\ndialog 111\nok\n\n*CANCEL*\n"
                    L"_DESCRPLACED\n_Linked\nhandle " + source + L"\ndialog 111\nok\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Position der Bezeichnung zeigen"), 4) << text();
    EXPECT_EQ(dump(), before);
}

} // namespace
