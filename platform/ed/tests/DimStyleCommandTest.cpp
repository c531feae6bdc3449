/*
 * Runs the -DIMSTYLE command by script and checks which style is current afterwards and what the
 * saved styles hold. Styles are looked up by name in the working drawing, so the checks see the
 * database and not the command's own state.
 */
#include "EditCommandFixture.h"

#include "db/AcDbDimStyleTable.h"

class DimStyleCommandTest : public EditCommandFixture {
protected:
    static AcDbObjectId styleNamed(const wchar_t* name)
    {
        AcDbObjectPointer<AcDbDimStyleTable> table(working()->dimStyleTableId(), AcDb::kForRead);
        // The id stays null when the table has no such name, which callers test with isNull.
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }
    static double textHeight(AcDbObjectId styleId)
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
        return style->dimtxt();
    }
};

TEST_F(DimStyleCommandTest, RestoreMakesANamedStyleCurrentAndRefusesAnUnknownOne)
{
    const AcDbObjectId standard = styleNamed(L"Standard");
    ASSERT_FALSE(standard.isNull());
    // Another style has to be current at the start, or the restore below would prove nothing.
    ASSERT_NE(working()->dimstyle(), standard);
    // The global keyword, as module code sends it, and the default option.
    script({L"-DIMSTYLE", L"_r", L"standard"});
    EXPECT_EQ(working()->dimstyle(), standard);
    script({L"-DIMSTYLE", L"", L"ISO-25"});
    EXPECT_EQ(working()->dimstyle(), styleNamed(L"ISO-25"));
    script({L"-DIMSTYLE", L"R", L"Missing"});
    EXPECT_EQ(working()->dimstyle(), styleNamed(L"ISO-25"));
    EXPECT_NE(transcript().find(L"Dimension style \"Missing\" not found."), std::wstring::npos);
}

TEST_F(DimStyleCommandTest, SaveCopiesTheCurrentStyleUnderANewNameAndMakesItCurrent)
{
    {
        // The block closes the style before the command has to open it.
        AcDbObjectPointer<AcDbDimStyleTableRecord> current(working()->dimstyle(), AcDb::kForWrite);
        ASSERT_EQ(current->setDimtxt(7.0), Acad::eOk);
    }
    script({L"-DIMSTYLE", L"S", L"Plan"});
    const AcDbObjectId plan = styleNamed(L"Plan");
    ASSERT_FALSE(plan.isNull());
    EXPECT_EQ(working()->dimstyle(), plan);
    EXPECT_DOUBLE_EQ(textHeight(plan), 7.0);

    // An existing name is redefined only when the user says so; a name the table refuses is told.
    script({L"-DIMSTYLE", L"R", L"Standard", L"-DIMSTYLE", L"S", L"Plan", L""});
    EXPECT_DOUBLE_EQ(textHeight(plan), 7.0);
    EXPECT_EQ(working()->dimstyle(), styleNamed(L"Standard"));
    script({L"-DIMSTYLE", L"S", L"Plan", L"Y"});
    EXPECT_DOUBLE_EQ(textHeight(plan), textHeight(styleNamed(L"Standard")));
    EXPECT_EQ(working()->dimstyle(), plan);
    // The character < is not allowed in symbol table names.
    script({L"-DIMSTYLE", L"S", L"a<b"});
    EXPECT_NE(transcript().find(L"Invalid dimension style name: a<b"), std::wstring::npos);
    EXPECT_EQ(working()->dimstyle(), plan);
}
