/*
 * Drives the game: start puts the engine on the stage and hooks it to the frame signal, and each
 * frame then steps the current world and carries out a waiting switch. Switching ends the old
 * world before the new one begins.
 */
#include "tinderbox/tb_engine.h"

#include "platform/runtime.h"
#include "platform/stage.h"
#include "tinderbox/tb.h"
#include "tinderbox/tb_input.h"

namespace iron {
namespace {

constexpr int kWorldIndex = 1; // Above the backdrop, below the dialogs.

} // namespace

TBEngine::TBEngine() {
    TB::engine = this;
    // An empty first world, so that TB::world() is valid before the first switch.
    TB::world_ = add<TBWorld>();
}

TBEngine::~TBEngine() {
    // A newer engine may have taken the place already and must keep it.
    if (TB::engine == this) {
        TB::engine = nullptr;
    }
}

void TBEngine::start() {
    Stage& stage = Stage::get();
    stage.addChild(*this);
    TB::stage = &stage;
    TBInput::enable();
    TB::width = stage.screenSize.width;
    TB::height = stage.screenSize.height;
    TB::halfWidth = TB::width / 2;
    TB::halfHeight = TB::height / 2;
    // A world requested before start begins ahead of init; one requested in init waits for the
    // first update that runs.
    switchWorld();
    init();
    stage.enterFrame.connect(*this, [this] {
        if (!paused_) {
            Runtime::guarded([this] { update(); });
        }
        // Input is stepped during a pause too.
        TBInput::update();
    });
}

void TBEngine::setPaused(bool value) {
    paused_ = value;
    pauseChanged.emit(value ? EngineEvent::PAUSED : EngineEvent::UNPAUSED);
}

void TBEngine::update() {
    TBWorld& world = TB::world();
    if (world.active) {
        world.engineUpdate();
    }
    world.updateLists();
    switchWorld();
}

void TBEngine::switchWorld() {
    if (!TB::pending_) {
        return;
    }
    const Ptr<TBWorld> old = TB::world_;
    Runtime::guarded([&old] { old->end(); });
    old->removeFromParent();
    old->updateLists();
    keepUntilFrameEnd(old);

    // Emptied before begin, so a switch requested there stays pending for the next step.
    TB::world_ = std::exchange(TB::pending_, nullptr);
    // Undoes what setWorld did when this world was last left.
    TB::world_->touchable = true;
    TB::world_->updateLists();
    addChildAt(TB::world_, kWorldIndex);
    TB::world_->begin();
    TB::world_->updateLists();
}

} // namespace iron
