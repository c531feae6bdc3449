// The service's reference data, bending rules, paper sizes and free access to the application
// database.
#include "KOBAR_ArxService.h"

#include "KOBAR_ApplData.h"
#include "KOBAR_PdfPrinterForms.h"
#include "KOBAR_ReferenceData.h"
#include "NumberText.h"
#include "ReinforcementRules.h"

#include "win/TextCase.h"

#include <algorithm>
#include <cmath>

// --- Reference data

void KOBAR_ArxService::getDiameterPropertys(AcArray<int>& diameters)
{
    reference_->getDiameters(getDrawingNorm(), diameters, nullptr);
}

void KOBAR_ArxService::getDiameterPropertys(AcArray<int>& diameters, AcArray<double>& values)
{
    reference_->getDiameters(getDrawingNorm(), diameters, &values);
}

void KOBAR_ArxService::getSteelPropertys(AcArray<CString>& names)
{
    reference_->getSteels(names, nullptr);
}

void KOBAR_ArxService::getSteelPropertys(AcArray<CString>& names, AcArray<int>& values)
{
    reference_->getSteels(names, &values);
}

void KOBAR_ArxService::getConcretePropertys(AcArray<CString>& names)
{
    reference_->getConcretes(names, nullptr);
}

void KOBAR_ArxService::getConcretePropertys(AcArray<CString>& names, AcArray<double>& values)
{
    reference_->getConcretes(names, &values);
}

void KOBAR_ArxService::getBondPropertys(AcArray<CString>& names)
{
    reference_->getBondTypes(names, nullptr);
}

void KOBAR_ArxService::getBondPropertys(AcArray<CString>& names, AcArray<double>& factors)
{
    reference_->getBondTypes(names, &factors);
}

void KOBAR_ArxService::getBondMulti(AcArray<double>& multipliers)
{
    reference_->getBondMulti(multipliers);
}

void KOBAR_ArxService::getCoverPropertys(AcArray<int>& covers)
{
    reference_->getCovers(covers);
}

void KOBAR_ArxService::getGridPropertys(AcArray<int>& spacings)
{
    reference_->getGrids(spacings);
}

AcArray<int> KOBAR_ArxService::getScales()
{
    return reference_->getScales();
}

AcArray<int> KOBAR_ArxService::getScaleButtons()
{
    return reference_->getScaleButtons();
}

AcArray<int> KOBAR_ArxService::getStandardLengths()
{
    return reference_->getStandardLengths();
}

AcArray<CString> KOBAR_ArxService::getRemarks()
{
    return reference_->getRemarks();
}

void KOBAR_ArxService::addRemark(CString remark)
{
    reference_->addRemark(remark);
}

void KOBAR_ArxService::delRemark(CString remark)
{
    reference_->delRemark(remark);
}

// The caller chooses the norm, which need not be the drawing's: setDrawingNorm stores the mesh
// norm as a setting of its own, meshNorm. The ids handed back are what getMeshTypes and
// getMeshSizes take as groupId.
void KOBAR_ArxService::getMeshGroups(CString norm, AcArray<CString>& names, AcArray<int>& ids)
{
    reference_->getMeshGroups(norm, names, ids);
}

void KOBAR_ArxService::getMeshTypes(int groupId, AcArray<CString>& names, AcArray<double>& weights)
{
    reference_->getMeshTypes(groupId, names, weights);
}

void KOBAR_ArxService::getMeshSizes(int groupId, CString typeName, AcArray<int>& widths, AcArray<int>& lengths)
{
    reference_->getMeshSizes(groupId, typeName, widths, lengths);
}

int KOBAR_ArxService::getColor(int number)
{
    return reference_->getColor(number);
}

// Gives the norm as text whatever type the setting was stored with; a real is parsed and written
// anew by doubleToString. A missing setting or one of object type gives an empty string, which
// getHookLength takes as the sign to reload the drawing's data.
CString KOBAR_ArxService::getDrawingNorm()
{
    CString value;
    int type = kSettingInt;
    if (!lookup(L"drawingNorm", value, type))
        return CString();
    if (type == kSettingReal)
        return doubleToString(textToDouble(value), 0, 0);
    return type == kSettingObject ? CString() : value;
}

AcArray<CString> KOBAR_ArxService::getDrawingNorms()
{
    return reference_->getDrawingNorms();
}

void KOBAR_ArxService::setDrawingNorm(CString norm)
{
    // The norm must be stored before getNormHookMulti runs, because that method reads it back
    // through getDrawingNorm; in the other order hookMulti would be taken from the previous norm.
    setData(L"drawingNorm", norm);
    setData(L"meshNorm", norm);
    setData(L"hookMulti", getNormHookMulti());
    applData_->bendTable().load(*applData_, norm);
}

int KOBAR_ArxService::getNormHookMulti()
{
    return reference_->getNormHookMulti(getDrawingNorm());
}

double KOBAR_ArxService::getMinGrid(int diameter)
{
    return minimumSpacing(diameter);
}

CString KOBAR_ArxService::getGridString(double spacing, int unitMode, int roundingMode)
{
    return spacingText(spacing, unitMode, roundingMode);
}

// --- Bending, hooks and anchorage

void KOBAR_ArxService::loadBendTable()
{
    applData_->bendTable().load(*applData_, getDrawingNorm());
}

int KOBAR_ArxService::getBoltMulti(int diameter, int angle)
{
    // The table follows the norm of the drawing that is current now.
    const CString norm = getDrawingNorm();
    // A table read for another norm must not answer, so a mismatch reloads it first. While no load
    // has found rows, isLoaded stays false and each call queries again.
    if (!applData_->bendTable().isLoaded() || norm != applData_->bendTable().norm())
        loadBendTable();
    return static_cast<int>(applData_->bendTable().lookup(diameter, angle));
}

double KOBAR_ArxService::getBendingRadius(int diameter, double angle)
{
    // The angle arrives in radians: atan(1) is 45 degrees, so the factor is 180/pi. The cast drops
    // the fraction, so an angle of 1.0 gives 57.29 and then 57.
    const int degrees = static_cast<int>(angle * 45.0 / std::atan(1.0));
    return bendingRadius(diameter, getBoltMulti(diameter, degrees));
}

int KOBAR_ArxService::hookLengthMultiple(int angle)
{
    return reference_->getHookLengthMultiple(getDrawingNorm(), angle);
}

int KOBAR_ArxService::getHookLength(int diameter, int hookType, int lengthMode, int givenLength, double& offset,
                                    double& leg)
{
    // An empty norm is treated as drawing data not yet loaded. The reload has to come first, since
    // the bend table, the hook length multiple and hookMulti below all depend on the drawing's
    // settings.
    if (getDrawingNorm().IsEmpty()) {
        clearDwgData();
        loadDwgData();
    }
    const int angle = hookAngle(hookType);
    const HookDimensions hook =
        hookDimensions(diameter, hookType, lengthMode, givenLength, getBoltMulti(diameter, angle),
                       hookLengthMultiple(angle), getIntData(L"hookMulti"));
    offset = hook.offset;
    leg = hook.leg;
    return hook.length;
}

int KOBAR_ArxService::getAnchorageLength(double concreteValue, int steelValue, int diameter, double factor1,
                                         double factor2)
{
    return anchorageLength(concreteValue, steelValue, diameter, factor1, factor2);
}

// The materials come from the drawing's dwgConcrete and dwgSteel settings; the two text arguments
// have no part in the result. Returns 0 when either list of values is empty.
int KOBAR_ArxService::getAnchorageLength(CString, CString, int diameter, double factor1, double factor2)
{
    AcArray<CString> concretes, steels;
    AcArray<double> concreteValues;
    AcArray<int> steelValues;
    getConcretePropertys(concretes, concreteValues);
    getSteelPropertys(steels, steelValues);
    if (concreteValues.isEmpty() || steelValues.isEmpty())
        return 0;
    // A name that is not listed gives a negative index, which max lifts to 0, so the first entry
    // stands in for an unknown material. The index then reads the value list that runs parallel to
    // the names; the check above ensures that entry 0 exists.
    const int concrete = std::max(concretes.find(getStrData(L"dwgConcrete", -1)), 0);
    const int steel = std::max(steels.find(getStrData(L"dwgSteel", -1)), 0);
    return anchorageLength(concreteValues[concrete], steelValues[steel], diameter, factor1, factor2);
}

// --- Plot configurations and paper sizes

void KOBAR_ArxService::checkPc3Printers()
{
    // The list is built anew, and its order matters because the first entry becomes the fallback
    // below: version 5 goes before version 6, and the user's own configuration comes last.
    pc3Printers_.removeAll();
    if (KOBAR_PdfPrinterForms::isVersion5Installed()) {
        pc3Printers_.append(KOBAR_PdfPrinterForms::kPlotConfigVersion5);
        writePdfPaperSizes5();
    }
    if (KOBAR_PdfPrinterForms::isVersion6Installed()) {
        pc3Printers_.append(KOBAR_PdfPrinterForms::kPlotConfigVersion6);
        writePdfPaperSizes6();
    }
    const CString userConfig = getStrData(L"userPlotConfig", -1);
    if (!userConfig.IsEmpty())
        pc3Printers_.append(userConfig);
    // A remembered configuration that is not in the list gives way to the first entry: with only
    // version 6 installed and no user configuration, a remembered version 5 becomes version 6. An
    // empty list clears both settings.
    for (const wchar_t* key : {L"lastPlotConfig", L"lastPrintConfig"}) {
        if (pc3Printers_.isEmpty())
            setData(key, CString());
        else if (!pc3Printers_.contains(getStrData(key, -1)))
            setData(key, pc3Printers_.first());
    }
    saveAppData();
}

bool KOBAR_ArxService::hasPc3Printer(CString name) const
{
    for (const CString& printer : pc3Printers_)
        if (compareNoCase(printer.str(), name.str()) == 0)
            return true;
    return false;
}

bool KOBAR_ArxService::writePdfPaperSizes5()
{
    return KOBAR_PdfPrinterForms::writePdfPaperSizes5(papers_);
}

bool KOBAR_ArxService::writePdfPaperSizes6()
{
    return KOBAR_PdfPrinterForms::writePdfPaperSizes6(papers_);
}

// Fills papers_, the list that the paper searches and both PDF paper size writers work on, so it
// belongs before them.
bool KOBAR_ArxService::readAppPaperSizes()
{
    return papers_.load(*reference_);
}

CString KOBAR_ArxService::findClosestPaperFormat(int& width, int& height) const
{
    return papers_.findClosestPaperFormat(width, height);
}

// A maxPaperHeight of 900 goes to the search as 9000. The sizes and the turned flag are passed on
// by reference, so what the search writes reaches the caller.
CString KOBAR_ArxService::findClosestPaper(int& width, int& height, bool& turned)
{
    // The setting is in millimetres, the paper list in tenths.
    return papers_.findClosestPaper(width, height, turned, 10 * getIntData(L"maxPaperHeight"));
}

// --- The application database

int KOBAR_ArxService::executeSqlString(CString sql)
{
    return applData_->executeSql(sql);
}

int KOBAR_ArxService::executeSqlString(CString sql, SqlValues values)
{
    return applData_->executeSql(sql, values);
}

// The result stays in applData_ for the getAppl methods. Loading the bend table runs its query in
// the same place and then clears it, so getBoltMulti, getBendingRadius and getHookLength can
// discard an open result; read the cells before calling them.
bool KOBAR_ArxService::openApplRecordset(CString sql)
{
    return applData_->runQuery(sql);
}

void KOBAR_ArxService::closeApplRecordSet()
{
    applData_->clearQuery();
}

void KOBAR_ArxService::getApplTableInfo(int& rows, int& columns) const
{
    rows = applData_->keptResult().rows;
    columns = applData_->keptResult().columns;
}

// Cells are kept as text and converted on each read. Rows count from 0, so the last one is one
// less than the number getApplTableInfo gives.
int KOBAR_ArxService::getApplIntValue(int row, int column) const
{
    return textToInt(applData_->keptResult().cell(row, column));
}

double KOBAR_ArxService::getApplDblValue(int row, int column) const
{
    return textToDouble(applData_->keptResult().cell(row, column));
}

CString KOBAR_ArxService::getApplStrValue(int row, int column) const
{
    return applData_->keptResult().cell(row, column);
}
