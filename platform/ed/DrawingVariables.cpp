/*
 * Connects named system variables to the drawing that is current when they are read or written.
 * Each binding pairs a getter with a setter, or with nullptr where the variable is read-only, and
 * these look up the working database or current document when they run, not when they are bound,
 * so a binding made once follows a change of drawing. An empty optional says that the drawing has
 * no answer to give, while false from a setter says that the value was refused. Numbers and points
 * go through the database's own store by name; record names, the colour, the layout and the view
 * are translated to and from their objects.
 */
#include "ed/DrawingVariables.h"

#include "ap/AcApDocManager.h"
#include "db/AcCmColor.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableRecord.h"
#include "db/resbuf.h"
#include "ed/AcEditor.h"
#include "ed/acedUcs.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

std::wstring currentLayoutName()
{
    std::wstring name;
    acdbLayoutManager()->getActiveLayoutName(name, true);
    return name;
}

// A header variable the database keeps by name (numbers and points).
using Owned = std::optional<SysVarValue>;
using Taken = std::optional<bool>;

// The name is captured by value because the returned functions outlive the argument: in the loop
// below it is a temporary string made from a literal.
SystemVariables::Binding headerVariable(const std::wstring& name)
{
    return {[name]() -> Owned {
                AcDbDatabase* database = working();
                resbuf value{};
                if (database == nullptr || database->getSysVar(name.c_str(), value) != Acad::eOk)
                    return std::nullopt;
                // restype tells which member of the union was filled, and so which alternative of
                // SysVarValue to build. A short widens to int, and a type without a case here
                // reads as if there were no value.
                switch (value.restype) {
                case RTSHORT:
                    return static_cast<int>(value.resval.rint);
                case RTREAL:
                    return value.resval.rreal;
                case RTPOINT:
                case RT3DPOINT:
                    return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
                default:
                    return std::nullopt;
                }
            },
            [name](const SysVarValue& v) -> Taken {
                AcDbDatabase* database = working();
                if (database == nullptr)
                    return std::nullopt;
                resbuf value{};
                // The alternative that v holds decides the type sent, and no conversion between
                // numbers is made: an int 2 meant for a real variable goes out as RTSHORT, and
                // setSysVar decides whether to take it.
                if (const int* i = std::get_if<int>(&v)) {
                    value.restype = RTSHORT;
                    value.resval.rint = static_cast<short>(*i);
                } else if (const double* r = std::get_if<double>(&v)) {
                    value.restype = RTREAL;
                    value.resval.rreal = *r;
                } else if (const AcGePoint3d* p = std::get_if<AcGePoint3d>(&v)) {
                    value.restype = RT3DPOINT;
                    value.resval.rpoint[0] = p->x;
                    value.resval.rpoint[1] = p->y;
                    value.resval.rpoint[2] = p->z;
                } else {
                    // A string, for instance, ends here. The answer is false and not an empty
                    // optional, because there is a database and it is the value that does not fit.
                    return false;
                }
                return database->setSysVar(name.c_str(), value) == Acad::eOk;
            }};
}

// Gives an empty string when the record cannot be opened or has no name, so a getter built on it
// still returns a value in that case.
std::wstring recordName(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (record.openStatus() != Acad::eOk || record->getName(name) != Acad::eOk || name == nullptr)
        return {};
    // The characters are copied into the result before record is destroyed, so the caller never
    // holds a pointer into the record.
    return name;
}

// A current record of a symbol table, by the record's name.
SystemVariables::Binding currentRecord(AcDbObjectId (AcDbDatabase::*table)() const,
                                       AcDbObjectId (AcDbDatabase::*get)() const,
                                       Acad::ErrorStatus (AcDbDatabase::*set)(AcDbObjectId))
{
    // The member pointers are captured by copy, as the parameters are gone by the time the binding
    // runs. They are applied to whichever database is the working one then.
    return {[=]() -> Owned {
                AcDbDatabase* database = working();
                if (database == nullptr)
                    return std::nullopt;
                return recordName((database->*get)());
            },
            [=](const SysVarValue& v) -> Taken {
                AcDbDatabase* database = working();
                if (database == nullptr)
                    return std::nullopt;
                const std::wstring* name = std::get_if<std::wstring>(&v);
                if (name == nullptr)
                    return false;
                // The database keeps the current record as an id, so the name must first be found
                // in its table. A name the table does not have is refused, and the current record
                // stays as it was.
                AcDbObjectPointer<AcDbSymbolTable> records((database->*table)(), AcDb::kForRead);
                AcDbObjectId id;
                if (records.openStatus() != Acad::eOk || records->getAt(name->c_str(), id) != Acad::eOk)
                    return false;
                // The table is closed first, so that the database's setter does not run while this
                // function still holds it open.
                records.close();
                return (database->*set)(id) == Acad::eOk;
            }};
}

} // namespace

void bindDrawingVariables(SystemVariables& variables)
{
    // The database knows these under the same names, so one generic pair of functions serves them
    // without translation.
    for (const wchar_t* name : {L"AUNITS", L"AUPREC", L"CELTSCALE", L"CELWEIGHT", L"DIMLFAC", L"DIMLUNIT", L"DIMSCALE",
                                L"DIMTOL", L"INSBASE", L"INSUNITS",
                                L"LTSCALE", L"LUNITS", L"LUPREC", L"MEASUREMENT", L"ORTHOMODE", L"SORTENTS",
                                L"TEXTSIZE", L"TILEMODE"})
        variables.bind(name, headerVariable(name));
    // The table, the getter and the setter must be of the same kind of record. They all deal in
    // plain AcDbObjectId, so the compiler would accept a layer table beside a linetype setter.
    variables.bind(L"CLAYER", currentRecord(&AcDbDatabase::layerTableId, &AcDbDatabase::clayer, &AcDbDatabase::setClayer));
    variables.bind(L"CELTYPE",
                   currentRecord(&AcDbDatabase::linetypeTableId, &AcDbDatabase::celtype, &AcDbDatabase::setCeltype));
    variables.bind(L"TEXTSTYLE", currentRecord(&AcDbDatabase::textStyleTableId, &AcDbDatabase::textstyle,
                                               &AcDbDatabase::setTextstyle));
    variables.bind(L"DIMSTYLE",
                   currentRecord(&AcDbDatabase::dimStyleTableId, &AcDbDatabase::dimstyle, &AcDbDatabase::setDimstyle));
    variables.bind(L"CECOLOR", {[]() -> Owned {
                                    AcDbDatabase* database = working();
                                    return database ? Owned(database->cecolor().text()) : std::nullopt;
                                },
                                [](const SysVarValue& v) -> Taken {
                                    AcDbDatabase* database = working();
                                    if (database == nullptr)
                                        return std::nullopt;
                                    const std::wstring* text = std::get_if<std::wstring>(&v);
                                    AcCmColor color;
                                    // The order of the tests matters: text is checked for null
                                    // before it is dereferenced, and a text that names no colour
                                    // never reaches the database.
                                    return text && color.setFromText(*text) && database->setCecolor(color) == Acad::eOk;
                                }});
    // Paper space itself is current (1) when a layout shows; model space (2) otherwise.
    variables.bind(L"CVPORT", {[]() -> Owned {
                                   AcDbDatabase* database = working();
                                   return database ? Owned(database->tilemode() ? 2 : 1) : std::nullopt;
                               },
                               [](const SysVarValue&) -> Taken {
                                   // With a drawing open a write is refused; without one the empty
                                   // optional leaves the matter to the table of variables.
                                   return working() ? Taken(false) : std::nullopt;
                               }});
    // 1 once the drawing has a file of its own (opened or saved); a new drawing has only a name.
    variables.bind(L"DWGTITLED", {[]() -> Owned {
                                      AcDbDatabase* database = working();
                                      if (database == nullptr)
                                          return std::nullopt;
                                      // Starts as null so that a call which sets nothing reads as
                                      // 0, just as an empty file name does.
                                      const ACHAR* fileName = nullptr;
                                      database->getFilename(fileName);
                                      return fileName != nullptr && *fileName != 0 ? 1 : 0;
                                  },
                                  [](const SysVarValue&) -> Taken { return false; }});
    variables.bind(L"CTAB", {[]() -> Owned {
                                 std::wstring name;
                                 if (working() == nullptr ||
                                     acdbLayoutManager()->getActiveLayoutName(name, true) != Acad::eOk)
                                     return std::nullopt;
                                 return name;
                             },
                             [](const SysVarValue& v) -> Taken {
                                 if (working() == nullptr)
                                     return std::nullopt;
                                 const std::wstring* name = std::get_if<std::wstring>(&v);
                                 if (name == nullptr || acdbLayoutManager()->setCurrentLayout(name->c_str()) != Acad::eOk)
                                     return false;
                                 // Reactors are told only after the layout manager has taken the
                                 // name, and not at all when it refuses it.
                                 acedEditor->notify([&](AcEditorReactor& r) { r.layoutSwitched(name->c_str()); });
                                 return true;
                             }});
    // The current document's user coordinate system (world coordinates) and the view of its
    // current layout (the centre in user coordinates); read-only, the UCS and ZOOM commands set them.
    variables.bind(L"UCSORG", {[]() -> Owned {
                                   AcApDocument* document = acDocManager->curDocument();
                                   // The matrix takes user coordinates to world coordinates, so
                                   // the image of the origin is the place of the UCS in the world:
                                   // a UCS moved by (5, 2, 0) reads as (5, 2, 0).
                                   return document ? Owned(document->ucs() * AcGePoint3d::kOrigin)
                                                   : std::nullopt;
                               },
                               nullptr});
    variables.bind(L"UCSXDIR", {[]() -> Owned {
                                    AcApDocument* document = acDocManager->curDocument();
                                    if (document == nullptr)
                                        return std::nullopt;
                                    // Transformed as a vector, the axis takes no part of the UCS
                                    // origin; normal() brings it to unit length. It is handed out
                                    // as a point because that is how the bindings here carry three
                                    // coordinates.
                                    const AcGeVector3d x = (document->ucs() * AcGeVector3d::kXAxis).normal();
                                    return Owned(AcGePoint3d(x.x, x.y, x.z));
                                },
                                nullptr});
    variables.bind(L"VIEWCTR", {[]() -> Owned {
                                    AcApDocument* document = acDocManager->curDocument();
                                    // Both are needed: the document holds the view, and the name
                                    // of the layout is asked for only when there is a working
                                    // database.
                                    if (document == nullptr || working() == nullptr)
                                        return std::nullopt;
                                    return Owned(worldToUcs(document->view(currentLayoutName()).centre));
                                },
                                nullptr});
    variables.bind(L"VIEWSIZE", {[]() -> Owned {
                                     AcApDocument* document = acDocManager->curDocument();
                                     if (document == nullptr || working() == nullptr)
                                         return std::nullopt;
                                     // Views are kept by layout name, so this changes with the
                                     // current layout. A height is a length and, unlike the
                                     // centre, is not converted to user coordinates.
                                     return Owned(document->view(currentLayoutName()).height);
                                 },
                                 nullptr});
}
