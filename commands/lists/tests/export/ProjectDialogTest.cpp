// The project and company dialog of the PDF exports, played by the dialog driver: today's date,
// the two variants, the company table changed at once by New, another company and the switch to
// the drawing's company, the picture and its preview, the bar list picked, and OK writing the
// drawing settings.
#include "ListExportFixture.h"

#include "CompanyRecord.h"
#include "KOBAR_ProjectDlg.h"
#include "ListDialogIds.h"

#include "mfc/DialogDriver.h"
#include "win/HostClock.h"
#include "win/tests/TestPictures.h"

#include <map>

namespace {

using D = KOBAR_ProjectDlg;
// The handle is a plain number used as a key: the dialog template and the bitmap are registered
// under it, and the same value is set as the resource handle so that the dialog finds them.
const auto kModule = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x7100));

// The dialog with what its controls showed at its start and at OK.
class ObservedProjectDlg : public KOBAR_ProjectDlg {
public:
    using KOBAR_ProjectDlg::KOBAR_ProjectDlg;

    struct Control {
        bool visible = false;
        bool enabled = false;
        bool checked = false;
        CString text;
    };
    // Looking up an id that snapshot() does not list adds an empty entry, which reads as hidden,
    // disabled and unchecked. A control must be in that list before a test can say anything about
    // it.
    std::map<UINT, Control> atStart;
    // Stays empty when the dialog is cancelled, as only OnOK fills it.
    std::map<UINT, Control> atOk;

    BOOL OnInitDialog() override
    {
        // The base class fills and hides the controls first; a snapshot taken earlier would miss
        // the variant and the loaded company.
        const BOOL result = KOBAR_ProjectDlg::OnInitDialog();
        atStart = snapshot();
        return result;
    }
    void OnOK() override
    {
        // Taken before the base handler runs, while the controls still stand as the steps left
        // them and the dialog is not yet closed.
        atOk = snapshot();
        KOBAR_ProjectDlg::OnOK();
    }

private:
    std::map<UINT, Control> snapshot()
    {
        std::map<UINT, Control> controls;
        for (UINT id : {D::kMeshGroup, D::kMeshesOnlyCheck, D::kListGroup, D::kListButton, D::kConcreteGroup,
                        D::kConcreteCheck, D::kNewButton, D::kDeleteButton, D::kFromTableCheck, D::kPictureCheck,
                        D::kDateEdit, D::kCompanyBox, D::kLine1Edit, D::kProjectGroup}) {
            // The pointer is used at once, so each listed id has to exist in the template for both
            // variants; a variant hides the controls it does not need.
            CWnd* control = GetDlgItem(static_cast<int>(id));
            Control& seen = controls[id];
            seen.visible = control->IsWindowVisible() != FALSE;
            seen.enabled = control->IsWindowEnabled() != FALSE;
            seen.checked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
            control->GetWindowText(seen.text);
        }
        return controls;
    }
};

class ProjectDialogTest : public ListExportTest {
protected:
    // Resources, driver queue and clock are shared beyond one test. The queue is emptied so that
    // no earlier script answers this dialog, and the clock is fixed so that the date field can be
    // compared with a constant.
    void SetUp() override
    {
        ListExportTest::SetUp();
        registerDialogTemplate(kModule, projectDialogTemplate());
        registerBitmapResource(kModule, kListLogoBitmap);
        AfxSetResourceHandle(kModule);
        DialogDriver::instance().clear();
        setHostClock(LocalDateTime{2024, 3, 5});
    }
    // Undoes the setup before the base class takes the drawing down, so that later tests see
    // neither the fixed date nor this module's resources.
    void TearDown() override
    {
        setHostClock(std::nullopt);
        DialogDriver::instance().clear();
        AfxSetResourceHandle(nullptr);
        unregisterResources(kModule);
        ListExportTest::TearDown();
    }

    // Runs the dialog on a company record loaded as the export command loads it, with the steps.
    INT_PTR run(std::vector<DialogAction> steps, bool ok = true, D::Variant variant = D::Variant::Bending)
    {
        // A new record for each run, loaded by the index in the drawing's settings: 0 is the
        // drawing's own company, a positive index is the Id of a row in the company table. A test
        // chooses the starting company by setting companyIndex before it calls run().
        company = std::make_unique<CompanyRecord>(*service);
        company->currentId = service->getIntData(L"companyIndex");
        EXPECT_TRUE(company->loadCompany());
        // The script must be queued before DoModal, which returns only when the dialog has closed.
        DialogDriver::instance().queueDialog({D::IDD, std::move(steps), ok});
        // The picker reads the picked member when it is called, so a test sets it beforehand. The
        // dialog is kept after it closes for its snapshots, bar list id and preview.
        dialog = std::make_unique<ObservedProjectDlg>(*service, *company, variant, [this] { return picked; }, nullptr);
        return dialog->DoModal();
    }

    // Reads the database file itself rather than asking the service or the record, so it shows
    // what was really stored.
    std::string companyName(int id) const
    {
        return folder.cell("databases/Appldata.db3",
                           "SELECT companyName FROM tbl_Appl_Companys WHERE Id = " + std::to_string(id));
    }

    std::unique_ptr<CompanyRecord> company;
    std::unique_ptr<ObservedProjectDlg> dialog;
    AcDbObjectId picked;
};

TEST_F(ProjectDialogTest, ItStartsWithTodayAndTheVariantsControlsForTheDrawingsCompany)
{
    ASSERT_EQ(run({}, false), IDCANCEL);
    EXPECT_EQ(dialog->atStart[D::kDateEdit].text, L"05.03.2024");
    EXPECT_FALSE(dialog->atStart[D::kMeshGroup].visible);
    EXPECT_FALSE(dialog->atStart[D::kMeshesOnlyCheck].visible);
    EXPECT_TRUE(dialog->atStart[D::kListButton].visible);
    EXPECT_TRUE(dialog->atStart[D::kConcreteCheck].visible);
    EXPECT_TRUE(dialog->atStart[D::kConcreteCheck].checked);
    // The drawing's own company: nothing to add to or delete from the table.
    EXPECT_FALSE(dialog->atStart[D::kNewButton].enabled);
    EXPECT_FALSE(dialog->atStart[D::kDeleteButton].enabled);
    EXPECT_FALSE(dialog->atStart[D::kFromTableCheck].checked);
    // The texts of its text set.
    EXPECT_EQ(dialog->atStart[D::kProjectGroup].text, L"Projektdaten");

    service->setData(L"exportMeshes", 1);
    ASSERT_EQ(run({}, false, D::Variant::Meshes), IDCANCEL);
    EXPECT_TRUE(dialog->atStart[D::kMeshesOnlyCheck].visible);
    EXPECT_TRUE(dialog->atStart[D::kMeshesOnlyCheck].checked);
    EXPECT_FALSE(dialog->atStart[D::kListButton].visible);
    EXPECT_FALSE(dialog->atStart[D::kConcreteCheck].visible);
}

TEST_F(ProjectDialogTest, ANewTableCompanyIsStoredAtOnceAndOkMakesItTheDrawings)
{
    picked = appendBarList(1, 25);
    // The order of steps matters: New is disabled until the table is switched on, and the name and
    // line are typed after New so that they go to the added company and not to the one shown
    // before.
    ASSERT_EQ(run({DialogAction::check(D::kFromTableCheck), DialogAction::click(D::kNewButton),
                   DialogAction::set(D::kCompanyBox, L"O'Brien Bau"), DialogAction::set(D::kLine1Edit, L"Zeile 1"),
                   DialogAction::set(D::kProjectEdit, L"Brücke"), DialogAction::click(D::kListButton)}),
              IDOK);
    // The table starts with one company, so the added one gets Id 2. The apostrophe in its name
    // would end an SQL string literal if it were put into the statement unescaped.
    EXPECT_EQ(companyName(2), "O'Brien Bau");
    EXPECT_EQ(service->getIntData(L"companyIndex"), 2);
    EXPECT_EQ(service->getStrData(L"companyName"), L"O'Brien Bau");
    EXPECT_EQ(service->getStrData(L"companyData2"), L"Zeile 1");
    EXPECT_EQ(service->getStrData(L"drawingProject"), L"Brücke");
    // No step touches the date; OK writes the one the dialog started with.
    EXPECT_EQ(service->getStrData(L"drawingDate"), L"05.03.2024");
    EXPECT_EQ(dialog->barListId, picked);
    EXPECT_TRUE(dialog->atOk[D::kNewButton].enabled);
}

TEST_F(ProjectDialogTest, AnEditedNameStaysWithTheCompanySelectedBefore)
{
    service->setData(L"companyIndex", 1);
    CompanyRecord setup(*service);
    setup.currentId = 1;
    ASSERT_TRUE(setup.loadCompany());
    setup.addCompany();
    // The name is typed while company 1 is selected, then the second entry (index 1) is chosen.
    // The edit has to be stored under the old selection before the new one loads, otherwise
    // company 2 would take the name.
    ASSERT_EQ(run({DialogAction::set(D::kCompanyBox, L"Erste Firma"), DialogAction::chooseIndex(D::kCompanyBox, 1)},
                  false),
              IDCANCEL);
    // Cancel: what the table took stays.
    EXPECT_EQ(companyName(1), "Erste Firma");
    EXPECT_EQ(companyName(2), "Firmenname");
}

TEST_F(ProjectDialogTest, LeavingTheTableCopiesItsCompanyIntoTheDrawing)
{
    // The run starts on a table company, so the first edit goes to that company. Unchecking the
    // box then sets the index to 0 and carries name and lines over into the drawing's own
    // settings.
    service->setData(L"companyIndex", 1);
    ASSERT_EQ(run({DialogAction::set(D::kLine1Edit, L"Hauptstraße 1"), DialogAction::uncheck(D::kFromTableCheck)}),
              IDOK);
    EXPECT_EQ(service->getIntData(L"companyIndex"), 0);
    EXPECT_EQ(service->getStrData(L"companyName"), L"Firmenname");
    EXPECT_EQ(service->getStrData(L"companyData2"), L"Hauptstraße 1");
    // A line of a new company shows in the user's language.
    EXPECT_EQ(dialog->atStart[D::kLine1Edit].text, L"Firmendaten");
    EXPECT_FALSE(dialog->atOk[D::kNewButton].enabled);
}

TEST_F(ProjectDialogTest, AChosenPictureIsPreviewedAndWhatIsNoPictureCannotBeUsed)
{
    ASSERT_TRUE(test_pictures::write(outputFile("logo.bmp"), 800, 100));
    ASSERT_EQ(run({DialogAction::click(D::kPictureButton), DialogAction::check(D::kPictureCheck)}, true), IDCANCEL)
        << "the file dialog takes no answer here and is cancelled";
    // Drops whatever the cancelled run left in the queue, so that the next run starts with its own
    // script.
    DialogDriver::instance().clear();

    // The file dialog opens inside the click on the picture button, so its answer has to be queued
    // one step earlier.
    auto choose = [&](const std::filesystem::path& file) {
        return std::vector<DialogAction>{
            DialogAction::queue(OtherAnswer{L"file", pathText(file)}), DialogAction::click(D::kPictureButton),
            DialogAction::check(D::kPictureCheck)};
    };
    ASSERT_EQ(run(choose(outputFile("logo.bmp"))), IDOK);
    ASSERT_TRUE(dialog->preview().has_value());
    // At 8:1 the width limits the preview, which fills the preview field but for 5 units.
    EXPECT_EQ(dialog->preview()->width, D::kPreviewWidth - 5);
    EXPECT_EQ(service->getIntData(L"pictureShow"), 1);
    EXPECT_EQ(service->getStrData(L"picturePath"), outputPath("logo.bmp"));

    // The name ends in .bmp but the content is text, so the file must be judged by what it holds.
    // The stream is a temporary and closes at the end of this statement, before the dialog reads
    // the file.
    std::ofstream(outputFile("notes.bmp")) << "not a picture";
    ASSERT_EQ(run(choose(outputFile("notes.bmp"))), IDCANCEL) << "the use-picture box cannot be checked";
    EXPECT_FALSE(dialog->preview().has_value());
}

TEST_F(ProjectDialogTest, TheConcreteSwitchIsWrittenAtOnce)
{
    // The run is cancelled, so the 0 found afterwards can only come from the click itself and not
    // from OK.
    ASSERT_EQ(run({DialogAction::uncheck(D::kConcreteCheck)}, false), IDCANCEL);
    EXPECT_EQ(service->getIntData(L"exportConcreteData"), 0);
}

} // namespace
