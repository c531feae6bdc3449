#pragma once
// The company that the PDF lists print in their header block: one of the table tbl_Appl_Companys of
// the application database, which all drawings share, or the company kept in the drawing's own
// settings (Id 0). The export commands fill one record before their project dialog, which then
// works on it; every change reaches the table at once, through bound SQL parameters.
#include "mfc/CString.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class CompanyRecord {
public:
    // The company of the drawing's settings.
    static constexpr int kDrawingCompany = 0;
    // The table's first row, which is never deleted.
    static constexpr int kFirstTableCompany = 1;

    explicit CompanyRecord(KOBAR_ArxService& service) : service_(service) {}

    // Names and Ids of the table's companies, by Id; false when the table cannot be read.
    bool loadCompanyList();
    // The list, and the current company: the table's of the current Id, else the drawing's.
    bool loadCompany();
    // The data lines and picture of the current Id, from the table, else from the settings.
    void loadCompanyDetails();
    // Into the settings, and into the table row of the current Id (made when it has none).
    void saveCompany();
    // A new table company "Firmenname", current.
    void addCompany();
    // Deletes the current table company; the one before it becomes current.
    void deleteCompany();

    AcArray<CString> names;
    AcArray<int> ids;
    int currentIndex = 0;
    int currentId = kDrawingCompany;
    CString line1 = L"-";
    CString line2 = L"-";
    CString line3 = L"-";
    int pictureShow = 0;
    CString picturePath;

private:
    void takeDrawingCompany();
    void loadDetailsFromSettings();

    KOBAR_ArxService& service_;
};
