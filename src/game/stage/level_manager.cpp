/*
 * Fills the current world for a scene name. setScene() handles the fixed screens itself and looks
 * other names up among the stage layouts, for which buildStage() adds the backdrop, the ground and
 * the banner. Backdrop and ground blocks are raised by the same lift, so they stay in line with
 * each other.
 */
#include "game/stage/level_manager.h"

#include "game/account/menu_panel.h"
#include "game/assets/init_texture.h"
#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/levelflow/lose_panel.h"
#include "game/levelflow/select_level.h"
#include "game/pk/pk_back_fire.h"
#include "game/pk/pk_lamp.h"
#include "game/stage/ground_block.h"
#include "game/stage/loading_screen.h"
#include "game/stage/stage_layout.h"
#include "game/stage/story.h"
#include "game/village/village_panel.h"
#include "tinderbox/tb.h"

namespace iron {
namespace {

constexpr Rect kVillageGround{-40, 545, 2000, 47};

/// Shows the stage's strip, which the asset cache keeps for a retry.
class StageBackdrop final : public TBEntity {
public:
    explicit StageBackdrop(const StageLayout& layout) : strip_(addChild(InitTexture::LevelBackground())) {
        touchable = false;
        moveTo({layout.backdrop.x, layout.backdrop.y - layout.lift()});
        if (layout.scene == Consts::SCENE_PK) {
            addFire({130, 180});
            addFire({900, 180});
        }
    }

    /// The strip stays with the asset cache for a retry; the arena's fires stop with the arena.
    void removed() override {
        // The fires are halted while fires_ still refers to them. Removing the children then only
        // detaches the strip, since strip_ holds it too.
        for (const Ptr<Clip>& fire : fires_)
            fire->halt();
        fires_.clear();
        removeChildren();
    }

private:
    void addFire(Point at) {
        // The reference points into fires_ and is good only until the next emplace_back(), which
        // may move the elements.
        const Ptr<Clip>& fire = fires_.emplace_back(addChild(makePKBackFire()));
        fire->setSize({150, 60});
        fire->moveTo(at);
    }

    Ptr<Container> strip_;
    std::vector<Ptr<Clip>> fires_;
};

} // namespace

void LevelManager::setScene(std::string_view scene) {
    BaseWorld& world = *ChangeWorld::currentWorld;
    if (scene == Consts::SCENE_LOADING) {
        world.add(LoadingPanel::getInstance());
    } else if (scene == Consts::SCENE_MENU) {
        world.add(menuPanel::getInstance());
        SoundManager::play("begin");
    } else if (scene == Consts::SCENE_SELECTLEVEL) {
        world.add(make<SelectLevel>());
        SoundManager::play("select");
    } else if (scene == Consts::SCENE_LOSE) {
        // The current world is the paused stage; the panel belongs to the overlay.
        TB::world().add(make<LosePanel>());
        SoundManager::play("over");
    } else if (scene == Consts::SCENE_VILLAGE) {
        world.add(make<VillagePanel>());
        world.add(make<GroundBlock>(kVillageGround));
        SoundManager::play("town");
    } else if (const StageLayout* layout = findStage(&StageLayout::scene, scene)) {
        // Reached when the name is none of the fixed screens but a layout has it; a name that
        // matches nothing leaves the world as it is.
        buildStage(*layout);
    }
}

void LevelManager::buildStage(const StageLayout& layout) {
    BaseWorld& world = *ChangeWorld::currentWorld;
    // Stays set while the stage runs; LoadingPanel::added() clears it when the next loading
    // begins.
    backtexture = InitTexture::LevelLongShottexture();
    // First, so that it rises from behind the arena.
    if (layout.scene == Consts::SCENE_PK)
        world.add(make<PKLamp>());
    world.add(make<StageBackdrop>(layout));
    // The block is taken by value because the layouts are shared for the whole run: lifting the
    // stored ones would move the ground further up at every retry.
    for (Rect block : layout.blocks) {
        block.y -= layout.lift();
        world.add(make<GroundBlock>(block));
    }
    world.add(make<Story>(layout));
    SoundManager::play(layout.music);
}

} // namespace iron
