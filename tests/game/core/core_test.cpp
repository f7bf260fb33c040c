/*
 * Checks the services that screens share: boxes, toasts and the spinner of TipUtil, world changes,
 * the back key, background handling, sound, and a few widgets. A test acts as a player would, by
 * label, node or touch, steps frames, and then reads visible text, static state or the recorded
 * requests. Much of that state is static, and world changes take effect on a later step, so the
 * order of calls and steps within a test is part of what it checks.
 */
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/staging.h"
#include "game/assets/sound_manager.h"
#include "game/controls/attack_button.h"
#include "game/controls/button_data.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/myscroll.h"
#include "game/core/tip_util.h"
#include "game/core/widgets.h"
#include "game/goods/anger.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/net/net_settings.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "support/test_game.h"

namespace iron {
namespace {

using testing::ElementsAre;

class Core : public testing::Test {
protected:
    // The member game is built before this body runs, although it is declared further down, so it
    // can be used here.
    Core() { drive::arriveAs(game, 0, 5); }

    // Tells that some box is up but not which one, so tests pair it with a look at the text.
    bool shaded() const { return game.find("shade") != nullptr; }

    TestGame game;
};

TEST_F(Core, ABoxRunsItsCallbacksOnceAfterClosingAndTheyMayOpenAnother) {
    std::string calls;
    TipUtil::getTip3(
        "卖掉？", true, [&] { calls += "a"; }, [&] { calls += "no"; });
    TipUtil::getTip3("卖掉？", true, [&] {
        calls += "b";
        TipUtil::getTip2("卖掉了");
    });
    // One press must run both confirm callbacks in the order their boxes were opened: the new
    // message proves that b has run, and the final "ab" puts a before it. The cancel callback adds
    // nothing.
    game.press("确定");
    EXPECT_TRUE(game.sees("卖掉了"));
    EXPECT_TRUE(shaded());
    game.press("确定");
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(shaded());
}

TEST_F(Core, AToastLastsFortyFiveFramesAndLeavesAnOpenBoxAlone) {
    int bought = 0;
    // The count is read inside the callback, at the moment of confirming. One point past the
    // middle of the track gives 51, and 51 at 7 each is the 357 shown.
    TipUtil::getaddTip("购买", 7, 2, true, [&] { bought = TipUtil::Addnum; });
    const Point knob = game.centreOf(*game.find("huakuai"));
    game.drag(knob, {game.centreOf(*game.find("huadi")).x + 1, knob.y});
    EXPECT_TRUE(game.sees("花费点券:357"));
    TipUtil::getTip1("提示");
    game.step(44);
    EXPECT_TRUE(game.sees("提示"));
    game.step();
    EXPECT_FALSE(game.sees("提示"));
    // The toast's end must neither close the purchase box beneath it nor disturb the chosen count,
    // which the confirm below still delivers.
    EXPECT_TRUE(shaded());
    game.press("确定");
    EXPECT_EQ(bought, 51);
}

TEST_F(Core, TheSpinnerTimesOutExceptInTheSettingsWhileARequestIsOut) {
    ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
    game.holdAnswers("gettime");
    Http::send({.url = NetSettings::mainurl + "gettime", .method = "GET"}, [](const HttpResult&) {});
    TipUtil::getWaitTip();
    // One frame more than the limit passes while the answer is held back, so a timeout that
    // ignored the open request would already have fired.
    game.step(TipUtil::kWaitFrames + 1);
    EXPECT_FALSE(TipUtil::isnonet);
    game.releaseAnswers();
    // Once the answer is in, the limit applies again, and kWaitFrames steps are enough to reach
    // it.
    game.step(TipUtil::kWaitFrames);
    EXPECT_TRUE(TipUtil::isnonet);
    EXPECT_TRUE(game.sees(TipUtil::kTimeOutText));
    game.press("确定");
    EXPECT_FALSE(TipUtil::isnonet);
}

TEST_F(Core, TheBackKeyNeverSharesABoxAndRestoresOnlyAnOpenWait) {
    TipUtil::getTip3("卖掉？");
    game.back();
    EXPECT_FALSE(game.sees("确定要退出游戏？"));
    TipUtil::hideHandler();

    // The exit question opens over a wait. Cancelling must bring the wait back if it is still
    // unanswered, but not if HideWaitTip ended it in the meantime; a positive waittime marks a
    // running wait.
    for (const bool answered : {false, true}) {
        TipUtil::getWaitTip();
        game.back();
        if (answered) {
            TipUtil::HideWaitTip();
        }
        EXPECT_TRUE(shaded());
        game.press("取消");
        EXPECT_EQ(TipUtil::waittime > 0, !answered);
    }
    // A question dismissed by hideHandler must not block the next back key, which has to open a
    // new one that can be confirmed.
    game.back();
    TipUtil::hideHandler();
    game.back();
    game.press("确定");
    EXPECT_TRUE(Runtime::exiting());
    EXPECT_THAT(game.requests().back(), testing::HasSubstr("commituserdata"));
}

TEST_F(Core, ABoxThatOpensUnderTheExitQuestionTakesItsPlace) {
    bool claimed = false;
    game.back();
    TipUtil::getTip3("继续领取？", true, [&] { claimed = true; });
    // Both boxes have a confirm button with the same label, so this press shows which one is in
    // front.
    game.press("确定");
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(Runtime::exiting());
}

TEST_F(Core, AWorldOnItsWayOutTakesNoSecondClickUntilItIsBack) {
    int presses = 0;
    const auto button = ui::button(TB::world(), {.at = {400, 200}}, [&] {
        ++presses;
        ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
    });
    // No step runs between the clicks, so the world change asked for by the first is still pending
    // when the second arrives.
    for (int click = 0; click < 2; ++click) {
        game.touch(0, TouchPhase::Began, game.centreOf(*button));
        game.touch(0, TouchPhase::Ended, game.centreOf(*button));
    }
    EXPECT_EQ(presses, 1);
    // The first step carries out the change, and the second completes the return before the button
    // is tried again.
    game.step();
    ChangeWorld::resume();
    game.step();
    game.tap(*button);
    EXPECT_EQ(presses, 2);
}

TEST_F(Core, TheCavalryButtonIsLetGoByAFingerLiftedUnderAnOverlay) {
    drive::enterStage(game, "level1", 1);
    AttackButton::getInstance().updateWanmaAp(2);
    const Point face = game.centreOf(*game.find("skillWanmabtn"));
    game.touch(1, TouchPhase::Began, face);
    // Asserted, because the release below would prove nothing if the press had never registered.
    ASSERT_TRUE(ButtonData::isSkillWanMaDown);
    ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
    game.step();
    game.touch(1, TouchPhase::Ended, face);
    EXPECT_FALSE(ButtonData::isSkillWanMaDown);
}

TEST_F(Core, TheBackgroundSavesMutesAndStopsTime) {
    const Owner owner;
    std::string events;
    Analytics::recorded.connect(
        owner, [&](const std::string& id, const std::string& label) { events += id + " " + label; });
    Consts::hero->data.setMoney(4500);
    game.step(5);
    const std::size_t requests = game.requests().size();
    const auto frame = AnimationClock::frame();
    // Reported twice on purpose: the second call must add neither an event nor a request. The
    // label joins the 0 and 5 given to arriveAs with the 4500 set above.
    Runtime::setForeground(false);
    Runtime::setForeground(false);
    game.step(5);
    EXPECT_EQ(events, "yuanbao 0|5|4500");
    EXPECT_EQ(game.requests().size(), requests + 1);
    EXPECT_EQ(AnimationClock::frame(), frame);
    EXPECT_FALSE(SoundManager::soundStay);
    Runtime::setForeground(true);
    EXPECT_TRUE(SoundManager::soundStay);

    // Sound was on before this call and is off after it. Coming back to the foreground must keep
    // that choice, not simply switch sound on.
    SoundManager::controlSound();
    Runtime::setForeground(false);
    Runtime::setForeground(true);
    EXPECT_FALSE(SoundManager::soundStay);
}

TEST_F(Core, OverlaysPauseAStageButNeverSaveItFromAScreenKey) {
    drive::enterStage(game, "level1");
    const Ptr<BaseWorld> stage = ChangeWorld::currentWorld;
    for (const char* key : {"SkillPanel", "PackagePanel", "WorldSelectLevel", "GoodluckPanel"}) {
        ChangeWorld::change(key);
        game.step(3);
    }
    // The skill panel gives way to the package panel, but the last two keys are refused while the
    // stage is paused underneath.
    EXPECT_EQ(game.world(), "PackagePanel");
    const int played = stage->gameTimer;
    ChangeWorld::resume();
    game.step(3);
    // Three steps add two to the timer, since one of them goes to the return itself.
    EXPECT_EQ(stage->gameTimer, played + 2);

    // All three requests fall between two steps. The completed level overrides the overlay asked
    // for before it and shuts out the defeat asked for after it, and the stage is emptied.
    ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
    ChangeWorld::change(ChangeWorld::LEVELCOMPLETE_WORLD);
    ChangeWorld::change(ChangeWorld::LOSE_WORLD);
    game.step();
    EXPECT_EQ(game.world(), ChangeWorld::LEVELCOMPLETE_WORLD);
    EXPECT_THAT(stage->allEntities(), testing::IsEmpty());
}

TEST_F(Core, MusicIsNotRestartedAndEverySoundExists) {
    const Owner owner;
    std::vector<std::string> started;
    Audio::started.connect(owner, [&](const std::string& file) { started.push_back(file); });
    for (const char* name : {"town", "stage2", "stage2", "unknown", "Role3_hit2", "Role3BeHit"}) {
        SoundManager::play(name);
    }
    // Six names yield three starts: town, the repeated stage2 and the unknown name start nothing,
    // and the last two names play files named differently from themselves.
    EXPECT_THAT(started, ElementsAre("bg2", "Role3_hit1", "role2BeHit"));
    std::ranges::for_each(SoundManager::names(), SoundManager::play);
}

TEST_F(Core, AScrollerSnapsToTheNearestPageAndGoesOneAtATime) {
    const auto content = make<Container>();
    // Content 620 wide in a view of 200 leaves 420 to scroll, so three pages rest at 0, 210 and
    // 420.
    content->add<Quad>(620, 100);
    const auto scroller = TB::world().addChild(make<Myscroll>(content, 200, 100, 3));
    scroller->moveTo({300, 100});
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            scroller->OnEnterFrame();
            game.step();
        }
        return std::pair(scroller->_pageIndicator->selectedIndex(), scroller->_scroll->position());
    };
    // A pull of 30 is nearer to page 0 and springs back, while the pull of 180 below is nearer to
    // 210 and turns the page.
    game.drag({500, 180}, {470, 180}, 10);
    EXPECT_EQ(settle(), std::pair(0, 0.0));
    game.drag({530, 180}, {350, 180}, 2);
    EXPECT_EQ(settle(), std::pair(1, 210.0));
    game.press("nextpage");
    game.press("nextpage");
    EXPECT_EQ(settle(), std::pair(2, 420.0));
}

TEST(RoundButton, IsMissedInItsCornersAndOnItsRim) {
    const auto button = make<RoundButton>(Texture::placeholder());
    // Measured from (32, 32), the three points lie 23, 24 and about 28.3 away, so a hit has to be
    // closer than 24.
    EXPECT_EQ(button->hitTest({32, 9}), button.get());
    EXPECT_EQ(button->hitTest({32, 8}), nullptr);
    EXPECT_EQ(button->hitTest({12, 12}), nullptr);
}

TEST(AngerOrbs, AppearOnlyInTheEasyModeAndWithinALargeView) {
    TestGame game({.size = {3840, 2160}});
    drive::arriveAs(game, 0, 5);
    // Both modes run the same 400 frames on an emptied stage, so the mode alone accounts for eight
    // orbs or none.
    for (const int mode : {2, 1}) {
        drive::enterStage(game, "level1", mode);
        drive::emptyStage(game);
        game.step(400);
        int orbs = 0;
        for (const Ptr<TBEntity>& entity : TB::world().allEntities()) {
            if (dynamic_cast<const Anger*>(entity.get())) {
                ++orbs;
                EXPECT_LT(entity->x, HeadBase::getInstance().x + Consts::viewWidth());
            }
        }
        EXPECT_EQ(orbs, mode == 1 ? 8 : 0);
    }
}

} // namespace
} // namespace iron
