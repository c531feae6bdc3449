// POSSPECIAL and CHANGESPECIAL as the engineer uses them: a helix of the size dialog's worked
// example, sized again in its dialog, and an angle loop edited by a double-click; Cancel leaves
// the shape as it was, colour included.
#include "CreateSessionTest.h"

namespace {

class SpecialShapeCommandsEndToEndTest : public CreateSessionTest {
protected:
    // A new shape of the chooser's button with the size dialog's steps, dragged to 0,0, its label
    // placed at 500,100.
    std::wstring newShape(const wchar_t* button, const wchar_t* dialog, const wchar_t* steps = L"") const
    {
        return std::wstring(L"_POSSPECIAL\ndialog 118\nclick ") + button + L"\nok\ndialog " + dialog + L"\n" + steps +
               L"ok\n0,0\n500,100\n\n";
    }

    std::wstring shapeHandle() const
    {
        const std::string handle = objects("QZTRDivHeraus").at(0).handle;
        return std::wstring(handle.begin(), handle.end());
    }

    // Number, diameter and item_a to item_e, as filed.
    std::vector<std::string> sizes() const
    {
        const FiledObject shape = objects("QZTRDivHeraus").at(0);
        return {shape.fromEnd(12), shape.fromEnd(10), shape.fromEnd(4), shape.fromEnd(3),
                shape.fromEnd(2),  shape.fromEnd(1),  shape.fromEnd(0)};
    }
};

TEST_F(SpecialShapeCommandsEndToEndTest, AHelixOfTheWorkedExampleIsSizedAgainInItsDialog)
{
    startCreate();
    ASSERT_TRUE(run(newShape(L"280", L"119"))) << session->error() << text();
    ASSERT_EQ(objects("QZTRDivHeraus").size(), 1u) << text();
    // Number 1, diameter 12, D 20, G 5, 6 turns, the factory length 1400 cm, no lap: 504 cm fit.
    const std::vector<std::string> example = {"Int32 1",   "UInt16 12",   "UInt32 200", "UInt32 50",
                                              "UInt32 6", "UInt32 14000", "UInt32 0"};
    EXPECT_EQ(sizes(), example);
    ASSERT_EQ(objects("QZTRBezHeraus").size(), 1u);
    EXPECT_EQ(pointedHandle(objects("QZTRDivHeraus")[0].fromEnd(13)), objects("QZTRBezHeraus")[0].handle);
    EXPECT_EQ(objects("QZTRPosHerausContainer").at(0).fromEnd(0), "SoftPointerId " + objects("QZTRDivHeraus")[0].handle);

    // 30 turns need a lap on bars of 600; then a pitch of 10 and a height of 26 give 3 turns.
    ASSERT_TRUE(run(L"_CHANGESPECIAL\nhandle " + shapeHandle() +
                    L"\ndialog 119\nset 302 30\nchoose 250 600\nset 304 40\nset 301 10\n"
                    L"dialog 117\nset 300 26\nok\nclick 281\nok\n"))
        << session->error() << text();
    const std::vector<std::string> resized = {"Int32 1",  "UInt16 12",  "UInt32 200", "UInt32 100",
                                              "UInt32 3", "UInt32 6000", "UInt32 400"};
    EXPECT_EQ(sizes(), resized);

    ASSERT_TRUE(saveAndReopen("helix")) << session->error();
    EXPECT_EQ(sizes(), resized);
}

TEST_F(SpecialShapeCommandsEndToEndTest, CancelLeavesTheShapeAsItWas)
{
    startCreate();
    ASSERT_TRUE(run(newShape(L"280", L"119"))) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_CHANGESPECIAL\nhandle " + shapeHandle() + L"\ndialog 119\nset 300 30\nset 302 8\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    // Cancel at the chooser, at the size dialog and at the drag create nothing.
    for (const wchar_t* cancel : {L"_POSSPECIAL\ndialog 118\ncancel\n",
                                  L"_POSSPECIAL\ndialog 118\nclick 281\nok\ndialog 120\ncancel\n",
                                  L"_POSSPECIAL\ndialog 118\nclick 281\nok\ndialog 120\nok\n*CANCEL*\n"}) {
        ASSERT_TRUE(run(cancel)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
    }
}

// A size after which the shape would be a bar longer than any built, a kilometre and more, is
// refused as it is typed: the dialog says why, and the shape keeps its sizes.
TEST_F(SpecialShapeCommandsEndToEndTest, SizesOfABarLongerThanAnyBuiltAreRefused)
{
    startCreate();
    ASSERT_TRUE(run(newShape(L"280", L"119"))) << session->error() << text();
    ASSERT_TRUE(run(newShape(L"283", L"122"))) << session->error() << text();
    ASSERT_EQ(objects("QZTRDivHeraus").size(), 2u) << text();
    struct Case {
        const char* name;
        size_t shape;
        const wchar_t* steps;
    };
    const Case cases[] = {
        {"a helix of 2000 turns", 0, L"dialog 119\nset 302 2000\n"},
        {"a helix 4000 km wide", 0, L"dialog 119\nset 300 400000000\n"},
        {"a helix of the largest pitch", 0, L"dialog 119\nset 301 2147483647\n"},
        {"an angle loop 3000 km long", 1, L"dialog 122\nset 302 300000000\n"},
    };
    int refusals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FiledObject before = objects("QZTRDivHeraus").at(c.shape);
        const std::wstring handle(before.handle.begin(), before.handle.end());
        ASSERT_TRUE(run(L"_CHANGESPECIAL\nhandle " + handle + L"\n" + c.steps + L"ok\n")) << session->error() << text();
        const FiledObject after = objects("QZTRDivHeraus").at(c.shape);
        for (int field = 0; field <= 4; ++field)
            EXPECT_EQ(after.fromEnd(field), before.fromEnd(field)) << field;
        EXPECT_EQ(count(L"A bar would be longer than 1000 m after this edit and stays as it was."), ++refusals)
            << text();
    }
}

// In a new drawing too, where the shape's layers and linetypes are made for its drag: Escape at
// every prompt leaves the drawing as it was.
TEST_F(SpecialShapeCommandsEndToEndTest, EscapeAtEveryPromptOfANewShapeLeavesANewDrawingAsItWas)
{
    const std::wstring sized = L"_POSSPECIAL\ndialog 118\nclick 281\nok\ndialog 120\nok\n";
    for (const std::wstring& way :
         {std::wstring(L"_POSSPECIAL\ndialog 118\ncancel\n"),
          std::wstring(L"_POSSPECIAL\ndialog 118\nclick 281\nok\ndialog 120\ncancel\n"), sized + L"*CANCEL*\n",
          sized + L"0,0\n*CANCEL*\n", sized + L"0,0\n500,100\n*CANCEL*\n"}) {
        SCOPED_TRACE(std::string(way.begin(), way.end()));
        startCreate();
        const std::string before = dump();
        ASSERT_TRUE(run(way)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
}

TEST_F(SpecialShapeCommandsEndToEndTest, ADoubleClickedAngleLoopOpensItsSizes)
{
    startCreate();
    ASSERT_TRUE(run(newShape(L"283", L"122", L"check 320\n"))) << session->error() << text();
    // Number 1, H 30, B 20, L 40, with its loop.
    const std::vector<std::string> loop = {"Int32 1",    "UInt16 12", "UInt32 300", "UInt32 200",
                                           "UInt32 400", "UInt32 1",  "UInt32 0"};
    EXPECT_EQ(sizes(), loop);
    ASSERT_TRUE(run(L"dblclick handle " + shapeHandle() + L"\ndialog 122\nset 300 50\nuncheck 320\nok\n"))
        << session->error() << text();
    const std::vector<std::string> edited = {"Int32 1",    "UInt16 12", "UInt32 500", "UInt32 200",
                                             "UInt32 400", "UInt32 0",  "UInt32 0"};
    EXPECT_EQ(sizes(), edited);

    // The label stands for its shape: double-clicked, and picked after the chooser's "Ändern".
    const std::string label = objects("QZTRBezHeraus").at(0).handle;
    const std::wstring labelHandle(label.begin(), label.end());
    ASSERT_TRUE(run(L"dblclick handle " + labelHandle + L"\ndialog 122\nset 301 25\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"_POSSPECIAL\ndialog 118\nclick 284\nok\nhandle " + labelHandle +
                    L"\ndialog 122\nset 302 45\nok\n"))
        << session->error() << text();
    EXPECT_EQ(sizes()[3], "UInt32 250");
    EXPECT_EQ(sizes()[4], "UInt32 450");
}

} // namespace
