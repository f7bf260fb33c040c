#include "drive/hero_shortcut.h"

#include "game/account/game_save_and_load.h"
#include "game/account/zones.h"
#include "game/assets/init_texture.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "game/hero/player_hero.h"
#include "game/hero/rank_record.h"
#include "game/net/user_data_service.h"
#include "game/skills/skill_training.h"
#include "game/stage/loading_road.h"
#include "platform/account_service.h"
#include "tinderbox/tb.h"
#include "wire/save_text.h"

#include <algorithm>

namespace iron::drive {
namespace {

/// The levels at which a player comes by the first to the sixth stage of his hero's own equipment.
constexpr std::array kGearLevels{2, 5, 10, 15, 22, 28};
constexpr int kOrnamentLevel = 25;
constexpr int kLevelsPerStar = 6;
constexpr int kUsualStars = 5;
/// From here on a player is at the last stages, which cannot be won without the last stars.
constexpr int kVeteranLevel = 55;
constexpr int kLevelsPerStage = 3;
constexpr int kGoldPerLevel = 2000;

bool hasComeBy(const EquipmentData& record, const BaseHeroEntity& hero) {
    const int level = hero.data.level();
    if (record.isWeapon() || record.isArmour())
        return record._user == hero.role().name &&
               record._frame <=
                   std::ranges::count_if(kGearLevels, [level](int from) { return level >= from; });
    return level >= kOrnamentLevel && record.slot() != kSlotSuit;
}

void dress(BaseHeroEntity& hero) {
    const int level = hero.data.level();
    const int earnedStars =
        level >= kVeteranLevel ? kMaxStarLevel : std::min(level / kLevelsPerStar, kUsualStars);
    for (const EquipmentData& record : Equipments::getInstance().records()) {
        auto& worn = hero.data.bagsData->usedArray[record.slot()];
        if (!hasComeBy(record, hero) || (worn && worn->data->_frame >= record._frame))
            continue;
        const int qualities = static_cast<int>(record._quality.size());
        const int stars = qualities > 0 ? earnedStars : 0;
        worn = make<Equipment>(record, std::max(qualities - 1, 0), stars);
    }
}

/// Spreads the points evenly, with the skills that are cast first in each round.
void train(BaseHeroEntity& hero) {
    for (int level = 1; level <= kMaxSkillLevel; ++level)
        for (const SkillSlot slot : kSkillSlots)
            if (hero.skill(slot).level < level)
                Learnskill(hero.skill(slot));
}

/// Ends the running world and any that it covers, and releases the character, as the settings do.
void leaveEverything(Harness& game) {
    TipUtil::hideHandler();
    const bool covered = &TB::world() != ChangeWorld::currentWorld.get();
    TB::setWorld(make<BaseWorld>());
    game.step();
    if (covered && ChangeWorld::currentWorld)
        ChangeWorld::currentWorld->end();
    InitTexture::disposeAll();
}

} // namespace

void logIn(Harness& game, const std::string& name, const std::string& password) {
    const Zone zone = Zone::withId(0);
    Consts::serverId = std::to_string(zone.id);
    UserDataService::SetPlatform(zone.platformCode());

    const Owner attempt;
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    bool done = false;
    const auto takeSave = attempt.guard([&](const std::optional<UserDataAnswer>& answer) {
        if (!answer)
            return;
        saves.saveOb = wire::getReallyData(answer->Data.value_or("")).value_or(wire::Value::object());
        saves.Gettictets();
        done = true;
    });
    AccountService::status.connect(attempt, [&](const AccountStatus& status) {
        Consts::uid = status.uid;
        Consts::uname = status.userName;
        UserDataService::ToQueryUserData(Consts::uid, takeSave);
    });
    // The start screen must have read the server's clock, by which the village tells the day.
    game.stepUntil([] { return Http::pending() == 0 && TipUtil::waittime == 0; }, "the start screen");
    AccountService::submit(name, password);
    game.stepUntil([&done] { return done && TipUtil::waittime == 0; }, "the login");
}

void seasonHero(BaseHeroEntity& hero, int level) {
    if (level <= 1)
        return;
    HeroData& data = hero.data;
    data.setLevel(level);
    data.skillpoint = level / 2 + 1;
    data.openLevel = std::min(1 + level / kLevelsPerStage, 10);
    data.setMoney(level * kGoldPerLevel);
    train(hero);
    dress(hero);
}

void arriveAs(Harness& game, int role, int level) {
    if (role < 0 || role >= kRoleCount || level < 1 || level > RankRecord::kMaxLevel)
        throw std::invalid_argument("the role is 0 to 2, and the level 1 to 999");
    if (Consts::uid.empty()) {
        game.waitForWorld(ChangeWorld::MUNE_WORLD);
        logIn(game);
    }
    leaveEverything(game);

    Consts::saveIndex = kSaveSlots.front();
    Consts::isSave = true;
    Consts::firstOpenGame = true; // Keeps the notice board from opening by itself.
    seasonHero(*createPlayerHero(role), level);
    takeLoadingRoad(road::kFirstVillage);
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    game.stepUntil([] { return Consts::hero->isOnGround(); }, "the hero's landing");
}

} // namespace iron::drive
