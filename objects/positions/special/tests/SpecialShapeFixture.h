#pragma once
// A drawing for special-shape tests: the drawing fixture with the special-shape classes registered,
// lines standing in for dependants, and save-and-open that must give back the same bytes.
#include "DrawingFixture.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDivVerlegtReact.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHerausContainer.h"

#include "rx/AcRxClass.h"


class SpecialShapeFixture : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRDivHeraus::rxInit();
        QZTRDivHerausReact::rxInit();
        QZTRDivVerlegt::rxInit();
        QZTRDivVerlegtReact::rxInit();
        QZTRDrawSpace::rxInit();
        QZTRPosHerausContainer::rxInit();
        acrxBuildClassHierarchy();
    }

    // Saves, opens the file as the working drawing and saves it again: the second file must be the
    // same bytes.
    void reopenSameBytes()
    {
        const auto first = testFile(".kdw");
        const auto second = testFile("-again.kdw");
        reopenFrom(first);
        ASSERT_EQ(db_->saveAs(second.wstring().c_str()), Acad::eOk);
        EXPECT_EQ(bytesOf(first), bytesOf(second));
        std::filesystem::remove(first);
        std::filesystem::remove(second);
    }

    AcDbObjectId idOf(const AcDbHandle& handle) const
    {
        AcDbObjectId id;
        EXPECT_EQ(db_->getAcDbObjectId(id, false, handle), Acad::eOk);
        return id;
    }
};
