#include "game/core/shell.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/hero_skeletons.h"
#include "game/assets/sound_manager.h"
#include "game/controls/base_button.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/net_settings.h"
#include "game/net/user_data_service.h"
#include "platform/account_service.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "tinderbox/tb_input.h"
#include "wire/body.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr const char* kAnalyticsChannel = "7185my";

void save() {
    ironOathForMobile::leaving.emit();
    if (Consts::hero) {
        GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
    }
}

} // namespace

void ironOathForMobile::start(const std::string& analyticsKey) {
    const Size screen = Stage::get().screenSize;
    screenSize = {0, 0, screen.width, screen.height};
    Runtime::activated.connect(*this, [this] { returnToForeground(); });
    Runtime::deactivated.connect(*this, [this] { goToBackground(); });
    Runtime::backKey.connect(*this, [this] { askToExit(); });
    Runtime::closeRequested.connect(*this, Sureback);
    TipUtil::waitEnded.connect(*this, [this] { waitHidden_ = false; });
    Analytics::init(analyticsKey, kAnalyticsChannel);

    Audio::setFolder(Consts::appDir / "embedded/sounds");
    for (const char* folder : {"embedded", "assets/newtexture/nodispose", "assets/newtexture/begin"}) {
        Consts::Myassetmanager.enqueue(Consts::appDir / folder);
    }
    UserDataService::SetPlatform(std::string(wire::kPlatformCode));
    AccountService::init(NetSettings::mainurl, NetSettings::serverKey);
    engine_ = make<GameEngine>();
    engine_->start();
}

void ironOathForMobile::Sureback() {
    Runtime::exit(); // First, so that nothing that goes wrong below keeps the window open.
    save();
    AccountService::shutDown();
    Analytics::pause();
}

void ironOathForMobile::loadCompletHandler() {
    registerHeroSkeletons();
}

void ironOathForMobile::askToExit() {
    // Over an open box, the answer to this question would also answer that one.
    if (!TipUtil::isInit() || TipUtil::isBoxOpen()) {
        return;
    }
    // The notice board stands above the dialogs and asks nothing: the back key puts it away, as its
    // close button does, rather than opening the question out of sight beneath it.
    if (const auto board =
            GameEngine::_instance ? GameEngine::_instance->getChildByName("notice") : nullptr) {
        board->removeFromParent(true);
        return;
    }
    const bool waiting = TipUtil::waittime > 0;
    if (waiting) {
        TipUtil::HideWaitTip();
    }
    waitHidden_ = waiting;
    TipUtil::getTip3("确定要退出游戏？", true, Sureback, [this] { Nowant(); });
    TipUtil::boxOpening.connect(*this, [this] { withdrawExitQuestion(); });
}

/// The game goes on under the question, and a late answer may bring a box that needs its own reply.
void ironOathForMobile::withdrawExitQuestion() {
    TipUtil::boxOpening.disconnect(*this);
    if (TipUtil::isBoxOpen()) {
        TipUtil::hideHandler();
        Nowant();
    }
}

void ironOathForMobile::Nowant() {
    if (std::exchange(waitHidden_, false)) {
        TipUtil::getWaitTip();
    }
}

void ironOathForMobile::goToBackground() {
    if (const auto& hero = Consts::hero) {
        GameSaveAndLoad::statistic(
            "yuanbao", fmt::format("{}|{}|{}", Consts::role, hero->data.level(), hero->data.money()));
    }
    save();
    mutedForBackground_ = SoundManager::soundStay;
    if (mutedForBackground_) {
        SoundManager::controlSound();
    }
}

void ironOathForMobile::returnToForeground() {
    if (std::exchange(mutedForBackground_, false)) {
        SoundManager::controlSound();
    }
    resetPads();
    TBInput::clear();
}

} // namespace iron
