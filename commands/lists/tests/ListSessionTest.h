#pragma once
// A host session with the data, object and list modules loaded, as the loader starts them, and the
// creation, placing and label modules for the positions that the lists show, made as the engineer
// makes them.
#include "BvbsChecker.h"
#include "DrawingSessionTest.h"

#include <string>
#include <vector>

class ListSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startLists();

    // Draws a straight bar of that length (mm) at height y and makes it a position of the drawing's
    // next number; its placed bar gets a dash label stating the pieces.
    bool addBarPosition(int y, int length, int pieces);
    // Position 1 of ten bars of 1 m at height 0, its bar made variable from 100 to 200 cm and cut in
    // bundles with VARIANTLENGTH.
    bool addBundledBarPosition();
    // Sets the drawing's steel grade as the module defaults dialog does.
    bool setSteelGrade(const std::wstring& grade);
    // The handles of the drawing's objects of a class, in drawing order.
    std::vector<std::wstring> handles(const std::string& className) const;
    // The filed values of the last object of the class, one typed value each.
    std::vector<std::string> lastObject(const std::string& className) const;
    // A file in the session's folder, read whole; empty when there is none.
    std::string fileText(const std::string& name) const;
    // The BVBS file in the session's folder, read by the checker; every fault it finds fails the test.
    BvbsFile bvbs(const std::string& name) const;
};
