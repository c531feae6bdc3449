// What a placed-bar label labels and the values it states: gathered from the objects its markers
// mark, from its own record or from its source label, and written back to the same places.
#include "QZTRBezVerlegt.h"

#include "BezVerlegtTextRules.h"
#include "ModuleHelpers.h"
#include "ObjectsService.h"
#include "QZTRAusLinie.h"
#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRMark.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"

#include <algorithm>
#include <limits>

namespace {

// Takes over the string: it is copied first and then released, so the caller must not use the
// pointer again. A null pointer gives an empty text.
CString takeMemo(ACHAR* memo)
{
    CString text = memo != nullptr ? memo : L"";
    acutDelString(memo);
    return text;
}

// The single-bar objects (placed bar, placed special shape, line distribution) keep the same four
// values.
template <class Single> void addSingleData(const Single& object, AcDbObjectId shape, BezVerlegtInfo& info)
{
    info.pieces.append(static_cast<int>(object.pieces()));
    info.grid.append(object.grid());
    // These objects keep no multiplier. The 0 says so, and their total is taken as stored instead
    // of being worked out from pieces times multiplier.
    info.multi = 0;
    // The object's total is unsigned and may exceed an int. It is capped before the cast, as a
    // larger value could turn negative.
    info.total = static_cast<int>(std::min<Adesk::UInt32>(object.total(), std::numeric_limits<int>::max()));
    info.memo = takeMemo(object.memo());
    info.shape = shape;
}

// Limits each number to the range of its field before the cast, which would otherwise wrap: a grid
// of 70000 is stored as 65535 and a total of -5 as 0. The multiplier is no parameter, as these
// objects have none.
template <class Single> void setSingleData(Single& object, int pieces, int grid, const CString& memo, int total)
{
    object.setPieces(static_cast<Adesk::UInt32>(std::max(pieces, 0)));
    object.setGrid(static_cast<Adesk::UInt16>(std::clamp(grid, 0, 0xFFFF)));
    object.setMemo(memo.GetString());
    object.setTotal(static_cast<Adesk::UInt32>(std::max(total, 0)));
}

// Adds in 64 bits and limits the result afterwards, so that many large counts end at the int limit
// instead of overflowing. An empty array gives 0.
int sumOf(const AcArray<int>& values)
{
    long long sum = 0;
    for (int value : values)
        sum += value;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CString diameterSymbol(KOBAR_ArxService& service)
{
    switch (service.getIntData(L"symbolDiameter")) {
    case 0:
        return L"ø";
    case 1:
        return L"Ø";
    default:
        return service.getStrData(L"symbolDefined", -1);
    }
}

} // namespace

// --- What the label labels

AcDbObjectIdArray QZTRBezVerlegt::getPosAusIds() const
{
    // Markers are opened even when erased, so their objects still count. A marker that does not
    // open is left out, so an index in the result need not match the index in markIds_. In a free
    // or linked label markIds_ holds the shape and not a marker, so callers deal with those types
    // first.
    assertReadEnabled();
    AcDbObjectIdArray marked;
    for (const AcDbObjectId& markId : markIds_) {
        AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead, true);
        if (mark.openStatus() == Acad::eOk)
            marked.append(mark->posAus());
    }
    return marked;
}

AcDbObjectId QZTRBezVerlegt::getPosHeraus() const
{
    assertReadEnabled();
    if (markIds_.isEmpty())
        return AcDbObjectId::kNull;
    // The first id has two meanings: in a free or linked label it is the shape itself, in the
    // other types a marker that has to be asked for its shape.
    if (isFreeOrLinked())
        return markIds_[0];
    AcDbObjectPointer<QZTRMark> mark(markIds_[0], AcDb::kForRead, true);
    return mark.openStatus() == Acad::eOk ? mark->getPosHeraus() : AcDbObjectId::kNull;
}

// A null id from getPosHeraus() fails to open like a missing object, so a label without a shape
// gives 0 here without a test of its own.
int QZTRBezVerlegt::getNumber() const
{
    AcDbEntityPointer shape(getPosHeraus(), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return 0;
    if (const QZTRPosHeraus* bar = QZTRPosHeraus::cast(shape.object()))
        return bar->number();
    if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(shape.object()))
        return special->number();
    return 0;
}

// Returns 1 for a bar shape, 2 for a special shape and 0 when the shape cannot be opened or is
// neither.
int QZTRBezVerlegt::getHerausType() const
{
    AcDbEntityPointer shape(getPosHeraus(), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return 0;
    if (shape->isKindOf(QZTRPosHeraus::desc()))
        return 1;
    return shape->isKindOf(QZTRDivHeraus::desc()) ? 2 : 0;
}

// Free and linked labels are answered first, as 6 and 7, because they mark no object. For the
// others the first marked object alone decides. An object of none of the tested classes gives 0,
// the same as no object at all.
int QZTRBezVerlegt::getAusType() const
{
    if (markType() == kFree)
        return 6;
    if (markType() == kLinked)
        return 7;
    const AcDbObjectIdArray marked = getPosAusIds();
    if (marked.isEmpty())
        return 0;
    AcDbEntityPointer object(marked[0], AcDb::kForRead);
    if (object.openStatus() != Acad::eOk)
        return 0;
    if (object->isKindOf(QZTRAusSchnitt::desc()))
        return 1;
    if (object->isKindOf(QZTRAusRand::desc()))
        return 2;
    if (object->isKindOf(QZTRAusRasterFrei::desc()))
        return 3;
    if (object->isKindOf(QZTRAusSchnittSingle::desc()))
        return 4;
    return object->isKindOf(QZTRAusLinie::desc()) ? 5 : 0;
}

// The factor from sizes on paper to drawing units. The cast keeps the fraction: scale 25 and unit
// 10 give 2.5, where whole numbers would give 2. A unit of 0 would divide by zero, so the scale
// alone is returned.
double QZTRBezVerlegt::getPBF() const
{
    int unit = 1;
    int scale = 1;
    getScaling(unit, scale);
    return unit != 0 ? static_cast<double>(scale) / unit : static_cast<double>(scale);
}

void QZTRBezVerlegt::updateHeraus() const
{
    // The typed pointer opens only a QZTRPosHeraus. For a label of another kind of shape, or of
    // none, the method ends here without an effect.
    AcDbObjectPointer<QZTRPosHeraus> shape(getPosHeraus(), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return;
    shape->updateDeltaListe();
    shape->updateBezHeraus();
}

void QZTRBezVerlegt::updateLinked() const
{
    for (const AcDbObjectId& linkedId : getBezLinkIds()) {
        AcDbObjectPointer<QZTRBezVerlegt> linked(linkedId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (linked.openStatus() != Acad::eOk)
            continue;
        // The layer stays as it is. The call counts as a change to the linked label, so that it is
        // drawn again with the values it now reads from its source.
        linked->setLayer(linked->layerId());
        linked->updateHeraus();
    }
}

// --- Label data

bool QZTRBezVerlegt::getAusData(const AcDbEntity& object, int index, BezVerlegtInfo& info)
{
    // Adds one object's values to info and tells the caller whether to stop. An object that holds
    // its own total overwrites info.total and returns true. A distribution returns false, so that
    // the next marked object can be added.
    if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(&object)) {
        addSingleData(*placed, placed->posHeraus(), info);
        return true;
    }
    if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(&object)) {
        addSingleData(*special, special->divHeraus(), info);
        return true;
    }
    if (const QZTRAusLinie* line = QZTRAusLinie::cast(&object)) {
        addSingleData(*line, line->posHeraus(), info);
        return true;
    }
    if (const QZTRAus* distribution = QZTRAus::cast(&object)) {
        const int pieces = distribution->getPieces();
        info.pieces.append(pieces);
        info.grid.append(distribution->getGrid(true));
        // Multiplier, remark and shape come from the first distribution and hold for the whole
        // label, so the caller must pass index 0 first.
        if (index == 0) {
            info.multi = distribution->multi();
            info.memo = takeMemo(distribution->memo());
            info.shape = distribution->posHeraus();
        }
        // Uses the multiplier kept from index 0 for each distribution: with multiplier 2 and
        // distributions of 5 and 3 pieces the total grows to 10 and then to 16.
        info.total += pieces * info.multi;
    }
    return false;
}

// Collects the values from the place that owns them: the label's own record for a free label,
// source and own record together for a linked one, the marked objects for the rest. Nothing is
// cached, so each call opens these objects again and sees their present state.
BezVerlegtInfo QZTRBezVerlegt::getBezVerlegtInfo() const
{
    assertReadEnabled();
    BezVerlegtInfo info;
    if (markType_ == kFree) {
        const FreeBezVerlegtData data = getFreeBezVerlegt();
        info.pieces.append(data.pieces);
        info.grid.append(data.grid);
        info.multi = data.multi;
        info.total = data.total;
        info.memo = data.memo;
        info.shape = markIds_.isEmpty() ? AcDbObjectId::kNull : markIds_[0];
        return info;
    }
    if (markType_ == kLinked) {
        AcDbObjectPointer<QZTRBezVerlegt> source(bezVerlegt_, AcDb::kForRead);
        // Without its source a linked label has no counts, so the info goes back as it was
        // created, without the label's own remark or shape.
        if (source.openStatus() != Acad::eOk)
            return info;
        const BezVerlegtInfo counted = source->getBezVerlegtInfo();
        // The type is read before the source is closed, as the pointer gives no access to it
        // afterwards.
        const Adesk::UInt16 sourceType = source->markType();
        source.close();
        const FreeBezVerlegtData own = getFreeBezVerlegt();
        // Pieces and spacings follow the source, while multiplier and remark belong to this label.
        // The same bars can so be stated with another multiplier.
        info.pieces = counted.pieces;
        info.grid = counted.grid;
        info.multi = own.multi;
        info.memo = own.memo;
        info.shape = markIds_.isEmpty() ? AcDbObjectId::kNull : markIds_[0];
        // The pieces are multiplied anew with this label's own multiplier: 5 and 3 pieces with
        // multiplier 2 give 16, whatever total the source states.
        if (sourceType != kDash && sourceType != kFree) {
            info.total = sumOf(counted.pieces) * own.multi;
        } else {
            // A dash or free source has a total of its own, which is taken over without the
            // multiplier. If the shape has a delta, 0 is stated instead.
            AcDbObjectPointer<QZTRPosHeraus> shape(info.shape, AcDb::kForRead);
            const bool variable = shape.openStatus() == Acad::eOk && shape->hasDelta();
            info.total = variable ? 0 : counted.total;
        }
        return info;
    }
    // While a temporary marker is set, its object alone is read and markIds_ is not looked at.
    if (tempMark_ != nullptr) {
        AcDbEntityPointer object(tempMark_->posAus(), AcDb::kForRead);
        if (object.openStatus() == Acad::eOk)
            getAusData(*object.object(), 0, info);
        return info;
    }
    const AcDbObjectIdArray marked = getPosAusIds();
    for (int i = 0; i < marked.length(); ++i) {
        AcDbEntityPointer object(marked[i], AcDb::kForRead);
        // Distributions are added up one after the other. The first object with its own total ends
        // the loop, so further marked objects do not change the values.
        if (object.openStatus() == Acad::eOk && getAusData(*object.object(), i, info))
            break;
    }
    return info;
}

// Writes to the same places getBezVerlegtInfo() reads from. A free or linked label stores all five
// values in its own record. Otherwise they go to the marked objects, each taking what it can hold.
Acad::ErrorStatus QZTRBezVerlegt::setBezVerlegtInfo(int pieces, int multi, int total, int grid, const CString& memo)
{
    assertWriteEnabled();
    if (isFreeOrLinked()) {
        FreeBezVerlegtData data = getFreeBezVerlegt();
        data.pieces = pieces;
        data.total = total;
        data.memo = memo;
        data.grid = grid;
        data.multi = multi;
        return setFreeBezVerlegt(data);
    }
    const AcDbObjectIdArray marked = getPosAusIds();
    for (int i = 0; i < marked.length(); ++i) {
        // The user's own values: a command checks first that it may change the marked objects.
        AcDbEntityPointer object(marked[i], AcDb::kForWrite);
        if (object.openStatus() != Acad::eOk)
            continue;
        // The total goes to the first object and the others get 0, so that a total of 12 over
        // three placed bars is stored as 12, 0 and 0 and not counted three times.
        const int ownTotal = i == 0 ? total : 0;
        if (QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(object.object()))
            setSingleData(*placed, pieces, grid, memo, ownTotal);
        else if (QZTRDivVerlegt* special = QZTRDivVerlegt::cast(object.object()))
            setSingleData(*special, pieces, grid, memo, ownTotal);
        else if (QZTRAusLinie* line = QZTRAusLinie::cast(object.object()))
            setSingleData(*line, pieces, grid, memo, ownTotal);
        else if (QZTRAus* distribution = QZTRAus::cast(object.object())) {
            // A distribution takes only multiplier and remark from the label; pieces, spacing and
            // total are not passed to it. The multiplier is held in one byte, so 300 is stored as
            // 255.
            distribution->setMulti(static_cast<Adesk::UInt8>(std::clamp(multi, 0, 0xFF)));
            distribution->setMemo(memo.GetString());
        }
    }
    return Acad::eOk;
}

namespace {

int firstOf(const AcArray<int>& values)
{
    return values.isEmpty() ? 0 : values.first();
}

} // namespace

// Like the setters below, reads all the values, replaces one and writes the whole set back, since
// setBezVerlegtInfo() takes no single value. With several values to change, one direct call saves
// opening the objects again for each.
Acad::ErrorStatus QZTRBezVerlegt::setPieces(int pieces)
{
    const BezVerlegtInfo info = getBezVerlegtInfo();
    return setBezVerlegtInfo(pieces, info.multi, info.total, firstOf(info.grid), info.memo);
}

// In a linked label the pieces and spacing written back are those of the source. They land in the
// label's record, but are read from the source again as long as the label stays linked.
Acad::ErrorStatus QZTRBezVerlegt::setMulti(int multi)
{
    const BezVerlegtInfo info = getBezVerlegtInfo();
    return setBezVerlegtInfo(firstOf(info.pieces), multi, info.total, firstOf(info.grid), info.memo);
}

Acad::ErrorStatus QZTRBezVerlegt::setTotal(int total)
{
    const BezVerlegtInfo info = getBezVerlegtInfo();
    return setBezVerlegtInfo(firstOf(info.pieces), info.multi, total, firstOf(info.grid), info.memo);
}

Acad::ErrorStatus QZTRBezVerlegt::setGrid(int grid)
{
    const BezVerlegtInfo info = getBezVerlegtInfo();
    return setBezVerlegtInfo(firstOf(info.pieces), info.multi, info.total, grid, info.memo);
}

Acad::ErrorStatus QZTRBezVerlegt::setMemo(const CString& memo)
{
    const BezVerlegtInfo info = getBezVerlegtInfo();
    return setBezVerlegtInfo(sumOf(info.pieces), info.multi, info.total, firstOf(info.grid), memo);
}

// This and the getters below gather the full information for one value. Code that needs several of
// them should call getBezVerlegtInfo() once.
int QZTRBezVerlegt::getMulti() const
{
    return getBezVerlegtInfo().multi;
}

int QZTRBezVerlegt::getTotal() const
{
    return getBezVerlegtInfo().total;
}

AcArray<int> QZTRBezVerlegt::getGrid() const
{
    return getBezVerlegtInfo().grid;
}

CString QZTRBezVerlegt::getMemo() const
{
    return getBezVerlegtInfo().memo;
}

CString QZTRBezVerlegt::getMemo1() const
{
    return memoLine1(getMemo());
}

CString QZTRBezVerlegt::getMemo2() const
{
    return memoLine2(getMemo());
}

// The remark is stored as one text with a line break between its two lines, so the other line is
// read first and joined on again. The break is written even when the second line is empty.
Acad::ErrorStatus QZTRBezVerlegt::setMemo1(const CString& text)
{
    return setMemo(text + L"\n" + getMemo2());
}

Acad::ErrorStatus QZTRBezVerlegt::setMemo2(const CString& text)
{
    return setMemo(getMemo1() + L"\n" + text);
}

// --- Texts

CString QZTRBezVerlegt::getDrawText(int& number, CString& memo, int& total, CString& gridText) const
{
    // Returns the description and fills the four references. If the shape cannot be opened or is
    // of neither kind, it returns an empty text and leaves them untouched, so callers must set
    // them beforehand. gridText is set in one case only, further down.
    assertReadEnabled();
    const BezVerlegtInfo info = getBezVerlegtInfo();
    int diameter = 0;
    {
        AcDbEntityPointer shape(info.shape, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return CString();
        if (const QZTRPosHeraus* bar = QZTRPosHeraus::cast(shape.object())) {
            number = bar->number();
            diameter = bar->diameter();
        } else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(shape.object())) {
            number = special->number();
            diameter = special->diameter();
        } else {
            return CString();
        }
    }
    number = std::max(number, 0);
    KOBAR_ArxService* service = objectsService();
    CString text = textPieces_;
    // textPieces_ is a pattern in which "<>" stands for the counted pieces. Hiding the pieces
    // empties only the placeholder; words the user typed around it stay.
    const CString expression = hidePieces_ != 0 ? CString()
                                                : piecesExpression(info.pieces, info.multi, hideMulti_ != 0,
                                                                   onlySum_ == 1);
    text.Replace(L"<>", expression);
    if (service != nullptr)
        text += diameterSymbol(*service);
    text += intToString(diameter);
    // The spacings are formatted by the service with its unit and mode settings. Without a service
    // the spacing is empty and the text is still built.
    const CString spacing =
        service == nullptr ? CString() : spacingText(info.grid, [service](int grid) {
            return service->getGridString(grid, service->getIntData(L"unitGrid"), service->getIntData(L"modeGrid"));
        });
    CString raster = textRaster_;
    // With "<>" in the pattern the spacing goes into the description: "s=<>" and a spacing of 15
    // give "s=15", and gridText stays as it was.
    if (raster.Find(L"<>") >= 0) {
        raster.Replace(L"<>", spacing);
        if (hideGrid_ == 0)
            text += raster;
    } else if (markType_ == kSpider || markType_ == kComb || markType_ == kLine) {
        // The pattern has no placeholder here, so the user's text replaces the spacing. The real
        // spacing goes out through gridText, and subWorldDraw() writes it small beside the circle:
        // "s=var" is shown in the description and 15 at the circle.
        if (hideGrid_ == 0) {
            gridText = spacing;
            text += raster;
        }
    } else if (hideGrid_ == 0) {
        text += raster;
    }
    memo = info.memo;
    total = info.total;
    return text;
}

// For callers that want the description alone; the other values are worked out as well and
// dropped.
CString QZTRBezVerlegt::getDrawText() const
{
    int number = 0;
    CString memo;
    int total = 0;
    CString gridText;
    return getDrawText(number, memo, total, gridText);
}

AcGeVector3d QZTRBezVerlegt::calculateTextVec(const AcGeVector3d& across, const AcGeVector3d& along,
                                              Adesk::UInt16 direct, Adesk::UInt16 side, bool beyondEnd, bool ortho,
                                              double rotation) const
{
    // Adds the line mode setting to the caller's values. Without a service the mode is 0.
    KOBAR_ArxService* service = objectsService();
    const int lineMode = service != nullptr ? service->getIntData(L"descrLineMode") : 0;
    return labelTextDirection(across, along, direct, side, beyondEnd, ortho, rotation, lineMode);
}
