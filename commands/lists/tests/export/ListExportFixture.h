#pragma once
// A drawing with the data module's service over the shipped databases, for the list module's
// exports: bar shapes counted through labels as the label commands count them, bar lists, and the
// PDF files written into a folder of the test's own.
#include "ScheduleDrawingFixture.h"

#include "PdfReaders.h"

#include "QZTRBezVerlegt.h"
#include "QZTRBezVerlegtReact.h"
#include "QZTRMark.h"
#include "QZTRPosHerausReact.h"

#include "gi/TextMetrics.h"
#include "pdf/PdfPage.h"
#include "win/CodePages.h"
#include "win/WindowsPath.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ListExportTest : public ScheduleDrawing {
protected:
    static void SetUpTestSuite()
    {
        ScheduleDrawing::SetUpTestSuite();
        QZTRPosHerausReact::rxInit();
        QZTRBezVerlegt::rxInit();
        QZTRMark::rxInit();
        QZTRBezVerlegtReact::rxInit();
        acrxBuildClassHierarchy();
    }

    // A numbered bar shape of pieces x multi bars, its pieces stated by a free label.
    static AcDbObjectId appendCountedShape(int number, int diameter, const std::vector<BarVertex>& bar, int pieces,
                                           int multi = 1)
    {
        const AcDbObjectId id = appendShape(number, diameter, bar);
        {
            AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForWrite);
            shape->setMulti(static_cast<Adesk::UInt16>(multi));
            EXPECT_TRUE(shape->addNewReactor());
        }
        auto* label = new QZTRBezVerlegt();
        label->setMarkType(QZTRBezVerlegt::kFree);
        label->addMarkId(id);
        const AcDbObjectId labelId = appendToModel(label);
        {
            AcDbObjectPointer<QZTRBezVerlegt> open(labelId, AcDb::kForWrite);
            FreeBezVerlegtData data;
            data.pieces = pieces;
            data.total = pieces;
            EXPECT_EQ(open->setFreeBezVerlegt(data), Acad::eOk);
        }
        AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForRead);
        AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForWrite);
        links->addBezVerlegt(labelId);
        return id;
    }

    // A straight bar of that length (mm) along x.
    static std::vector<BarVertex> straight(double length) { return {{0, 0}, {length, 0}}; }

    static AcDbObjectId appendBarList(int first, int last)
    {
        auto* list = new QZTRStabListe();
        list->setStartNumber(static_cast<Adesk::UInt16>(first));
        list->setEndNumber(static_cast<Adesk::UInt16>(last));
        return appendToModel(list);
    }

    std::filesystem::path outputFile(const std::string& name) const { return folder.root() / name; }
    CString outputPath(const std::string& name) const { return CString(pathText(outputFile(name))); }

    static std::string content(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The words of a page and the first one of that text, or null.
    static const pdf_readers::Word* find(const std::vector<pdf_readers::Word>& words, const std::string& text,
                                         size_t occurrence = 0)
    {
        for (const pdf_readers::Word& word : words)
            if (word.text == text && occurrence-- == 0)
                return &word;
        return nullptr;
    }
    // Runs of blanks as one blank, so that texts compare whatever room the layout gave them.
    static std::string collapsed(const std::string& text)
    {
        std::string result;
        for (char c : text) {
            const bool blank = c == ' ' || c == '\n' || c == '\t';
            if (!blank || (!result.empty() && result.back() != ' '))
                result += blank ? ' ' : c;
        }
        return result;
    }

    // The width of a recorded text in its own font.
    static double textWidth(const PdfText& text)
    {
        return TextMetrics::advanceInEm(fromCodePage(text.font.codePage, text.bytes),
                                        text.font.style == PdfFontStyle::Bold ? TextMetrics::FontWeight::Bold
                                                                              : TextMetrics::FontWeight::Regular) *
               text.font.size;
    }

    static int count(const std::vector<pdf_readers::Word>& words, const std::string& text)
    {
        int found = 0;
        for (const pdf_readers::Word& word : words)
            found += word.text == text ? 1 : 0;
        return found;
    }
};
