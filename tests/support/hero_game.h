#pragma once

#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/staging.h"
#include "game/account/character_record.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/user_data_service.h"
#include "support/outfitting.h"
#include "support/test_game.h"
#include "wire/save_text.h"

namespace iron {

/// A game with a Liu Bei of level 15 who owns nothing, standing in the village.
class HeroGame : public testing::Test {
protected:
    static constexpr Point kBesideEverything{4, 320};

    void SetUp() override {
        drive::arriveAs(game, kRoleLiu, 1);
        profile().setLevel(15);
        closeNotice();
    }

    static HeroData& profile() { return Consts::hero->data; }
    static PackageData& bags() { return *profile().bagsData; }
    static GameSaveAndLoad& saves() { return GameSaveAndLoad::getInstance(); }

    void closeNotice() {
        if (game.find("closebtn")) {
            game.press("closebtn");
        }
    }

    void enterEmptyStage(int mode = 2) {
        drive::enterStage(game, "level1", mode);
        drive::emptyStage(game);
    }

    void pressAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            game.press(name);
        }
    }

    /// Presses a button of the HUD's drawer.
    void openFromDrawer(std::string_view button) {
        game.press("addbtn");
        game.step(20);
        game.press(button);
    }

    void earnTickets(int amount) {
        saves().TicketsCommit(amount);
        game.step(2);
    }

    /// The account's save object as the server now holds it.
    wire::Value storedSave() {
        game.stepUntil([] { return !saves().isSaving(); }, "the last save");
        std::optional<wire::Value> stored;
        UserDataService::ToQueryUserData(
            Consts::uid, [&](const auto& answer) { stored = wire::getReallyData(*answer->Data); });
        game.stepUntil([&] { return stored.has_value(); }, "the stored save");
        return *stored;
    }

    /// Loading the server's save now would give the hero's gold and all his things as they are.
    void expectSaved() {
        HeroData reloaded;
        readProfile(storedSave().get(Consts::saveIndex), reloaded);
        EXPECT_EQ(reloaded.money(), profile().money());
        for (const std::size_t items : {15, 16, 17, 18, 47}) {
            EXPECT_TRUE(getSaveArray({}, reloaded).at(items) == getSaveArray({}, profile()).at(items))
                << "field " << items;
        }
    }

    TestGame game;
};

/// The same in the village and in a stage, which the hero's screens pause.
class HeroScreens : public HeroGame, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HeroGame::SetUp();
        if (GetParam() == std::string_view("stage")) {
            enterEmptyStage();
        }
    }

public:
    static auto places() { return testing::Values("village", "stage"); }
    static std::string placeName(const testing::TestParamInfo<const char*>& place) { return place.param; }
};

} // namespace iron
