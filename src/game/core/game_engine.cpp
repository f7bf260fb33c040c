/*
 * Brings the game up behind a splash picture, then runs the current world each frame with a
 * backdrop behind it. init queues the load and its progress callback leads to completeStartUp,
 * which swaps the splash for the backdrop and the tip layer before it raises started_. Until then
 * update returns at once. A world switch raises Consts::changeworld, and update answers it by
 * choosing the backdrop anew.
 */
#include "game/core/game_engine.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/shell.h"
#include "game/core/tip_util.h"
#include "game/core/widgets.h"
#include "game/goods/cacher_goods.h"
#include "game/goods/equipments.h"
#include "game/stage/level_manager.h"
#include "platform/asset_files.h"
#include "platform/runtime.h"
#include "tinderbox/tb_input.h"

namespace iron {
namespace {

constexpr double kPauseAfterLoadSeconds = 0.15;
constexpr int kBarWidth = 600;
constexpr int kBarHeight = 10;
constexpr double kBarDepth = 0.85;
constexpr double kBackdropOverlap = 1.5;

/// Read at once, since it is what shows while everything else loads.
Ptr<Texture> startLogo() {
    for (const AssetSource& source : findAssets(Consts::appDir / "embedded")) {
        if (source.name == "logo") {
            return loadAsset(source, false).textures[source.name];
        }
    }
    return nullptr;
}

} // namespace

void GameEngine::init() {
    if (_instance) {
        return;
    }
    _instance = this;
    const Rect& screen = ironOathForMobile::screenSize;
    // The smaller ratio lets the whole design area fit the screen both ways.
    Consts::screenScale = std::min(screen.width / Consts::GWidth, screen.height / Consts::GHeight);
    setScale(Consts::screenScale);
    // Just a flag: the backdrop is chosen later, in update, once the engine's own update has run.
    TB::switchRequested.connect(*this, [] { Consts::changeworld = true; });
    TBInput::accepts = [] { return Consts::isDebug; };

    splash_ = add<Container>();
    // As high as the screen and in proportion: a narrow screen loses some of its sides.
    const auto logo = splash_->add<Image>(startLogo());
    // The larger ratio makes the logo cover the view. For a view of 960 by 640 and a logo of 800
    // by 600, 1.2 wins over 1.07 and the logo becomes 960 by 720.
    logo->setScale(std::max(Consts::viewWidth() / logo->width(), Consts::viewHeight() / logo->height()));
    logo->x = (Consts::viewWidth() - logo->width()) / 2;
    const auto bar = splash_->add<ProgressBar>(kBarWidth, kBarHeight);
    bar->moveTo({(Consts::viewWidth() - kBarWidth) / 2, Consts::viewHeight() * kBarDepth});

    // The bar is held by reference, which works because splash_ owns it until completeStartUp, and
    // that runs after the last progress report.
    Consts::Myassetmanager.loadQueue(*this, [this, &bar = *bar](double ratio) {
        bar.setRatio(ratio);
        if (ratio == 1) {
            AnimationClock::delayCall(*this, kPauseAfterLoadSeconds, [this] { completeStartUp(); });
        }
    });
}

void GameEngine::completeStartUp() {
    Consts::Myassetmanager.keepLoaded();
    Runtime::guarded(ironOathForMobile::loadCompletHandler);
    std::exchange(splash_, nullptr)->removeFromParent(true);
    defaultBackdrop_ = assets().texture("ditu");
    buildBackdrop();
    TipUtil::initView();
    // Raised after the backdrop halves and the tip layer exist, since update reaches for both.
    started_ = true;
    ChangeWorld::change(Consts::MUNE_WORLD);
    Equipments::getInstance().init();
    CacherGoods::init();
}

void GameEngine::buildBackdrop() {
    backdrop_ = add<Container>();
    backdrop_->touchable = false;
    backdrop_->x = Consts::viewWidth() / 2;
    for (Ptr<Image>& half : backdropHalves_) {
        half = backdrop_->add<Image>("backimg0000");
    }
    // The halves cross the middle by 1.5 each, so a strip 3 wide is covered twice and no seam
    // shows.
    backdropHalves_[0]->x = -kBackdropOverlap;
    backdropHalves_[1]->x = kBackdropOverlap;
    backdropHalves_[1]->scaleX = -1;
}

void GameEngine::update() {
    if (!started_) {
        return;
    }
    Runtime::guarded([this] { TBEngine::update(); });
    TipUtil::update();
    if (Consts::changeworld) {
        Consts::changeworld = TB::pendingWorld() != nullptr; // A world's `begin` may have asked for the next.
        chooseBackdrop();
    }
}

void GameEngine::chooseBackdrop() {
    // This world keeps whatever picture is already up.
    if (ChangeWorld::runningKey() == ChangeWorld::MUNE_WORLD) {
        return;
    }
    const Ptr<Texture>& farView = LevelManager::getInstance().backtexture;
    // The level's far view counts only while the running world is the one ChangeWorld holds;
    // otherwise the default returns.
    SetBackImage(farView && &TB::world() == ChangeWorld::currentWorld.get() ? farView : defaultBackdrop_);
}

void GameEngine::SetBackImage(const Ptr<Texture>& texture, bool centred) {
    auto& halves = _instance->backdropHalves_;
    if (halves[0]->texture() == texture) {
        return;
    }
    for (const Ptr<Image>& half : halves) {
        half->setTexture(texture);
    }
    halves[1]->visible = centred; // Otherwise only its overlap would show, along the left edge.
    _instance->backdrop_->setScale(centred ? 1 : Consts::viewWidth() / Consts::GWidth);
    _instance->backdrop_->x = centred ? Consts::viewWidth() / 2 : 0;
}

} // namespace iron
