#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <string_view>

#include "app/StartUp.h"
#include "app/ui/MenuForms.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace quendara {

class ClickLabel;
class Prompts;
class Game;
class VersionFetcher;
class Wait;

// The first window: runs the start-up and leads to every part of the game.
// Closing it ends the program, unless it was closed to open a career.
class MainMenuForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMenuEntries = 7;

    MainMenuForm(Game& game, MenuForms forms, Prompts& dialogs, Wait& wait, QWidget* parent = nullptr);

    // A new menu as its own window, maximised, deleted when closed.
    static MainMenuForm* open(Game& game, const MenuForms& forms, Prompts& dialogs, Wait& wait);

    void getSettings();
    void getCurrentCareers();
    const StartupReport& startupReport() const { return report_; }
    bool endOnUnload() const { return endOnUnload_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    QVBoxLayout* buildMenuColumn();
    QVBoxLayout* buildPage();
    QGridLayout* buildToolButtons();
    QFrame* buildInfoCard();
    // Each button and entry opens its form; one whose form is not built is off.
    void wirePageButtons();
    void wireInfoCard();
    void applyStartup();
    void fillSettingsList(const SettingsChoice& choice);
    void menuClicked(int entry);
    void menuHovered(int entry);
    void setMenuLook(int hovered);
    void linkHovered(QLabel* link);
    void setLinkColour(QLabel* link, const QColor& colour);
    void resetLinks();
    void hidePageControls();
    void showButtonPage(const QString& title, const std::vector<QPushButton*>& buttons);
    void showLoadCareer();
    void openModeless(const MenuForms::Modeless& opener);
    void openModal(const MenuForms::Modal& opener);
    void openStatsBrowser();
    void openManual();
    // A page of the game folder's manual in the web browser, or where it is.
    void openManualPage(std::string_view page);
    void loadCareer();
    // Opens the portal of career().careerName and closes the menu; false
    // when it could not be opened (the menu stays).
    bool openPortal();
    void openBackupForm();
    void openSettingsEditor();
    void settingsChosen(int index);
    void checkForUpdates();
    void updateResultClicked();
    void openHomePage();
    void openDonationPage();
    bool openLink(const QString& target);
    QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent);

    Game& game_;
    MenuForms forms_;
    Prompts& dialogs_;
    Wait& wait_;
    StartupReport report_;
    bool endOnUnload_ = true;
    bool careersFound_ = false;
    bool rebuildingSettings_ = false;

    std::array<ClickLabel*, kMenuEntries> lblmenu_{};
    QLabel* pageTitle_ = nullptr;  // lblheading_1
    QComboBox* cmbSeasonSlot_ = nullptr;
    QLabel* lblcareers_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QListWidget* lstBirthdays_ = nullptr;
    ClickLabel* lblUpdatesLink_ = nullptr;
    ClickLabel* lblUpdateResult_ = nullptr;
    ClickLabel* lblWeb_ = nullptr;
    ClickLabel* lblDonateLink_ = nullptr;
    QLabel* lblNotice_ = nullptr;
    QLabel* lbldate_ = nullptr;
    QComboBox* cmbSettings_ = nullptr;
    std::vector<QPushButton*> utilityButtons_;
    std::vector<QPushButton*> editorButtons_;
    std::map<QLabel*, QColor> linkColours_;
    VersionFetcher* fetcher_ = nullptr;
};

}  // namespace quendara
