/*
 * Tests the engine by the trace that its callbacks leave: Probe and Place append a mark to the
 * shared string `calls`, and a test compares the whole string, so a missing, extra or misplaced
 * call fails. The fixture starts an engine, and tests step the runtime by hand, since queued
 * additions and world switches take effect only in a step. The last test needs no engine and
 * checks plain functions of TB.
 */
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "tinderbox/tb.h"
#include "tinderbox/tb_effects.h"
#include "tinderbox/tb_engine.h"
#include "tinderbox/tb_input.h"

#include <gtest/gtest.h>

namespace iron {
namespace {

// For a probe of type a, "a+" means added, "a" updated, "a-" removed and "ax" destroyed. A world
// writes its name with "(" when it begins and with ")" when it ends.
std::string calls;

std::string takeCalls() {
    return std::exchange(calls, {});
}

// Has two parts, a box of 10 by 10 and a quad of 100 by 10, so a collision with the whole probe
// can differ from one with the box, the only part that has a name.
struct Probe : TBEntity {
    explicit Probe(std::string kind, Point at = {}) : box(add<Quad>(10, 10)) {
        type = std::move(kind);
        moveTo(at);
        add<Quad>(100, 10);
    }
    const Node* part(std::string_view partName) const override {
        return partName == "box" ? box.get() : nullptr;
    }
    void added() override { calls += type + "+ "; }
    void removed() override { calls += type + "- "; }
    void destroy() override { calls += type + "x "; }
    void update() override {
        calls += type + " ";
        if (onUpdate) {
            onUpdate();
        }
    }

    Ptr<Quad> box;
    std::function<void()> onUpdate;
};

struct Place : TBWorld {
    explicit Place(std::string label) { name = std::move(label); }
    void begin() override { calls += name + "( "; }
    void end() override { calls += name + ") "; }
};

class Engine : public testing::Test {
protected:
    Engine() { engine->start(); }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Runtime::step();
        }
    }

    // The probe is only queued here and joins the world in the next step.
    static Ptr<Probe> place(const std::string& type, Point at = {}) {
        auto probe = make<Probe>(type, at);
        TB::world().add(probe);
        return probe;
    }

    Ptr<TBEngine> engine = make<TBEngine>();
};

TEST_F(Engine, ListsAreAppliedAroundTheUpdatesInOneFixedOrder) {
    const auto b = place("b");
    const auto a = place("a");
    a->onUpdate = [&] {
        TB::world().remove(b, true);
        TB::world().add(b); // Ignored: its removal has not been applied yet.
        place("c");
    };
    // Both probes join before the updates. What a's update asks for is applied after b's update,
    // additions first, so c joins now but is first updated in the next step.
    step();
    EXPECT_EQ(takeCalls(), "b+ a+ a b c+ b- bx ");
    EXPECT_EQ(b->world, nullptr);

    a->onUpdate = {};
    TB::world().add(b);
    TB::world().remove(b);
    step();
    EXPECT_EQ(takeCalls(), "b+ b- bx a c ");
}

TEST_F(Engine, TheLastSwitchWinsAfterTheOldWorldsLastStep) {
    const auto first = make<Place>("first");
    TB::setWorld(first);
    step();
    place("a");
    TB::setWorld(make<Place>("lost"));
    TB::setWorld(make<Place>("won"));
    // first is still the running world, so this neither cancels the switch to "won" nor begins
    // first again.
    TB::setWorld(first);
    step(2);
    EXPECT_EQ(takeCalls(), "first( a+ a first) won( ");
    EXPECT_EQ(first->getType("a").size(), 1U);
}

TEST_F(Engine, AnEntityMayTearItsWorldDownOrThrowInItsUpdate) {
    int errors = 0;
    observeErrors([&](std::string_view) { ++errors; });
    place("a")->onUpdate = [] { throw std::runtime_error("expected by the test"); };
    place("b")->onUpdate = [] {
        // The list is emptied in the middle of the updates, so c is removed without an update. The
        // throw in a's update, by contrast, does not keep b from its own.
        TB::world().removeAll();
        TB::world().processRemoveList();
    };
    place("c");
    step();
    EXPECT_EQ(takeCalls(), "a+ b+ c+ a b a- b- c- ");
    EXPECT_EQ(errors, 1);
}

TEST_F(Engine, CollisionsNeedOverlapAndGoByParts) {
    engine->setScale(1.125);
    TB::world().x = -333;
    const auto hero = place("hero");
    const auto touching = place("foe", {100, 0});
    const auto near = place("foe", {10, 5});
    EXPECT_EQ(hero->collide("foe"), nullptr); // Only queued so far.
    // hero spans x from 0 to 100, near from 10 to 110 and touching from 100 to 200. Sharing only
    // the edge at 100 is no collision, nor is hero's box, which ends at 10, against near. touching
    // finds two foes because it counts itself; by boxes only its own is left, and an unknown part
    // stands for the whole.
    step();
    EXPECT_EQ(hero->collide("foe"), near.get());
    EXPECT_EQ(hero->collide("foe", hero->box.get()), nullptr);
    EXPECT_EQ(touching->collideAll("foe").size(), 2U);
    EXPECT_EQ(touching->collideAll("foe", nullptr, "box").size(), 1U);
    EXPECT_EQ(touching->collideAll("foe", nullptr, "unknown").size(), 2U);
}

TEST_F(Engine, SlowingDownSkipsUpdatesButNotLists) {
    TB::world().slowDown(2);
    place("a");
    step(4);
    EXPECT_EQ(takeCalls(), "a+ a a ");
}

TEST_F(Engine, KeysCountOnlyWhenAcceptedAndAPressLastsOneFrame) {
    // No `accepts` is set yet, so this press leaves nothing behind, not even in keyString.
    Stage::get().sendKey({Key::J}, true);
    EXPECT_FALSE(TBInput::check(Key::ANY));
    TBInput::accepts = [] { return true; };
    TBInput::define("attack", {Key::J});
    Stage::get().sendKey({Key::J}, true);
    EXPECT_TRUE(TBInput::pressed("attack"));
    step();
    Stage::get().sendKey({Key::J, true}, true); // The key repeats.
    EXPECT_FALSE(TBInput::pressed(Key::J));
    EXPECT_TRUE(TBInput::check(Key::J));
    Stage::get().sendKey({Key::J}, false);
    EXPECT_TRUE(TBInput::released(Key::J));
    EXPECT_EQ(TBInput::keyString, "jJ");
}

TEST_F(Engine, AShakePutsBackTheWorldThatItBeganOn) {
    const auto stage = make<Place>("stage");
    stage->x = -200;
    TB::setWorld(stage);
    step();
    TBEffects::shake(20, 100);
    step(2);
    EXPECT_NE(stage->x, -200);
    EXPECT_NEAR(stage->x, -200, 10);
    // The stage is off its place at this moment, as just checked, yet -200 must come back in the
    // end and not the shifted value.
    TBEffects::shake(20, 100);
    TB::setWorld(make<Place>("next"));
    step(2);
    EXPECT_TRUE(TBEffects::isShake);
    step();
    EXPECT_FALSE(TBEffects::isShake);
    EXPECT_EQ(Point(stage->x, stage->y), Point(-200, 0));
    EXPECT_EQ(TB::world().x, 0);
}

TEST(TB, GeometryColoursAndLists) {
    EXPECT_DOUBLE_EQ(TB::angle(0, 0, 0, -1), 90);
    EXPECT_DOUBLE_EQ(TB::angle(0, 0, 0, 1), 270);
    // The gaps are 4 - 1 = 3 across and 5 - 1 = 4 down, which gives a distance of 5.
    EXPECT_EQ(TB::distanceRects({0, 0, 1, 1}, {4, 5, 1, 1}), 5);
    EXPECT_EQ(TB::distanceRectPoint({0.5, 3}, {0, 0, 1, 1}), 2);
    // 20 lies beyond the range 0 to 10 and is held at its end, which maps to 0; without the clamp
    // it would give -100.
    EXPECT_EQ(TB::scaleClamp(20, 0, 10, 100, 0), 0);
    EXPECT_EQ(TB::getColorHSV(1.0 / 3, 1, 1), 0x00FF00U);
    EXPECT_EQ(TB::getColorHSV(1, 1, 1), 0xFF0000U);
    std::vector list{2, 3, 1};
    // next wraps from the last item to the first, while prev, told not to loop, stays on the
    // first.
    EXPECT_EQ(TB::next(1, list), 2);
    EXPECT_EQ(TB::prev(2, list, false), 2);
    TB::sort(list, false);
    EXPECT_EQ(list, (std::vector{3, 2, 1}));
}

} // namespace
} // namespace iron
