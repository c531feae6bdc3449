#pragma once
// The choice behind every anchorage-length dialog: the five reference lists (concrete grade, steel
// group, bond condition, diameter, multiplier) in their combo boxes, selected as the drawing's
// settings say, and the length of the selected entries shown in whole centimetres. The dialogs
// keep their own controls, ids and texts; they hand them over here.
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "rx/AcArray.h"

#include <optional>

class KOBAR_ArxService;

class AnchorageChoice {
public:
    AnchorageChoice(KOBAR_ArxService& service, CComboBox& concretes, CComboBox& steels, CComboBox& bonds,
                    CComboBox& diameters, CComboBox& multipliers, CEdit& result);

    // Loads the lists into the combos, selects the drawing's entries (diameter 0: the drawing's
    // diameter; an entry a setting does not find: the first one) and shows the length.
    void fill(int diameter);
    // Shows the length of the selected entries; the edit stays empty when a list is empty, so that
    // no length is offered that the reference data do not give.
    void update();
    // The length in millimetres of the selected entries; nothing when a list is empty.
    std::optional<int> length() const;
    // Every list holds an entry and each combo has one selected.
    bool complete() const;
    // The selected diameter in millimetres; 0 without one.
    int selectedDiameter() const;

private:
    KOBAR_ArxService& service_;
    CComboBox& concretes_;
    CComboBox& steels_;
    CComboBox& bonds_;
    CComboBox& diameters_;
    CComboBox& multipliers_;
    CEdit& result_;
    AcArray<double> concreteValues_;
    AcArray<int> steelValues_;
    AcArray<double> bondFactors_;
    AcArray<int> diameterValues_;
    AcArray<double> multiplierValues_;
};
