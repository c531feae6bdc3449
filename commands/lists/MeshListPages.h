#pragma once
// The pages of the three tables of the mesh lists: the quantity list of the positions, the order
// list of the stock sheets and the list of the rest meshes. Each row is 7 mm below the last under a
// common header box; a type's rows close with a sum row; a full page is closed with its frame and
// the table goes on under the header of a new one; the total row ends the table. No row runs below
// the body frame.
#include "mfc/CString.h"

class ListPdfPen;

class MeshListPages {
public:
    enum class Kind { Quantity, StockOrder, RestMeshes };

    struct Row {
        // The position number; 0 in the order lists.
        int number = 0;
        int count = 0;
        CString name;
        // cm.
        int length = 0;
        int width = 0;
        // kg/m²; a row weighs length x width x this for each of its count.
        double weightPerArea = 0.0;
    };

    // Every page the table adds is counted in pageCount.
    MeshListPages(const ListPdfPen& pen, Kind kind, int& pageCount);

    void row(const Row& row);
    // Closes the rows of one type with their weight.
    void sumRow(const CString& name, double weightPerArea);
    // The total weight of every row, on the last page, which it finishes.
    void totalRow();

private:
    void startPage();
    // The thick frame around the whole body and the column lines of the last block.
    void closeFullPage();
    void drawColumns(double lower, double upper, double reach) const;
    void paint() const;

    const ListPdfPen& pen_;
    Kind kind_;
    int& pageCount_;
    bool pageOpen_ = false;
    // The last baseline, and the top of the block of rows its column lines reach up to.
    double y_;
    double blockTop_;
    double sum_ = 0.0;
    double total_ = 0.0;
};
