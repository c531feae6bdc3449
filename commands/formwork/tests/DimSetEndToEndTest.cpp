// DIMSET as the engineer uses it: program dimension styles made from the template or from a style
// of the drawing, their settings edited in the settings dialog, written into the style and made
// current on OK, and nothing changed on Cancel.
#include "FormworkSessionTest.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

#include <cmath>
#include <sstream>

namespace {

// The tests play DIMSET's dialogs from a script and then open the drawing's database to see what
// was written. Dialog 111 lists the program styles, dialog 112 names a new one and dialog 110
// edits its settings. A style's values lie in two places, the host's own dimension variables and
// an extension record, so hostValue() reads the former and record() the latter. newStyle(),
// newStyleEdited() and editStyle() build the scripts, and a dump taken beforehand shows whether a
// cancelled or refused step left anything behind.
constexpr const wchar_t* kProgramLayer = L"KOBAR_Bemaßung";

// The helpers open database objects through pointers that close them at the end of their scope.
// None may stay open when the next script runs, because the command has to open the same objects
// for writing.
class DimSetEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    // A name the table lacks leaves the id null; the tests use this to check that a style does not
    // exist.
    AcDbObjectId style(const wchar_t* name) const
    {
        AcDbObjectPointer<AcDbDimStyleTable> table(drawing()->dimStyleTableId(), AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }

    bool hasBlock(const wchar_t* name) const
    {
        AcDbObjectPointer<AcDbBlockTable> table(drawing()->blockTableId(), AcDb::kForRead);
        return table->has(name);
    }

    // The name belongs to the open record, so it is copied into the returned string before the
    // record closes.
    std::wstring currentStyle() const
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> current(drawing()->dimstyle(), AcDb::kForRead);
        const ACHAR* name = nullptr;
        current->getName(name);
        return name;
    }

    // The style's "QZTR_Bemlin" record, one "(code value)" each, the layer by its name; empty when
    // the style has none.
    std::wstring record(const wchar_t* name) const
    {
        // The id is declared outside the block so that the style is closed again before its
        // dictionary is opened.
        AcDbObjectId dictionaryId;
        {
            AcDbObjectPointer<AcDbDimStyleTableRecord> dimStyle(style(name), AcDb::kForRead);
            if (dimStyle.openStatus() != Acad::eOk)
                return L"no style";
            dictionaryId = dimStyle->extensionDictionary();
        }
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        AcDbObjectId recordId;
        // The open status has to be tested first, since getAt() may only be called on a dictionary
        // that was opened. A style without an extension dictionary fails here too and gives the
        // empty text, unlike a missing style, which gives "no style".
        if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(L"QZTR_Bemlin", recordId) != Acad::eOk)
            return {};
        AcDbObjectPointer<AcDbXrecord> xrecord(recordId, AcDb::kForRead);
        resbuf* chain = nullptr;
        // rbChain() hands over a newly allocated chain that the caller owns; acutRelRb() below
        // releases it.
        xrecord->rbChain(&chain);
        std::wostringstream shown;
        for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
            shown << L"(" << item->restype << L" ";
            if (item->restype == 1) {
                shown << item->resval.rstring;
            } else if (item->restype == 340) {
                // The layer is filed as a reference and not as text. It is resolved to its name
                // because ids and handles would make the expected text depend on the particular
                // drawing.
                AcDbObjectId layerId;
                acdbGetObjectId(layerId, item->resval.rlname);
                AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
                const ACHAR* layerName = nullptr;
                if (layer.openStatus() == Acad::eOk)
                    layer->getName(layerName);
                shown << (layerName != nullptr ? layerName : L"none");
            } else if (item->restype == 40) {
                shown << item->resval.rreal;
            } else {
                shown << item->resval.rlong;
            }
            shown << L")";
        }
        acutRelRb(chain);
        return shown.str();
    }

    // The record's item (0: the tag) as a number.
    double recordItem(const wchar_t* name, int index) const
    {
        // The text is cut at each closing bracket: for item 3 of a metre style the piece is "(90
        // 1000", and what follows its last blank is 1000. The tag, or an index beyond the last
        // item, is no number and makes std::stod throw.
        std::wistringstream items(record(name));
        std::wstring item;
        for (int i = 0; i <= index; ++i)
            std::getline(items, item, L')');
        return std::stod(item.substr(item.rfind(L' ') + 1));
    }

    // The style has to exist. The reader must return a value of its own, such as a std::wstring
    // made from a name, because the style is closed as soon as this returns and a pointer into it
    // would dangle.
    template <class Read> auto hostValue(const wchar_t* name, Read read) const
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> dimStyle(style(name), AcDb::kForRead);
        return read(*dimStyle.object());
    }

    // A new program style made with DIMSET from the base, left with the settings dialog cancelled.
    bool newStyle(const std::wstring& name, const std::wstring& base = {})
    {
        // Steps for a dialog opened from inside another stand before the click that opens it:
        // those of 112 come first, then click 252 in dialog 111. An "answer" to a message box is
        // likewise placed before the step that raises the box. Without a base the choice in 280 is
        // left as the dialog offers it, which is the template.
        const std::wstring chooseBase = base.empty() ? L"" : L"choose 280 " + base + L"\n";
        return run(L"_DIMSET\ndialog 111\ndialog 112\nset 240 " + name + L"\n" + chooseBase +
                   L"ok\nclick 252\ncancel\n");
    }

    // A new program style from the template, chosen in the list at once and edited with these
    // steps in the settings dialog, ended with OK.
    bool newStyleEdited(const std::wstring& name, const std::wstring& steps)
    {
        // Dialog 110 follows the OK of dialog 111 here, as it opens only after the list has
        // closed, whereas 112 opens on top of the list.
        return run(L"_DIMSET\ndialog 111\ndialog 112\nset 240 " + name + L"\nok\nclick 252\nclick 250\nok\n"
                   L"dialog 110\n" + steps + L"ok\n");
    }

    // DIMSET on the style the list selects (the current one, or the first), with these steps in
    // the settings dialog, ended with OK or Cancel.
    bool editStyle(const std::wstring& steps, bool ok = true)
    {
        return run(L"_DIMSET\ndialog 111\nclick 250\nok\ndialog 110\n" + steps + (ok ? L"ok\n" : L"cancel\n"));
    }
};

TEST_F(DimSetEndToEndTest, ANewStyleFromTheTemplateIsEditedAndBecomesCurrent)
{
    // The list is looked at before and after the new style is made: at first nothing is selected
    // and 250 is disabled, afterwards KB is selected and can be edited.
    ASSERT_TRUE(run(L"_DIMSET\ndialog 111\nlook 290\nlook 250\ndialog 112\nset 240 KB\nok\nclick 252\nlook 290\n"
                    L"click 250\nok\n"
                    L"dialog 110\nclick 262\nlook 283\nlook 282\nchoose 284 Schrägstrich\nset 243 0.8\nok\n"))
        << session->error();
    EXPECT_TRUE(shows(L"dialog 111 control 290: items; selected none")) << text();
    EXPECT_TRUE(shows(L"dialog 111 control 250: \"Ändern\", disabled")) << text();
    EXPECT_TRUE(shows(L"dialog 111 control 290: items \"KB\"; selected \"KB\"")) << text();
    EXPECT_TRUE(shows(L"dialog 110 control 283: items \"m\", \"dm\", \"cm\", \"mm\", \"mm/10\", \"mm/100\"; "
                      L"selected \"mm\""))
        << text();
    EXPECT_TRUE(shows(L"dialog 110 control 282: items \"0\", \"0.0\", \"0.00\", \"0.000\"; selected \"0.00\""))
        << text();

    // Counted from 0, item 3 is the unit (1000 for metres), item 5 the arrow, item 7 the typed
    // size 0.8, item 10 the precision and item 11 the form of the zeros, where 2 stands for
    // "0.00".
    const std::wstring expected = L"(1 QZTR_BEMLIN)(340 " + std::wstring(kProgramLayer) +
                                  L")(40 6)(90 1000)(90 0)(90 1)(90 256)(40 0.8)(90 1)(90 0)(90 3)(90 2)(90 1)(90 0)";
    // The checks run once on the live drawing and once on the reopened one. They look the style up
    // by name each time, since object ids do not carry over to a reopened drawing.
    const auto check = [&] {
        EXPECT_EQ(record(L"KB"), expected);
        EXPECT_EQ(hostValue(L"KB", [](auto& s) { return std::wstring(s.dimblkName()); }), L"_oblique");
        // The typed 0.8 is the length of the slanted stroke; the host wants the side of the square
        // it crosses, 0.8 × √2 / 2, about 0.566.
        EXPECT_NEAR(hostValue(L"KB", [](auto& s) { return s.dimasz(); }), 0.8 * std::sqrt(2.0) / 2.0, 1e-9);
        EXPECT_NEAR(hostValue(L"KB", [](auto& s) { return s.dimtxt(); }), 2.5, 1e-9);
        EXPECT_EQ(currentStyle(), L"KB");
        // What was brought in from the template file to make the style, its own style and a helper
        // block, must be gone again.
        EXPECT_TRUE(style(L"Kobar_DimStyle").isNull());
        EXPECT_FALSE(hasBlock(L"Kobar_Temp_DimensionBlock"));
    };
    check();
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("kb")) << session->error();
    EXPECT_EQ(dump(), before);
    check();
}

TEST_F(DimSetEndToEndTest, TheSettingsDialogKeepsUnitPrecisionZeroFormAndArrowTogether)
{
    struct Case {
        const char* name;
        const wchar_t* steps;
        // Some of these texts end in a line break on purpose: it proves that nothing such as ",
        // disabled" follows the value.
        std::vector<std::wstring> looks;
        // Record items (by their place in the record) and the values they must hold.
        std::vector<std::pair<int, double>> items;
    };
    // In the second case a centimetre style at mm/100 allows three decimals and takes form 3,
    // "0.000". Going back to mm leaves one decimal, so the form must fall to 1, "0.0". In the
    // third case centimetres are coarser than the unit millimetre, so only form 0 remains.
    const Case cases[] = {
        {"millimetres on a centimetre style",
         L"click 261\nclick 260\nlook 282\nlook 283\nlook 303\nlook 304\n",
         {L"control 282: items \"0\"; selected \"0\"", L"control 283: items \"m\", \"dm\", \"cm\", \"mm\", \"mm/10\", "
                                                        L"\"mm/100\"; selected \"mm\"",
          L"control 303: \"hochstellen\", checked, disabled", L"control 304: \"auf 5mm runden\", unchecked, disabled"},
         {{3, 1}, {10, 3}, {11, 0}}},
        {"a finer precision offers more zero forms, a coarser one lowers the form",
         L"click 261\nchoose 283 mm/100\nlook 282\nchoose 282 0.000\nchoose 283 mm\n",
         {L"control 282: items \"0\", \"0.0\", \"0.00\", \"0.000\"; selected \"0\""},
         {{3, 10}, {10, 3}, {11, 1}}},
        {"a step coarser than the unit keeps the form without decimals",
         L"click 260\nchoose 283 cm\nlook 282\n",
         {L"control 282: items \"0\"; selected \"0\""},
         {{3, 1}, {10, 2}, {11, 0}}},
        {"no arrow has no size", L"choose 284 Kein\nlook 243\nlook 244\nlook 221\n",
         {L"control 243: \"0.6000\", disabled", L"control 244: \"1.2000\"\n", L"control 221: \"Größe:\""},
         {{5, 3}}},
        {"the closed arrow has no line extension", L"choose 284 Pfeil geschlossen\nlook 243\nlook 244\nlook 221\n",
         {L"control 243: \"0.6000\"\n", L"control 244: \"1.2000\", disabled", L"control 221: \"Pfeilgröße:\""},
         {{5, 2}}},
        {"the host's extension lines keep the typed length", L"check 300\nlook 241\nlook 300\n",
         {L"control 241: \"6.0000\", disabled", L"control 300: \"Host-Standard\", checked"},
         {{12, 1}, {2, 6}}},
        {"a value outside its range is refused", L"answer ok\nset 244 25\nlook 244\n",
         {L"control 244: \"25\""},
         {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a style of its own, S1 to S7, so no case starts from values an earlier
        // one changed.
        const std::wstring name = L"S" + std::to_wstring(++number);
        ASSERT_TRUE(newStyleEdited(name, c.steps)) << session->error();
        for (const std::wstring& look : c.looks)
            EXPECT_TRUE(shows(L"dialog 110 " + look)) << text();
        for (const auto& [index, value] : c.items)
            EXPECT_DOUBLE_EQ(recordItem(name.c_str(), index), value) << index;
    }
    EXPECT_EQ(count(L"Der Überstand der Maßlinie muss zwischen 0 und 20 mm liegen. (013/012)"), 1) << text();
    // S7 belongs to the last case: the field still showed the refused 25, but the style keeps 1.2.
    EXPECT_NEAR(hostValue(L"S7", [](auto& s) { return s.dimdle(); }), 1.2, 1e-9);
}

TEST_F(DimSetEndToEndTest, ACancelledEditChangesNothingAndAStrangeUnitChecksNoButton)
{
    ASSERT_TRUE(newStyle(L"KB")) << session->error();
    // With Standard current, an edit that wrongly made KB current in spite of Cancel would show in
    // the check below.
    ASSERT_TRUE(run(L"-DIMSTYLE\n_r\nStandard\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(editStyle(L"click 260\nchoose 284 Kein\nset 242 5\ncheck 300\n", false)) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(currentStyle(), L"Standard");

    // A unit that no button stands for.
    {
        // The block closes the style, the dictionary and the record before DIMSET runs again and
        // needs them.
        AcDbObjectPointer<AcDbDimStyleTableRecord> kb(style(L"KB"), AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> dictionary(kb->extensionDictionary(), AcDb::kForRead);
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->getAt(L"QZTR_Bemlin", recordId), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> xrecord(recordId, AcDb::kForWrite);
        resbuf* chain = nullptr;
        xrecord->rbChain(&chain);
        // Three steps from the tag lead past the layer and the length to item 3, the unit; 7 is
        // not one of the values the buttons write.
        chain->rbnext->rbnext->rbnext->resval.rlong = 7;
        ASSERT_EQ(xrecord->setFromRbChain(*chain), Acad::eOk);
        acutRelRb(chain);
    }
    // Ended with Cancel, so looking at the strange unit does not write anything over it.
    ASSERT_TRUE(editStyle(L"look 260\nlook 261\nlook 262\nlook 263\nlook 282\n", false)) << session->error();
    for (const wchar_t* radio : {L"260: \"[mm]\"", L"261: \"[cm]\"", L"262: \"[m]\"", L"263: \"[cm/m]\""})
        EXPECT_TRUE(shows(L"dialog 110 control " + std::wstring(radio) + L", unchecked")) << text();
    EXPECT_TRUE(shows(L"dialog 110 control 282: items; selected none")) << text();
}

TEST_F(DimSetEndToEndTest, ANewStyleTakesItsBasesValuesAndRefusedNamesKeepTheDialogOpen)
{
    ASSERT_TRUE(newStyle(L"KB")) << session->error();
    // KB is given a text height of 3.5, away from the template's 2.5, so that a value taken from
    // the base can be told from one taken from the template.
    ASSERT_TRUE(editStyle(L"click 261\nset 242 3.5\n")) << session->error();

    // From a plain host style: its host values, the defaults and the program layer.
    ASSERT_TRUE(newStyle(L"FromStandard", L"Standard")) << session->error();
    EXPECT_DOUBLE_EQ(hostValue(L"FromStandard", [](auto& s) { return s.dimtxt(); }),
                     hostValue(L"Standard", [](auto& s) { return s.dimtxt(); }));
    EXPECT_EQ(record(L"FromStandard"), L"(1 QZTR_BEMLIN)(340 " + std::wstring(kProgramLayer) +
                                           L")(40 6)(90 0)(90 0)(90 0)(90 256)(40 0.6)(90 1)(90 0)(90 3)(90 2)(90 1)(90 0)");
    // From a program style: its host values and its items.
    ASSERT_TRUE(newStyle(L"FromKB", L"KB")) << session->error();
    EXPECT_DOUBLE_EQ(hostValue(L"FromKB", [](auto& s) { return s.dimtxt(); }), 3.5);
    EXPECT_EQ(record(L"FromKB"), record(L"KB"));

    // "kb" differs from the existing KB only in case, which must still count as the same name.
    ASSERT_TRUE(run(L"_DIMSET\ndialog 111\ndialog 112\nset 240 kb\nanswer ok\nok\nclick 252\ncancel\n"))
        << session->error();
    EXPECT_TRUE(shows(L"Einen Bemaßungsstil dieses Namens gibt es bereits. (013/006)")) << text();
    ASSERT_TRUE(run(L"_DIMSET\ndialog 111\ndialog 112\nset 240 a<b\nanswer ok\nok\nclick 252\ncancel\n"))
        << session->error();
    EXPECT_TRUE(shows(L"Dieser Name ist für einen Bemaßungsstil nicht zulässig. (013/007)")) << text();
    EXPECT_TRUE(shows(L"OK did not close the dialog")) << text();
}

TEST_F(DimSetEndToEndTest, TheDrawingsOwnTemplateNamedStyleIsLeftAloneAndAMissingTemplateMakesNoStyle)
{
    // The drawing gets a style with the very name the template's style has, and its text height is
    // set to 7. A new style must then still get the template's 2.5, the drawing's own style must
    // keep its 7, and no renamed copy may be left over.
    ASSERT_TRUE(newStyle(L"Kobar_DimStyle")) << session->error();
    ASSERT_TRUE(editStyle(L"set 242 7\n")) << session->error();
    ASSERT_TRUE(newStyle(L"KC")) << session->error();
    EXPECT_DOUBLE_EQ(hostValue(L"Kobar_DimStyle", [](auto& s) { return s.dimtxt(); }), 7.0);
    EXPECT_DOUBLE_EQ(hostValue(L"KC", [](auto& s) { return s.dimtxt(); }), 2.5);
    EXPECT_TRUE(style(L"Kobar_DimStyle_1").isNull());
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("own")) << session->error();
    EXPECT_EQ(dump(), before);

    // KC was made from this file a moment ago, so the error for KD also shows that the template is
    // read anew for a new style and not kept from the last time.
    std::filesystem::remove(folder.file("Dimstyle/Kobar_DimStyle.dwg"));
    ASSERT_TRUE(run(L"_DIMSET\ndialog 111\ndialog 112\nset 240 KD\nanswer ok\nok\nclick 252\ncancel\n"))
        << session->error();
    EXPECT_TRUE(shows(L"(013/090)")) << text();
    EXPECT_TRUE(style(L"KD").isNull());
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
