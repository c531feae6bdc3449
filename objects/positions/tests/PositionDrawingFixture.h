#pragma once
// A new drawing as the working database, with the position classes registered, for the tests of
// the objects that link positions together; reopen() saves it and reads it back.
#include "DrawingFixture.h"
#include "HerausContainer.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "rx/AcRxClass.h"

class PositionDrawing : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosHerausContainer::rxInit();
        QZTRPosHerausReact::rxInit();
        QZTRPosLaenge::rxInit();
        QZTRPosVerlegt::rxInit();
        QZTRDivHeraus::rxInit();
        QZTRDivHerausReact::rxInit();
        QZTRDivVerlegt::rxInit();
        acrxBuildClassHierarchy();
    }
};
