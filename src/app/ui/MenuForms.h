#pragma once

#include <functional>

class QWidget;

namespace quendara {

class Game;

// The forms of other parts of the game that the main menu opens, filled in
// by main(). An opener left empty (a test's menu) shows its entry or button
// disabled.
struct MenuForms {
    // A modeless window the opener has shown; it must delete itself when
    // closed (Qt::WA_DeleteOnClose), which is how the menu knows it is gone.
    using Modeless = std::function<QWidget*(Game&)>;
    // A form run modally over the menu; returns when it is closed.
    using Modal = std::function<void(Game&, QWidget* parent)>;

    // The menu hides while these are open and comes back when they close.
    Modeless newCareer;  // Form60
    Modeless practice;   // Form66
    // The career portal (frmPreparation) for career().careerName: the menu
    // closes and a fresh menu, with its whole start-up, opens after it.
    Modeless careerPortal;
    // The statistics browser (Form54), opened by the splash.
    Modeless statsBrowser;

    // Utilities page.
    Modal defaultTeams;    // Form23
    Modal injuryEditor;    // frmInjury
    Modal reportEditor;    // frmReport
    Modal importRosters;   // Form57
    Modal redraft;         // frmRedraft
    Modal locationEditor;  // frmPlayerLoc
    Modal outlineTool;     // frmCoordGet
    Modal scoutingImport;  // Form21
    // Developer tools: on the Utilities page only with QUENDARA_DEVELOPER set.
    Modal htmlConverter;  // Form53
    // Player Editor page.
    Modal playerEditor;  // Form72
    Modal playerGrid;    // frmEditPlayerGrid
    Modal nameEditor;    // frmNameEditor
    // Buttons the menu keeps hidden.
    Modal schedule;            // frmSchedule
    Modal statsToRatings;      // frmStatstoRatings
    Modeless playerFactory;    // frmPlayerFactory
    Modeless factoryTeam;      // frmPlayerFactory_team
    Modeless factoryGenerate;  // frmPlayerFactory_generate
    Modeless salary;           // frmSalary
    // Developer tools, on the Utilities page only with QUENDARA_DEVELOPER set.
    Modal rookieTester;  // frmrookietest
    Modal debugForm;     // frmDEBUG
};

}  // namespace quendara
