#pragma once
#include "ap/AcPane.h"

#include <string>
#include <vector>

// The application status bar: the panes modules add, in order. Headless nothing is shown: the
// host clicks a pane for a script line "pane N click" (N counts from 1) and the panes' texts can
// be read back. The status bar does not own the panes.
class AcApStatusBar {
public:
    int Add(AcPane* pane, BOOL update = TRUE);
    BOOL Insert(int index, AcPane* pane, BOOL update = TRUE);
    BOOL Remove(AcPane* pane, BOOL update = TRUE);
    BOOL RemoveAll(BOOL update = TRUE);
    AcPane* GetPane(int index) const;
    int GetPaneCount() const { return static_cast<int>(panes_.size()); }
    void Update() { ++updates_; }
    int updateCount() const { return updates_; }

    // The host's side: a left click on the pane at index (from 0); false when there is no such
    // pane or it is disabled or hidden.
    bool click(int index);
    // The texts of the visible panes, each in brackets: "[ 1:50 ][ [mm] - 1:50 ]".
    std::wstring text() const;

private:
    std::vector<AcPane*> panes_;
    int updates_ = 0;
};

AcApStatusBar* acedGetApplicationStatusBar();
