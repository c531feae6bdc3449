#pragma once
// The data module's classes without a host: a private copy of the application folder, a new
// drawing as the working drawing and a started service over that folder, the module lying in
// the folder's "system" as installed.
#include "KOBAR_ArxService.h"
#include "TestAppFolder.h"

#include "db/AcDbDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// Registers the module's classes once per test program, as the module's start does.
void registerDataClasses();

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The module's path as the host would report it.
    CString modulePath() const { return folder.windowsRoot() + L"\\system\\KOBAR_DataDB.dbx"; }
    // A new drawing made the working drawing (the service's settings of the old one dropped).
    AcDbDatabase* newDrawing();
    // Saves the working drawing and opens it again as the working drawing.
    AcDbDatabase* saveAndReopen();

    TestAppFolder folder;
    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<KOBAR_ArxService> service;
};
