/*
 * Photographs the character, bag and smithy screens twice, first with nothing in the bag and then
 * with a rich outfit, and after that the loot lying in a stage. tourHeroScreens() swaps the hero's
 * own bag for an empty one, lets enrich() fill it, and puts his own back at the end. The helpers
 * in between share one open screen and move from tab to tab, so their order counts. tourLoot()
 * stands apart and needs only a hero who can enter a stage.
 */
#include "drive/tour.h"

#include "drive/fight.h"
#include "drive/staging.h"
#include "game/account/game_save_and_load.h"
#include "game/bag/stat_summing.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/baoxiang.h"
#include "game/goods/equipment.h"
#include "game/goods/getspecial.h"
#include "game/goods/goods_drop.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "platform/device_clock.h"

namespace iron::drive {
namespace {

constexpr int kToastFrames = 50;
constexpr Point kBesideEverything{4, 320};

/// A late-game outfit with stars and gems, a bag of other pieces, and every kind of material.
void enrich(PackageData& bags) {
    // The role is the index: role 1 gets armour 43, 44 and 45 and weapon 51. A role beyond 2 makes
    // at() throw.
    const int armour = std::array{17, 43, 83}.at(Consts::role);
    const int weapon = std::array{25, 51, 91}.at(Consts::role);
    for (const int id : {armour, armour + 1, armour + 2, weapon, 111, 112, 113}) {
        const auto piece = Equipment::create(id, 0, id < 100 ? 5 : 0);
        // The piece itself names its slot, so the order of the ids does not matter unless two
        // share one, when the later replaces the earlier.
        bags.usedArray[piece->data->slot()] = piece;
    }
    // The loop above must have filled the coat, sword and ring slots before these lines reach into
    // them.
    Equipment& coat = *bags.usedArray[kSlotCoat];
    coat.setGems({"", "Jiahp5", "Jiagongji3"});
    coat.stonecaoarr = {false, true, true, true, false};
    bags.usedArray[kSlotSword]->forging = 42;
    bags.usedArray[kSlotRing]->endTimer = static_cast<double>(DeviceClock::nowMs());

    for (const EquipmentData& record : Equipments::getInstance().records()) {
        // The two tests cannot both hold, as an id that leaves 2 by nine also leaves 2 by three.
        // Id 4 goes to the bag, 11 to the repository, and 5 to neither.
        if (record.id % 3 == 1) {
            bags.setEq2equipmentArray(make<Equipment>(record));
        } else if (record.id % 9 == 2) {
            bags.repositoryArray.push_back(make<Equipment>(record));
        }
    }
    for (const int id : {1002, 1003, 1005, 1023, 2000, 2002, 2006}) {
        Getspecial::Savegoods(Getspecial::Getgoods(id, id == 1002 ? 120 : 3), false);
    }
    // Tries 20 ids, from 1040 to 1097. Those that give no goods are skipped, and the amounts run
    // from 1 to 8: 1040 gives 1 and 1043 gives 4.
    for (int id = 1040; id < 1100; id += 3) {
        if (const auto gem = Getspecial::Getgoods(id, 1 + id % 8)) {
            Getspecial::Savegoods(gem, false);
        }
    }
}

// Must run before enrich(), while the bag is still bare. It also opens the screen that the later
// helpers go on using.
void tourEmptyScreens(Tour& tour) {
    Harness& game = tour.game;
    ChangeWorld::change(ChangeWorld::BACKPACK_WORLD);
    game.step(10);
    tour.shot("character-empty");
    game.press("bagDown");
    tour.shot("bag-empty");
    game.press("forgDown");
    for (const char* tab : {"jj", "dz", "sx", "xq", "hc"}) {
        game.press(tab);
        tour.shot(std::string("smithy-") + tab + "-empty");
    }
}

void tourCharacter(Tour& tour) {
    Harness& game = tour.game;
    game.press("roleDown");
    game.step(10);
    tour.shot("character");
    game.press("buff");
    tour.shot("character-star-buffs");
    // A popup without a button of its own to press is left by tapping at the edge.
    game.tap(kBesideEverything);
    game.press("shoes");
    tour.shot("character-picker");
    game.tap(kBesideEverything);
    for (const char* slot : {"coat", "ring"}) {
        game.press(slot);
        tour.shot(std::string("popup-worn-") + slot);
        game.press("返回");
    }
}

void tourBag(Tour& tour) {
    Harness& game = tour.game;
    game.press("bagDown");
    tour.shot("bag");
    game.press("kuang2");
    tour.shot("popup-comparison");
    game.press("返回");
    game.press("ck");
    tour.shot("bag-warehouse");
    game.press("cl");
    tour.shot("bag-materials");
    game.press("Lv3魂石宝箱");
    tour.shot("popup-gem-box");
    game.tap(kBesideEverything);
}

void tourSmithy(Tour& tour) {
    Harness& game = tour.game;
    // The pickers below are pressed by the name the coat shows. It is read once, so it must stay
    // the same through all the smithy's tabs.
    const std::string coat = Consts::hero->data.bagsData->usedArray[kSlotCoat]->displayName();
    game.press("forgDown");
    game.press("jjcurkuang");
    tour.shot("smithy-equipment-picker");
    game.press(coat);
    tour.shot("smithy-jj");

    game.press("dz");
    tour.shot("smithy-dz");
    game.press("djdjbtn");
    // One press serves two pictures, the second taken 18 frames after the first.
    game.step(6);
    tour.shot("smithy-sparks");
    game.step(18);
    tour.shot("smithy-stars");

    game.press("sx");
    game.press("sxcurkuang");
    game.press(coat);
    game.press("xyjia");
    game.press("baodikuang");
    tour.shot("smithy-sx");

    game.press("xq");
    game.press("zbkuang");
    game.press(coat);
    tour.shot("smithy-xq");
    game.press("hunshicao1");
    tour.shot("popup-gem-removal");
    game.tap(kBesideEverything);

    game.press("hc");
    game.press("hccurkuang");
    tour.shot("smithy-gem-picker");
    game.press("4级生命魂石");
    game.press("btn");
    tour.shot("smithy-hc");
}

} // namespace

void tourHeroScreens(Tour& tour) {
    HeroData& profile = Consts::hero->data;
    // Moves the hero's own things out and leaves an empty bag in the same object, so pointers to
    // bagsData stay good.
    const PackageData own = std::exchange(*profile.bagsData, {});
    // Raises a low level to 15 and leaves a higher one alone.
    profile.setLevel(std::max(profile.level(), 15));
    tourEmptyScreens(tour);

    enrich(*profile.bagsData);
    profile.setMoney(368'000);
    GameSaveAndLoad::getInstance().TicketsCommit(520);
    tour.game.step(kToastFrames);
    tourCharacter(tour);
    tourBag(tour);
    tourSmithy(tour);

    *profile.bagsData = own;
    // Runs after the bag is back, as does changeCloth(), so that neither works from the borrowed
    // outfit. The level and the money are not put back.
    changePoin(profile);
    tour.game.press("closebtn");
    Consts::hero->changeCloth();
}

void tourLoot(Tour& tour) {
    Harness& game = tour.game;
    enterStage(game, "level1", 1);
    emptyStage(game);
    // x grows before it is used, so the eight goods land 64 apart from 484 to 932, to the right of
    // the chest at 340.
    for (double x = 420; const int id : {1001, 1021, 1022, 1019, 1002, 2000, 48, 33}) {
        GoodsDrop::drop(Getspecial::Getgoods(id, 1), {x += 64, 200});
    }
    const auto chest = make<Baoxiang>();
    chest->moveTo({340, -100});
    ChangeWorld::currentWorld->add(chest);
    game.step(130);
    tour.shot("loot");
    // The chest's x is read again after the 130 frames, so the hero stands where it is now.
    standHeroAt(chest->x);
    game.step(10);
    tour.shot("loot-chest-card");
}

} // namespace iron::drive
