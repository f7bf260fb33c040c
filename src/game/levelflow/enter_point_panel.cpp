/*
 * Places the exit portal in the current stage and ends the stage when it is tapped. open() creates
 * it, added() sets its position and depth once it has a world, and update() lets it fall hidden
 * until it lands.
 */
#include "game/levelflow/enter_point_panel.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/levelflow/play_rules.h"
#include "game/levelflow/stage_counters.h"

namespace iron {
namespace {

constexpr double kFps = 15;
constexpr double kRightOfHud = 650;
constexpr double kActionPadRoom = 488; // On a narrow screen the skill buttons would cover the portal.

// Weak, so that this record does not keep a portal alive after its stage has dropped it.
std::weak_ptr<EnterPointPanel> latest;

} // namespace

EnterPointPanel::EnterPointPanel()
    : mv_(add<Clip>(assets().atlas("enterpoint")->getTextures("enterpoint"), kFps)) {
    type = "Enterpoint";
    touchable = true;
    mv_->name = "enterpoint";
    mv_->visible = false;
    mv_->touched.connect(*this, [this](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Began) {
            onEnterPoint();
        }
    });
}

void EnterPointPanel::open() {
    // A portal that still exists but has left its world does not count, so a new one is made.
    if (const auto present = latest.lock(); present && present->world) {
        return;
    }
    const auto portal = make<EnterPointPanel>();
    latest = portal;
    ChangeWorld::currentWorld->add(portal);
}

void EnterPointPanel::added() {
    mv_->start();
    // The smaller offset wins: a view 1000 wide gives 512, and from 1138 on it stays at 650.
    x = HeadBase::getInstance().x + std::min(kRightOfHud, Consts::viewWidth() - kActionPadRoom);
    if (const int heroIndex = world->getChildIndex(*Consts::hero); heroIndex >= 0) {
        // Taking the hero's index puts the portal just behind the hero.
        world->addChildAt(shared(), heroIndex);
    }
}

void EnterPointPanel::update() {
    if (!mv_->visible) {
        natureDown();
        // A fall speed of 0 after the step means it has landed; from then on it no longer falls.
        mv_->visible = downSpeed == 0;
    }
}

void EnterPointPanel::onEnterPoint() {
    const BaseWorld& stage = *ChangeWorld::currentWorld;
    // The timer counts frames, so this stores whole seconds. `stage` is read before the world
    // changes.
    StageCounters::comtime = stage.gameTimer / kFramesPerSecond;
    unlockNextLevel(Consts::hero->data, stage.levelIndex);
    ChangeWorld::change(ChangeWorld::LEVELCOMPLETE_WORLD);
    removeChildren(true);
}

} // namespace iron
