#pragma once

#include "game/account/zones.h"
#include "game/net/answers.h"
#include "platform/singleton.h"
#include "tinderbox/tb_entity.h"

namespace iron {

class LoginWindow;
class ZonePicker;
struct AccountStatus;

/// The start screen's way from the version check, by the zone and the login, to a character in the village.
class menuPanel final : public TBEntity, public Singleton<menuPanel> {
public:
    menuPanel();

    void added() override;
    /// Also ends every wait for an answer, and lets the next menu build a fresh panel.
    void destroy() override;

private:
    // Start-up.
    void askVersion();
    void CheckVision(const VersionAnswer& answer);
    void askClock();
    void Chongshi();

    // Zone and login.
    void initmenu();
    void ChooseServer();
    void setZone(const Zone& zone);
    void Startgame();
    void dropZonePicker();
    void listenToAccountService();
    void showLoginWindow(const std::string& reason);
    void loginSuccessHandler(const AccountStatus& status);
    void Okgetdata(const UserDataAnswer& answer);
    bool showSave(const std::optional<std::string>& saveText);
    void startEmpty();
    void showBar();

    // Characters.
    void showCharacters();
    void initContinuegame(int firstsave);
    void initnewgame(int slot, bool withBackButton);
    void Delectsave(int slot);
    void Gotown(int slot, std::optional<int> newRole);

    template <class Screen, class... Args>
    Screen& showScreen(Args... args);
    void showAtScreenCorner(const Ptr<Container>& popup);

    RecentZones recentZones_;
    Zone zone_;
    Ptr<Container> menuspr_;
    Ptr<ZonePicker> serverboard_;
    Ptr<LoginWindow> loginWindow_;
    /// The login and the save query under way. Whatever starts another, or changes the zone, ends them.
    Owner attempt_;
    /// What the server tells a barred account.
    std::optional<std::string> bar_;
    int timescount_ = 0;
    bool checkupok_ = false;
    bool timeok_ = false;
    bool savedataok_ = false;
};

} // namespace iron
