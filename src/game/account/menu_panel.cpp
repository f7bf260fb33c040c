#include "game/account/menu_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/account/login_window.h"
#include "game/account/start_screens.h"
#include "game/account/zone_picker.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "game/core/shell.h"
#include "game/core/tip_util.h"
#include "game/hero/player_hero.h"
#include "game/net/base_business.h"
#include "game/net/server_timer_util.h"
#include "game/net/user_data_service.h"
#include "platform/account_service.h"
#include "platform/device_store.h"
#include "platform/runtime.h"
#include "wire/save_text.h"

namespace iron {
namespace {

constexpr int kMaxRetries = 3;
constexpr int kStatusWiped = 1;
constexpr int kStatusBarred = 2;
/// The picker builds a cell for each zone, so the server's count is not taken on trust.
constexpr int kMaxZoneCount = 1000;

GameSaveAndLoad& saves() {
    return GameSaveAndLoad::getInstance();
}

void offerDownload(const std::string& url) {
    const auto download = [url] {
        if (!url.empty()) {
            Runtime::openUrl(url);
        }
        ironOathForMobile::Sureback();
    };
    TipUtil::getTip3("发现有新的版本请更新游戏（建议在WIFI环境下更新）", true, download,
                     ironOathForMobile::Sureback);
}

} // namespace

menuPanel::menuPanel() {
    type = name = "menupanel";
    DeviceStore::onWriteFailure(reportDeviceStoreFailure);
}

void menuPanel::added() {
    moveTo({(Consts::viewWidth() - Consts::GWidth) / 2, (Consts::viewHeight() - Consts::GHeight) / 2});
    GameEngine::SetBackImage(assets().texture("backimg0000"), true);
    // Met as the time-out happens, so that the dialog layer's own box never shows in its place.
    TipUtil::answerTimeOuts(*this, [this] {
        TipUtil::hideHandler();
        TipUtil::getTip2("网络不给力呀", true, guard([this] { Chongshi(); }));
    });

    if (Consts::changeid) {
        // The run may have passed midnight since the clock was read.
        Consts::sertimer().gettime();
        initmenu();
        listenToAccountService();
        AccountService::endLogin();
        TipUtil::getWaitTip();
    } else if (std::exchange(Consts::herochange, false)) {
        Consts::sertimer().gettime();
        showCharacters();
    } else {
        TipUtil::getWaitTip();
        askVersion();
    }
}

void menuPanel::destroy() {
    attempt_.cancelCallbacks();
    dispose();
    if (existing() == this) {
        exitInstance();
    }
}

void menuPanel::askVersion() {
    UserDataService::getInstance().QUERY_VISIONUP.connect(
        *this, [this](const auto& answer) { CheckVision(answer); });
    UserDataService::VisionUp(Consts::version);
}

void menuPanel::CheckVision(const VersionAnswer& answer) {
    UserDataService::getInstance().QUERY_VISIONUP.disconnect(*this);
    checkupok_ = true;
    if (answer.Result == 1) {
        TipUtil::HideWaitTip();
        // A late answer finds the time-out box open, whose retry would lead past the newer version.
        TipUtil::hideHandler();
        return offerDownload(answer.Url);
    }
    Consts::servercountnum = std::clamp(answer.Serverlist, 1, kMaxZoneCount);
    UserDataService::GetNotice(guard([this](const std::optional<std::string>& notice) {
        if (notice) {
            Consts::noticestr = *notice;
            askClock();
        }
    }));
}

void menuPanel::askClock() {
    // A notice that comes after the menu must not throw the player back to it.
    if (!timeok_) {
        Consts::sertimer().COMPLETE.connect(*this, [this] {
            Consts::sertimer().COMPLETE.disconnect(*this);
            timeok_ = true;
            TipUtil::HideWaitTip();
            TipUtil::hideHandler();
            initmenu();
        });
    }
    Consts::sertimer().gettime();
}

/// The retry after a time-out. Once the menu shows, its start button is the way to try again.
void menuPanel::Chongshi() {
    if (timeok_ || savedataok_) {
        return;
    }
    if (Consts::changeid) {
        // A new login would replace the token that the last save needs, or fetch the save before it.
        return saves().isSaving() ? TipUtil::getWaitTip() : Startgame();
    }
    if (++timescount_ > kMaxRetries) {
        return ironOathForMobile::Sureback();
    }
    attempt_.cancelCallbacks();
    TipUtil::getWaitTip();
    checkupok_ ? askClock() : askVersion();
}

void menuPanel::initmenu() {
    auto& title = showScreen<TitleScreen>();
    title.zoneBoxTouched.connect(*this, [this] { ChooseServer(); });
    title.started.connect(*this, [this] { Startgame(); });
    setZone(recentZones_.preferred(Consts::servercountnum));
}

void menuPanel::ChooseServer() {
    if (!serverboard_) {
        serverboard_ = make<ZonePicker>(recentZones_.list(), Consts::servercountnum);
        serverboard_->picked.connect(*this, [this](const Zone& zone) { setZone(zone); });
    }
    showAtScreenCorner(serverboard_);
}

void menuPanel::setZone(const Zone& zone) {
    // A login or a save still on its way is for the zone chosen before.
    attempt_.cancelCallbacks();
    zone_ = zone;
    Consts::serverId = std::to_string(zone.id);
    if (const auto title = std::dynamic_pointer_cast<TitleScreen>(menuspr_)) {
        title->showZone(zone.label());
    }
}

void menuPanel::Startgame() {
    attempt_.cancelCallbacks();
    dropZonePicker();
    recentZones_.recordStart(zone_);
    UserDataService::SetPlatform(zone_.platformCode());
    listenToAccountService();
    AccountService::openLogin();
}

void menuPanel::dropZonePicker() {
    if (serverboard_) {
        std::exchange(serverboard_, nullptr)->removeFromParent(true);
    }
}

void menuPanel::listenToAccountService() {
    AccountService::passwordNeeded.connect(attempt_,
                                           [this](const std::string& reason) { showLoginWindow(reason); });
    AccountService::status.connect(attempt_,
                                   [this](const AccountStatus& status) { loginSuccessHandler(status); });
}

void menuPanel::showLoginWindow(const std::string& reason) {
    if (!loginWindow_) {
        loginWindow_ = make<LoginWindow>();
        showAtScreenCorner(loginWindow_);
    }
    loginWindow_->ask(reason);
}

void menuPanel::loginSuccessHandler(const AccountStatus& status) {
    attempt_.cancelCallbacks();
    if (loginWindow_) {
        std::exchange(loginWindow_, nullptr)->removeFromParent(true);
    }
    Consts::changeid = false;
    if (status.kind == AccountStatus::Kind::Logout) {
        TipUtil::HideWaitTip();
        TipUtil::hideHandler();
    } else if (status.code == AccountStatus::kCompleted) {
        Consts::uid = status.uid;
        Consts::uname = status.userName;
        // Nothing of the account before may stand in for an answer that fails to come.
        saves().saveOb = {};
        saves().setTicket(0);
        LoginWindow::reopenOnRefusedToken();
        TipUtil::getWaitTip();
        UserDataService::ToQueryUserData(Consts::uid, attempt_.guard([this](const auto& answer) {
            if (answer) {
                return Okgetdata(*answer);
            }
            // Without the account's save nothing may go on, or a new hero's save would replace it. The
            // start button asks again.
            TipUtil::HideWaitTip();
            TipUtil::hideHandler();
            TipUtil::getTip2(TipUtil::kTimeOutText);
        }));
    }
}

void menuPanel::Okgetdata(const UserDataAnswer& answer) {
    savedataok_ = true;
    TipUtil::HideWaitTip();
    TipUtil::hideHandler();
    const bool known = answer.Result == 1;
    bar_ = known && answer.Status >= kStatusBarred ? std::optional(answer.Message) : std::nullopt;

    if (!known) {
        saves().saveOb = wire::Value::object();
        showCharacters();
    } else if (answer.Status == kStatusWiped) {
        TipUtil::getTip2(answer.Message, true, guard([this] { startEmpty(); }));
    } else if (!showSave(answer.Data) && !bar_) {
        // Going on with an empty save object would put it in the place of the stored one.
        return TipUtil::getTip2("存档无法读取，请稍后再试或联系服务器管理员");
    }
    saves().Gettictets();
    if (bar_) {
        showBar();
    }
}

/// False when the text cannot be decoded.
bool menuPanel::showSave(const std::optional<std::string>& saveText) {
    if (saveText == "") {
        startEmpty();
        return true;
    }
    auto save = wire::getReallyData(saveText.value_or(""));
    if (save) {
        saves().saveOb = std::move(*save);
        showCharacters();
    }
    return save.has_value();
}

void menuPanel::startEmpty() {
    saves().saveOb = wire::Value::object();
    saves().setTicket(0);
    showCharacters();
}

void menuPanel::showBar() {
    // The settings, where accounts are switched, are out of a barred player's reach.
    AccountService::forgetLogin();
    TipUtil::getTip2(*bar_, true, ironOathForMobile::Sureback);
}

void menuPanel::showCharacters() {
    const auto first =
        std::ranges::find_if(kSaveSlots, [](std::string_view key) { return saves().hasSave(key); });
    Consts::isNewGame = first == kSaveSlots.end();
    Consts::isNewGame ? initnewgame(0, false)
                      : initContinuegame(static_cast<int>(first - kSaveSlots.begin()));
}

void menuPanel::initContinuegame(int firstsave) {
    auto& slots = showScreen<SlotScreen>(firstsave);
    slots.continued.connect(*this, [this](int slot) { Gotown(slot, std::nullopt); });
    slots.deletionAsked.connect(*this, [this](int slot) { Delectsave(slot); });
    slots.emptySlotChosen.connect(*this, [this](int slot) { initnewgame(slot, true); });
}

void menuPanel::initnewgame(int slot, bool withBackButton) {
    auto& heroes = showScreen<NewHeroScreen>(withBackButton);
    heroes.started.connect(*this, [this, slot](int role) { Gotown(slot, role); });
    heroes.left.connect(*this, [this] { showCharacters(); });
}

/// The server hears of it with the next save.
void menuPanel::Delectsave(int slot) {
    TipUtil::getTip3("删除角色？", true, guard([this, slot] {
                         saves().saveOb.set(kSaveSlots[slot], wire::Value::null());
                         showCharacters();
                     }));
}

void menuPanel::Gotown(int slot, std::optional<int> newRole) {
    if (bar_) {
        return showBar();
    }
    Consts::saveIndex = kSaveSlots[slot];
    if (newRole) {
        createPlayerHero(*newRole);
        Consts::isSave = true;
    } else if (!saves().gameLoad(Consts::saveIndex)) {
        return;
    }
    Consts::loadindex = "initsecond";
    ChangeWorld::change(Consts::LOADING_WORLD);
    // A second tap in this frame must not start a second hero.
    cancelCallbacks();
}

template <class Screen, class... Args>
Screen& menuPanel::showScreen(Args... args) {
    dropZonePicker();
    if (menuspr_) {
        menuspr_->removeFromParent(true);
    }
    const auto screen = make<Screen>(args...);
    addChildAt(menuspr_ = screen, 0);
    return *screen;
}

void menuPanel::showAtScreenCorner(const Ptr<Container>& popup) {
    addChild(popup)->moveTo({-x, -y});
}

} // namespace iron
