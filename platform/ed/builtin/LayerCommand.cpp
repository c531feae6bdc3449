// -LAYER: layers on the command line (new, make, set, on, off, freeze, thaw, lock, unlock, colour).
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/SymbolName.h"
#include "db/resbuf.h"
#include "ed/InputParsing.h"
#include "ed/Transcript.h"
#include "ed/WildcardMatch.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"

#include <functional>
#include <sstream>
#include <vector>

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

std::vector<std::wstring> nameList(const std::wstring& text)
{
    std::vector<std::wstring> names;
    std::wistringstream parts(text);
    std::wstring name;
    while (std::getline(parts, name, L','))
        if (!trimmed(name).empty())
            names.push_back(trimmed(name));
    return names;
}

AcDbObjectId layerNamed(const std::wstring& name)
{
    AcDbDatabase* database = working();
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(name.c_str(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// A layer of that name: the existing one or a new one.
AcDbObjectId layerMadeIfMissing(const std::wstring& name)
{
    if (AcDbObjectId existing = layerNamed(name); !existing.isNull())
        return existing;
    AcDbObjectPointer<AcDbLayerTable> table(working()->layerTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    auto* layer = new AcDbLayerTableRecord();
    AcDbObjectId id;
    if (layer->setName(name.c_str()) != Acad::eOk || table->add(id, layer) != Acad::eOk) {
        delete layer;
        Transcript::instance().line(L"Invalid layer name: " + name);
        return AcDbObjectId::kNull;
    }
    layer->close();
    return id;
}

// Every layer of the list, or none when a name cannot be a layer's.
void makeLayers(const std::vector<std::wstring>& names)
{
    for (const std::wstring& name : names)
        if (!isValidSymbolName(name)) {
            Transcript::instance().line(L"Invalid layer name: " + name + L"; no layer was made.");
            return;
        }
    for (const std::wstring& name : names)
        layerMadeIfMissing(name);
}

// Applies the change to every layer whose name fits one of the patterns of the list.
void forLayers(const std::wstring& list, const std::function<void(AcDbLayerTableRecord&, const std::wstring&)>& change)
{
    const std::vector<std::wstring> patterns = nameList(list);
    AcDbObjectPointer<AcDbLayerTable> table(working()->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return;
    const std::vector<AcDbObjectId> ids = table->recordIds();
    table.close();
    bool matched = false;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
        const ACHAR* name = nullptr;
        if (layer.openStatus() != Acad::eOk || layer->getName(name) != Acad::eOk)
            continue;
        const std::wstring layerName = name;
        for (const std::wstring& pattern : patterns) {
            if (wildcardMatch(layerName, pattern)) {
                change(*layer.object(), layerName);
                matched = true;
                break;
            }
        }
    }
    if (!matched)
        Transcript::instance().line(L"No matching layer names found.");
}

std::wstring currentLayerName()
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(working()->clayer(), AcDb::kForRead);
    const ACHAR* name = nullptr;
    return layer.openStatus() == Acad::eOk && layer->getName(name) == Acad::eOk ? name : L"0";
}

} // namespace

void layerCommand()
{
    if (working() == nullptr)
        return;
    for (;;) {
        Transcript::instance().line(L"Current layer:  \"" + currentLayerName() + L"\"");
        CommandAnswer option = askKeyword(L"\nEnter an option [Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: ",
                                          L"Make Set New ON OFF Color Freeze Thaw LOck Unlock");
        if (option.status != RTKWORD)
            return;
        const std::wstring& verb = option.text;
        if (verb == L"Make" || verb == L"Set") {
            CommandAnswer name = askText(verb == L"Make" ? L"\nEnter name for new layer (becomes the current layer): "
                                                         : L"\nEnter layer name to make current: ",
                                         true);
            if (name.status != RTNORM || name.text.empty())
                continue;
            const AcDbObjectId id = verb == L"Make" ? layerMadeIfMissing(name.text) : layerNamed(name.text);
            if (id.isNull()) {
                Transcript::instance().line(L"Cannot find layer \"" + name.text + L"\".");
                continue;
            }
            if (working()->setClayer(id) != Acad::eOk)
                Transcript::instance().line(L"Cannot set layer \"" + name.text + L"\" current.");
            continue;
        }
        if (verb == L"New") {
            CommandAnswer names = askText(L"\nEnter name list for new layer(s): ", true);
            makeLayers(nameList(names.text));
            continue;
        }
        if (verb == L"Color") {
            // An index or a true colour ("RGB:50,60,70"), as CECOLOR takes it; a layer is no
            // "by" of anything.
            CommandAnswer color = askText(L"\nNew color: ", false);
            AcCmColor value;
            if (!value.setFromText(color.text) || value.isByLayer() || value.isByBlock()) {
                Transcript::instance().line(L"Invalid color number.");
                continue;
            }
            CommandAnswer names =
                askText(L"\nEnter name list of layer(s) for color " + color.text + L" <" + currentLayerName() + L">: ", true);
            forLayers(names.text.empty() ? currentLayerName() : names.text,
                      [&](AcDbLayerTableRecord& layer, const std::wstring&) { layer.setColor(value); });
            continue;
        }
        const std::wstring verbLower = verb == L"ON"       ? L"turn on"
                                       : verb == L"OFF"    ? L"turn off"
                                       : verb == L"Freeze" ? L"freeze"
                                       : verb == L"Thaw"   ? L"thaw"
                                       : verb == L"LOck"   ? L"lock"
                                                           : L"unlock";
        CommandAnswer names = askText(L"\nEnter name list of layer(s) to " + verbLower + L": ", true);
        if (names.status != RTNORM)
            return;
        forLayers(names.text, [&](AcDbLayerTableRecord& layer, const std::wstring& name) {
            if (verb == L"ON" || verb == L"OFF") {
                layer.setIsOff(verb == L"OFF");
            } else if (verb == L"LOck" || verb == L"Unlock") {
                layer.setIsLocked(verb == L"LOck");
            } else if (layer.setIsFrozen(verb == L"Freeze") != Acad::eOk) {
                Transcript::instance().line(L"Cannot freeze layer \"" + name + L"\".  It is the CURRENT layer.");
            }
        });
    }
}
