// The free marker symbols as the engineer places them: one symbol of the command's type at the
// picked point, at the drawing's scale and unit, kept in the drawing file; Escape places nothing.
#include "DescrSessionTest.h"

namespace {

class FreeMarkerEndToEndTest : public DescrSessionTest {};

TEST_F(FreeMarkerEndToEndTest, EachCommandPlacesItsSymbol)
{
    startDescr();
    ASSERT_TRUE(run(L"_MARKLINERI\n100,100\n_MARKLINELE\n200,100\n_MARKCIRCLE\n300,100\n"))
        << session->error() << text();
    const auto check = [&] {
        const std::vector<std::wstring> markers = handles("QZTRMarkFrei");
        ASSERT_EQ(markers.size(), 3u);
        for (size_t type = 0; type < markers.size(); ++type) {
            const std::string record = fields(markers[type]);
            EXPECT_NE(record.find("Point3d " + std::to_string(100 * (type + 1)) + " 100 0"), std::string::npos)
                << record;
            EXPECT_NE(record.find("UInt8 " + std::to_string(type)), std::string::npos) << record;
            // The marker layer's record names it.
            const std::string layer = pointedHandle(objects("QZTRMarkFrei")[type].values.at(3));
            EXPECT_NE(fields(std::wstring(layer.begin(), layer.end())).find("String \"KOBAR_Markierung_Quer\""),
                      std::string::npos)
                << layer;
        }
    };
    check();
    ASSERT_TRUE(saveAndReopen("symbols")) << session->error();
    check();
}

TEST_F(FreeMarkerEndToEndTest, EscapeOrAnEmptyAnswerPlacesNothing)
{
    startDescr();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MARKCIRCLE\n\n*CANCEL*\n_MARKLINERI\n*CANCEL*\n_MARKLINELE\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(handles("QZTRMarkFrei").size(), 0u);
    EXPECT_EQ(dump(), before);
}

} // namespace
