// The company data of the PDF lists: the shared company table read and written through bound
// parameters, the drawing's own company as the fall-back, and the company picture's sizes.
#include "ListExportFixture.h"

#include "CPicture.h"
#include "CompanyRecord.h"

#include "win/tests/TestPictures.h"

namespace {

class CompanyRecordTest : public ListExportTest {
protected:
    // The table's row of that Id, its columns separated by "|"; empty when there is none.
    std::string row(int id) const
    {
        return folder.cell("databases/Appldata.db3",
                           "SELECT Id || '|' || companyName || '|' || companyData2 || '|' || companyData3 || '|' || "
                           "companyData4 || '|' || pictureShow || '|' || picturePath FROM tbl_Appl_Companys WHERE Id = " +
                               std::to_string(id));
    }
};

TEST_F(CompanyRecordTest, TheShippedCompanyIsReadAndAnUnknownIdFallsBackToTheDrawingsCompany)
{
    CompanyRecord company(*service);
    company.currentId = 1;
    ASSERT_TRUE(company.loadCompany());
    EXPECT_EQ(company.names.length(), 1);
    EXPECT_EQ(company.names[0], L"Firmenname");
    EXPECT_EQ(company.line1, L"Firmendaten");
    EXPECT_EQ(company.pictureShow, 0);

    service->setData(L"companyName", L"Bau GmbH");
    service->setData(L"companyData2", L"Hauptstraße 1");
    CompanyRecord deleted(*service);
    deleted.currentId = 7;
    ASSERT_TRUE(deleted.loadCompany());
    EXPECT_EQ(deleted.currentId, CompanyRecord::kDrawingCompany);
    EXPECT_EQ(deleted.ids.length(), 1);
    EXPECT_EQ(deleted.names[0], L"Bau GmbH");
    EXPECT_EQ(deleted.line1, L"Hauptstraße 1");
}

TEST_F(CompanyRecordTest, ANameWithAQuoteIsStoredAsTypedAndSavingUpdatesOrInserts)
{
    CompanyRecord company(*service);
    company.currentId = 1;
    ASSERT_TRUE(company.loadCompany());
    company.addCompany();
    // A new company takes the Id after the last and the placeholder lines.
    EXPECT_EQ(company.currentId, 2);
    EXPECT_EQ(row(2), "2|Firmenname|Firmendaten|Firmendaten|Firmendaten|0|");

    company.names[company.currentIndex] = L"O'Brien Bau'); DROP TABLE tbl_Appl_Companys; --";
    company.line1 = L"Zeile 1";
    company.saveCompany();
    EXPECT_EQ(row(2), "2|O'Brien Bau'); DROP TABLE tbl_Appl_Companys; --|Zeile 1|Firmendaten|Firmendaten|0|");
    EXPECT_EQ(row(1), "1|Firmenname|Firmendaten|Firmendaten|Firmendaten|0|");
    EXPECT_EQ(service->getStrData(L"companyName"), L"O'Brien Bau'); DROP TABLE tbl_Appl_Companys; --");

    CompanyRecord reread(*service);
    reread.currentId = 2;
    ASSERT_TRUE(reread.loadCompany());
    EXPECT_EQ(reread.names[reread.currentIndex], L"O'Brien Bau'); DROP TABLE tbl_Appl_Companys; --");
    EXPECT_EQ(reread.line1, L"Zeile 1");

    // A company whose row is gone is written anew.
    service->executeSqlString(L"DELETE FROM tbl_Appl_Companys WHERE Id = ?", {2});
    ASSERT_TRUE(row(2).empty());
    reread.saveCompany();
    EXPECT_EQ(row(2), "2|O'Brien Bau'); DROP TABLE tbl_Appl_Companys; --|Zeile 1|Firmendaten|Firmendaten|0|");
}

TEST_F(CompanyRecordTest, DeletingMakesTheCompanyBeforeCurrent)
{
    CompanyRecord company(*service);
    company.currentId = 1;
    ASSERT_TRUE(company.loadCompany());
    company.addCompany();
    company.addCompany();
    ASSERT_EQ(company.currentId, 3);
    company.deleteCompany();
    EXPECT_EQ(company.currentId, 2);
    EXPECT_TRUE(row(3).empty());
    EXPECT_EQ(company.ids.length(), 2);
}

TEST_F(CompanyRecordTest, APictureMeasuresInPixelsOfTheResolutionAsked)
{
    ASSERT_TRUE(test_pictures::write(outputFile("logo.gif"), 96, 48));
    CPicture picture;
    ASSERT_TRUE(picture.load(outputPath("logo.gif")));
    // 2540 x 1270 HIMETRIC: one inch by half an inch.
    EXPECT_EQ(picture.width(), 96);
    EXPECT_EQ(picture.height(), 48);
    ASSERT_TRUE(picture.sizeFor(300, 600));
    EXPECT_EQ(picture.width(), 300);
    EXPECT_EQ(picture.height(), 300);
    EXPECT_GT(picture.fileSize(), 0);

    EXPECT_FALSE(picture.load(outputPath("missing.png")));
    EXPECT_EQ(picture.fileSize(), 0);
    EXPECT_FALSE(picture.sizeFor(96, 96));
    EXPECT_EQ(picture.width(), 0);
}

TEST_F(CompanyRecordTest, ThePreviewFitsThePictureByItsLimitingSide)
{
    // 105 x 55 and 200 x 100: both scales 0.5; the width branch is not taken.
    const std::optional<PreviewPlacement> even = previewPlacement(105, 55, 200, 100);
    ASSERT_TRUE(even);
    EXPECT_EQ(even->width, 100);
    EXPECT_EQ(even->height, 50);
    EXPECT_EQ(even->left, 2);
    EXPECT_EQ(even->top, 2);
    // A wide logo fills the width and is centred in the height.
    const std::optional<PreviewPlacement> wide = previewPlacement(165, 45, 800, 100);
    EXPECT_EQ(wide->width, 160);
    EXPECT_EQ(wide->height, 20);
    EXPECT_EQ(wide->top, 12);
    EXPECT_FALSE(previewPlacement(165, 45, 0, 0));
}

} // namespace
