#include "game/core/change_world.h"

#include "game/account/world_mune.h"
#include "game/bag/package_panel.h"
#include "game/bag/worldbackpack.h"
#include "game/controls/base_button.h"
#include "game/core/consts.h"
#include "game/levelflow/level_complete.h"
#include "game/levelflow/select_level.h"
#include "game/levelflow/set_panel.h"
#include "game/pk/world_pk.h"
#include "game/pk/world_pk_panel.h"
#include "game/skills/skill_panel.h"
#include "game/smithy/world_duanzao.h"
#include "game/stage/loading_screen.h"
#include "game/stage/stage_world.h"
#include "game/village/shop.h"
#include "game/village/world_village.h"

namespace iron {
namespace {

enum class Kind {
    Screen,  ///< Becomes the current world.
    Place,   ///< The same, and the hero walks in it, so the pads are reset.
    Sequel,  ///< Ends the running world but leaves `currentWorld` to name it.
    Overlay, ///< Covers the current world.
};

struct Route {
    std::string_view key;
    Kind kind;
    Ptr<BaseWorld> (*world)();
};

template <class World>
Ptr<BaseWorld> fresh() {
    return make<World>();
}

template <class World>
Ptr<BaseWorld> single() {
    return World::sharedInstance();
}

template <const char* const& scene>
Ptr<BaseWorld> plain() {
    return make<SceneWorld>(scene);
}

/// The levels and dungeons are not listed here: `StageWorld` knows their keys.
constexpr Route kRoutes[]{
    {ChangeWorld::MUNE_WORLD, Kind::Screen, fresh<WorldMune>},
    {ChangeWorld::LANGUAGE_WORLD, Kind::Screen, plain<Consts::SCENE_LANGUAGE>},
    {ChangeWorld::SELECTHERO_WORLD, Kind::Screen, plain<Consts::SCENE_SELECTHERO>},
    {ChangeWorld::LOADING_WORLD, Kind::Screen, fresh<WorldLoading>},
    {ChangeWorld::SELECTLEVEL_WORLD, Kind::Screen, fresh<WorldSelectLevel>},
    {ChangeWorld::VILLAGE_WORLD, Kind::Place, single<WorldVillage>},
    {Consts::PK_WORLD, Kind::Place, single<WorldPK>},
    {Consts::PKPANLE_WORLD, Kind::Sequel, single<WorldPKPanel>},
    {ChangeWorld::LEVELCOMPLETE_WORLD, Kind::Sequel, fresh<Worldlevelcompletedo>},
    {ChangeWorld::LOSE_WORLD, Kind::Overlay, plain<Consts::SCENE_LOSE>},
    {ChangeWorld::SETPANEL_WORLD, Kind::Overlay, single<SetPanel>},
    {ChangeWorld::SKILLPANEL_WORLD, Kind::Overlay, single<SkillPanel>},
    {ChangeWorld::SHOP_WORLD, Kind::Overlay, single<WorldShop>},
    {ChangeWorld::PACKAGEPANEL_WORLD, Kind::Overlay, single<PackagePanel>},
    {ChangeWorld::BACKPACK_WORLD, Kind::Overlay, single<Worldbackpack>},
    {ChangeWorld::SMITHY_WORLD, Kind::Overlay, single<WorldDuanzao>},
};

std::weak_ptr<TBWorld> lastOverlay;

/// The running world is on its way out for good.
bool isLeaving() {
    const TBWorld* pending = TB::pendingWorld();
    return pending && pending != lastOverlay.lock().get();
}

void leaveFor(const Ptr<BaseWorld>& world, Kind kind) {
    // An overlay asked for earlier in this frame has lost, and must not save the running world from its end.
    if (ChangeWorld::currentWorld && world.get() != &TB::world()) {
        ChangeWorld::currentWorld->setPauseOnly(false);
    }
    if (kind != Kind::Sequel) {
        keepUntilFrameEnd(std::exchange(ChangeWorld::currentWorld, world));
    }
    TB::setWorld(world);
    if (kind != Kind::Screen) {
        resetPads();
    }
}

} // namespace

void ChangeWorld::change(std::string_view key) {
    const Route* route = std::ranges::find(kRoutes, key, &Route::key);
    const bool listed = route != std::end(kRoutes);
    const Ptr<BaseWorld> world = listed ? route->world() : StageWorld::forKey(key);
    if (!world) {
        return;
    }
    world->name = key;
    if (listed && route->kind == Kind::Overlay) {
        cover(world);
    } else {
        leaveFor(world, listed ? route->kind : Kind::Place);
    }
}

void ChangeWorld::cover(Ptr<TBWorld> overlay) {
    // So that a hero who falls in the frame in which he takes the exit has still won.
    if (isLeaving()) {
        return;
    }
    currentWorld->setPauseOnly(true);
    lastOverlay = overlay;
    TB::setWorld(std::move(overlay));
    resetPads();
}

void ChangeWorld::resume() {
    TB::setWorld(currentWorld);
}

std::string ChangeWorld::runningKey() {
    return TB::world().name;
}

} // namespace iron
