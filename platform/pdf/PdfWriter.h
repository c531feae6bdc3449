#pragma once
// Turns recorded pages into the bytes of a PDF file with libharu.
#include "pdf/PdfPage.h"
#include "win/PictureFiles.h"

#include <map>
#include <string>
#include <vector>

struct PdfDocumentInfo {
    std::string creator;
    std::string title;
    bool showTitle = false;
};

// The pictures are those the pages place, by path. False when libharu refuses; a picture that
// cannot be taken is left out. Memory running short, libharu's too, goes on as std::bad_alloc.
bool writePdf(const std::vector<PdfPage>& pages, const PdfDocumentInfo& info,
              const std::map<std::wstring, const PictureFile*>& pictures, std::string& bytes);
