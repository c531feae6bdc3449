/*
 * Puts a placed bar into model space and enters its id in its shape's link reactor. Both public
 * functions go through appendLinked and differ only in the classes and the reactor method they
 * pass. It gets the reactor from linkReactorOf, opens it, appends the bar and lists the new id
 * last.
 */
#include "PlacedBarLinks.h"

#include "CommandTexts.h"

#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

// The shape's link reactor, made when the shape has none.
template <class Shape> AcDbObjectId linkReactorOf(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    AcDbObjectId reactorId = service.getPosHerausReactor(shapeId);
    if (!reactorId.isNull())
        return reactorId;
    {
        // The block closes the shape, open for write, before the service is asked for its reactor
        // again.
        AcDbObjectPointer<Shape> shape(shapeId, AcDb::kForWrite);
        if (shape.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        shape->addNewReactor();
    }
    return service.getPosHerausReactor(shapeId);
}

template <class Shape, class Reactor, class Placed, class Add>
AcDbObjectId appendLinked(KOBAR_ArxService& service, std::unique_ptr<Placed> placed, AcDbObjectId shapeId,
                          NotLinkedNote note, Add add)
{
    const AcDbObjectId reactorId = linkReactorOf<Shape>(service, shapeId);
    AcDbObjectPointer<Reactor> reactor(reactorId, AcDb::kForWrite);
    AcDbObjectId placedId;
    // A null reactorId fails here too, as it cannot be opened. The reactor is tested first, so no
    // bar is appended that could not be listed; on failure placed still owns the bar and deletes
    // it.
    if (reactor.openStatus() != Acad::eOk || !appendToModelSpace(placedId, placed.get(), true)) {
        printCommandText(service, note.group, note.number);
        return AcDbObjectId::kNull;
    }
    // The database owns the bar from here on; without the release it would be deleted twice.
    placed.release();
    add(*reactor.object(), placedId);
    return placedId;
}

} // namespace

AcDbObjectId appendPlacedBar(KOBAR_ArxService& service, std::unique_ptr<QZTRPosVerlegt> placed,
                             AcDbObjectId positionId, NotLinkedNote note)
{
    return appendLinked<QZTRPosHeraus, QZTRPosHerausReact>(service, std::move(placed), positionId, note,
                                                           [](QZTRPosHerausReact& reactor, AcDbObjectId id) {
                                                               reactor.addPosVerlegt(id);
                                                           });
}

AcDbObjectId appendPlacedSpecialBar(KOBAR_ArxService& service, std::unique_ptr<QZTRDivVerlegt> placed,
                                    AcDbObjectId shapeId, NotLinkedNote note)
{
    return appendLinked<QZTRDivHeraus, QZTRDivHerausReact>(service, std::move(placed), shapeId, note,
                                                           [](QZTRDivHerausReact& reactor, AcDbObjectId id) {
                                                               reactor.addDivVerlegt(id);
                                                           });
}
