#pragma once
// What the main window keeps for the plan, the favourites and "Co ugotuję?".

#include <string>
#include <vector>

#include "core/plan/list_change.h"
#include "core/plan/plan_file.h"
#include "ui/main/mainform.h"

class QAction;
class QToolButton;

namespace solvarin {
class PlanTab;
class Tcookfrm;
} // namespace solvarin

// The cook's lists as last read or written, and the widgets that show them (owned by Qt).
struct Tmainform::PlanPart {
    std::vector<solvarin::PlanEntry> plan;
    std::vector<std::string> favourites;
    std::vector<std::string> pantry;
    std::vector<std::string> staples;
    // The files' versions these were read from or last written as: a save applies its one
    // change to what another writer (a second window, the tool) saved meanwhile.
    solvarin::PlanVersion planSeen;
    solvarin::NamesVersion favouritesSeen, pantrySeen, staplesSeen;
    // False when the plan file could neither be read nor set aside: writing it would lose
    // what it holds, so the plan is kept in memory only.
    bool planWritable = true;
    solvarin::PlanTab* TabSheet3 = nullptr;
    solvarin::Tcookfrm* cook = nullptr;
    QAction* DodajDoPlanu1 = nullptr;
    QAction* Ulubiony1 = nullptr;
    QAction* CoUgotuje1 = nullptr;
    QAction* ListaZPlanu1 = nullptr;
    QToolButton* SpeedButton8 = nullptr; // "Do pl&anu"
    QToolButton* SpeedButton9 = nullptr; // the star
};
