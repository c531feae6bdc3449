/*
 * Keeps one current company and moves its data between the shared database table and the drawing's
 * settings. names and ids run in parallel and currentIndex points into both, while currentId
 * decides the source and target: 0 stands for the settings alone. loadCompany fills the lists and
 * picks the company; saveCompany writes the settings in either case and the table row only for an
 * Id other than 0.
 */
#include "CompanyRecord.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kRowCameBack = 100;
constexpr int kDone = 101;
constexpr const wchar_t* kNewCompanyName = L"Firmenname";
constexpr const wchar_t* kNewCompanyData = L"Firmendaten";

} // namespace

// The lists are emptied first, so after a failure they are empty rather than out of date.
bool CompanyRecord::loadCompanyList()
{
    names.removeAll();
    ids.removeAll();
    if (!service_.openApplRecordset(L"SELECT * FROM tbl_Appl_Companys ORDER BY Id"))
        return false;
    int rows = 0;
    int columns = 0;
    service_.getApplTableInfo(rows, columns);
    for (int row = 0; row < rows; ++row) {
        ids.append(service_.getApplIntValue(row, 0));
        names.append(service_.getApplStrValue(row, 1));
    }
    service_.closeApplRecordSet();
    return true;
}

bool CompanyRecord::loadCompany()
{
    if (!loadCompanyList())
        return false;
    const int index = ids.find(currentId);
    if (currentId != kDrawingCompany && index >= 0) {
        currentIndex = index;
        loadCompanyDetails();
        return true;
    }
    // Reached for Id 0 and for an Id that the table no longer has. The lists then shrink to the
    // drawing's company alone, so index 0 stays valid.
    takeDrawingCompany();
    return true;
}

void CompanyRecord::takeDrawingCompany()
{
    currentId = kDrawingCompany;
    currentIndex = 0;
    ids.removeAll();
    ids.append(kDrawingCompany);
    names.removeAll();
    names.append(service_.getStrData(L"companyName"));
    loadDetailsFromSettings();
}

void CompanyRecord::loadDetailsFromSettings()
{
    line1 = service_.getStrData(L"companyData2");
    line2 = service_.getStrData(L"companyData3");
    line3 = service_.getStrData(L"companyData4");
    pictureShow = service_.getIntData(L"pictureShow");
    picturePath = service_.getStrData(L"picturePath");
}

void CompanyRecord::loadCompanyDetails()
{
    // The Id is a number of ours, never text typed by the user.
    if (!service_.openApplRecordset(L"SELECT * FROM tbl_Appl_Companys WHERE Id = " + intToString(currentId))) {
        loadDetailsFromSettings();
        return;
    }
    // The columns are read by position from SELECT *: 0 is the Id, 1 the name, 2 to 6 the data
    // below. A changed column order in the table would mix up the fields.
    line1 = service_.getApplStrValue(0, 2);
    line2 = service_.getApplStrValue(0, 3);
    line3 = service_.getApplStrValue(0, 4);
    pictureShow = service_.getApplIntValue(0, 5);
    picturePath = service_.getApplStrValue(0, 6);
    service_.closeApplRecordSet();
}

void CompanyRecord::saveCompany()
{
    service_.setData(L"companyData2", line1);
    service_.setData(L"companyData3", line2);
    service_.setData(L"companyData4", line3);
    service_.setData(L"pictureShow", pictureShow);
    service_.setData(L"picturePath", picturePath);
    const CString name = currentIndex >= 0 && currentIndex < names.length() ? names[currentIndex] : CString();
    service_.setData(L"companyName", name);
    if (currentId == kDrawingCompany)
        return;
    // The query only finds out whether the row exists: a row leads to the UPDATE, none to the
    // INSERT, and any other result leaves the table as it is.
    const int found = service_.executeSqlString(L"SELECT * FROM tbl_Appl_Companys WHERE Id = ?", {currentId});
    if (found == kRowCameBack)
        service_.executeSqlString(L"UPDATE tbl_Appl_Companys SET companyName = ?, companyData2 = ?, companyData3 = ?, "
                                  L"companyData4 = ?, pictureShow = ?, picturePath = ? WHERE Id = ?",
                                  {name, line1, line2, line3, pictureShow, picturePath, currentId});
    else if (found == kDone)
        service_.executeSqlString(L"INSERT INTO tbl_Appl_Companys (companyName, companyData2, companyData3, "
                                  L"companyData4, pictureShow, picturePath) VALUES (?, ?, ?, ?, ?, ?)",
                                  {name, line1, line2, line3, pictureShow, picturePath});
}

void CompanyRecord::addCompany()
{
    const int newId = ids.isEmpty() ? kFirstTableCompany : ids.last() + 1;
    names.append(kNewCompanyName);
    ids.append(newId);
    currentId = newId;
    currentIndex = ids.length() - 1;
    line1 = line2 = line3 = kNewCompanyData;
    picturePath.Empty();
    pictureShow = 0;
    // This also puts the placeholder texts into the drawing's settings, not just into the table.
    saveCompany();
    loadCompanyList();
    // The table gave the new row its Id; it is the last of the list.
    currentIndex = ids.length() - 1;
    currentId = currentIndex >= 0 ? ids[currentIndex] : kDrawingCompany;
}

void CompanyRecord::deleteCompany()
{
    if (currentIndex < 0 || currentIndex >= ids.length())
        return;
    const int deleted = currentId;
    names.removeAt(currentIndex);
    ids.removeAt(currentIndex);
    service_.executeSqlString(L"DELETE FROM tbl_Appl_Companys WHERE Id = ?", {deleted});
    if (ids.isEmpty()) {
        takeDrawingCompany();
        return;
    }
    // Deleting index 2 makes index 1 current; deleting index 0 keeps 0, where the next company has
    // moved up. The data lines and picture still belong to the deleted company until
    // loadCompanyDetails is called.
    currentIndex = currentIndex > 0 ? currentIndex - 1 : 0;
    currentId = ids[currentIndex];
}
