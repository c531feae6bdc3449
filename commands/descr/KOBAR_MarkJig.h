#pragma once
// Places a new marker together with its label: the marker follows the cursor (Enter puts it at
// the drawing's distance from where the rubber band starts), keywords switch ortho, turn the
// label's text, change the marker's type or let the marker join an existing label. The service's
// jig flag and ORTHOMODE are back as they were once the jig is gone, whatever the user did.
#include "ed/AcEdJig.h"

#include "db/AcDbObjectId.h"

#include <initializer_list>
#include <vector>

class KOBAR_ArxService;
class QZTRBezVerlegt;
class QZTRMark;

class KOBAR_MarkJig : public AcEdJig {
public:
    // What a keyword does, by its place in the prompt's list.
    struct KeywordAction {
        enum Kind { Ortho, Join, Direction, ChangeSide, Type };
        Kind kind;
        int value = 0;
        const wchar_t* global;
    };

    ~KOBAR_MarkJig() override;

    void run();
    bool accepted() const { return accepted_; }
    // The label the marker joins instead of its new one; null without.
    AcDbObjectId joinedLabel() const { return joinedLabel_; }

    DragStatus sampler() override;
    AcDbEntity* entity() const override;

protected:
    struct Setup {
        int prompt;
        const wchar_t* distanceKey;
        std::vector<KeywordAction> keywords;
        // For joining: the kind of label a joined one must be, and the marker's position number.
        int labelKind = -1;
        int number = 0;
    };
    KOBAR_MarkJig(KOBAR_ArxService& service, QZTRMark* marker, Setup setup);

    // The marker's own type keyword.
    virtual void setMarkerType(int type) = 0;
    // Whether an empty answer moves the marker before the drag ends.
    virtual bool updatesOnEmptyAnswer() const { return false; }

    KOBAR_ArxService& service_;
    QZTRMark* marker_;
    QZTRBezVerlegt* label_;
    AcGePoint3d current_;

private:
    // False when the keyword ends the jig.
    bool applyKeyword(const KeywordAction& action);

    Setup setup_;
    bool accepted_ = false;
    AcDbObjectId joinedLabel_;
};
