/*
 * Moves the view of a stage after the hero and decides when it may go on. The scroll lives in the
 * world's x, which is 0 at the start and falls as the view moves right. Each frame moveScreen()
 * first lets watchWave() look for a beaten wave, then pushes past the lock point if that is
 * allowed, and otherwise follows the hero right or left. stopNum_ and mayAdvance_ link these
 * steps: watchWave() grants the go-ahead, and advance() uses it up and selects the next lock
 * point.
 */
#include "game/stage/view_controller.h"

#include "game/assets/sound_manager.h"
#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/stage/enemy_appear_point.h"
#include "platform/asset_manager.h"
#include "tinderbox/tb_effects.h"

namespace iron {
namespace {

constexpr int kArenaIndex = 14;
constexpr int kFifthDungeonIndex = 16;
constexpr int kSixthDungeonIndex = 17;

// The camera keeps the hero between these two places on the screen.
constexpr double kLeftEdge = 400;
constexpr double kRightEdge = Consts::GWidth - 400;

constexpr double kLockViewWidth = 1024;
constexpr double kAdvanceStep = 30;
constexpr double kAdvanceDistance = 240;
constexpr int kGoMarkFrames = 90;

double heroLeft() {
    return Consts::hero->x + Consts::hero->rect().x;
}

bool within(double value, double low, double high) {
    return low <= value && value <= high;
}

bool isBossDungeon() {
    return Consts::ENEMYXML == stage_number::kThirdDungeon ||
           Consts::ENEMYXML == stage_number::kFourthDungeon;
}

} // namespace

// The same mark is added again for each go-ahead, so the timer starts over here and the clips are
// built anew after removed() has dropped them.
void GoMark::added() {
    touchable = false;
    timer_ = 0;
    moveTo({AttackButton::getInstance().x + 50, AttackButton::getInstance().y - 100});
    const Ptr<TextureAtlas> atlas = assets().atlas("gogo");
    const auto addClip = [&](const char* prefix, const char* clipName, double atY) {
        const auto clip = add<Clip>(atlas->getTextures(prefix), kFramesPerSecond);
        clip->name = clipName;
        clip->y = atY;
        clip->start();
    };
    addClip("go", "gogo", 0);
    addClip("jiantou", "mc", 30);
    SoundManager::play("gogogo");
}

void GoMark::update() {
    x = AttackButton::getInstance().x + 50;
    if (++timer_ >= kGoMarkFrames)
        world->remove(*this);
}

// world_ is declared before locks_, so it is already bound when locksFor() is given its level
// index.
ViewController::ViewController() : world_(*ChangeWorld::currentWorld), locks_(locksFor(world_.levelIndex)) {}

ViewController::Locks ViewController::locksFor(int levelIndex) {
    using Row = std::array<double, kScreens>;
    constexpr Row kLeft{0, 1024, 2048, 3072, 4066};
    // right repeats the lock points except for its last entry, which is end. Lock points are
    // compared with the view's right edge, so 1424 halts the camera at a scroll of 1424 - 1024 =
    // 400.
    const auto locks = [](const Row& left, const Row& point, double end = 5100) {
        Row right = point;
        right.back() = end;
        return Locks{left, right, point};
    };
    if (levelIndex == kFifthDungeonIndex || levelIndex == kSixthDungeonIndex)
        return locks({0, 1184, 2368, 3552, 4876}, {1584, 2768, 3952, 5136, 5900}, 5900);
    if (levelIndex == kArenaIndex)
        return locks(kLeft, {1900, 2048, 3072, 4496, 5500});
    if (isBossDungeon())
        return locks(kLeft, {1024, 2048, 3072, 4496, 5500});
    switch (Consts::ENEMYXML) {
    case 1:
    case 2:
        return locks(kLeft, {1424, 2448, 3072, 4496, 5500});
    case 3:
        return locks(kLeft, {1424, 2448, 3472, 4096, 5500});
    case stage_number::kSecondDungeon:
        return locks({0, 915, 1830, 3072, 4066}, {1315, 2230, 2854, 4496, 5500});
    default:
        return locks(kLeft, {1424, 2448, 3472, 4496, 5500});
    }
}

void ViewController::rewind(BaseWorld& world) {
    TBEffects::stopShake();
    world.x = 0;
    HeadBase::getInstance().x = HeadBase::kHomeX;
    placePads();
}

double ViewController::scroll() const {
    return std::abs(world_.x);
}

void ViewController::scrollBy(double distance) {
    world_.x -= distance;
    // The HUD and the pads are moved against the world by the same distance, which keeps them
    // still on the screen. A negative distance scrolls left.
    HeadBase::getInstance().x += distance;
    AttackButton::getInstance().x += distance;
    DirectionButton::getInstance().x += distance;
}

int ViewController::getCurrentScreen() const {
    // left starts with 0, so the result is at least 1. With kLeft, a scroll of 1500 has passed 0
    // and 1024, which gives screen 2.
    return static_cast<int>(
        std::ranges::count_if(locks_.left, [this](double left) { return left <= scroll(); }));
}

bool ViewController::isLockPoint() const {
    return kLockViewWidth - world_.x >= locks_.point.at(stopNum_);
}

bool ViewController::isLockPointLeft() const {
    if (isBossDungeon() && within(scroll(), 1024, 2048))
        return true;
    if (within(scroll(), 4200, 5220))
        return true;
    // The test for 2 keeps both indexes in range. With the default rows and stopNum_ 2 it covers
    // scrolls from 1024 to 1424, so the way back ends at 1424.
    return stopNum_ >= 2 && within(scroll(), locks_.left.at(stopNum_ - 1), locks_.point.at(stopNum_ - 2));
}

void ViewController::moveScreen() {
    // A shake suspends the watch on the wave as well as the scrolling.
    if (TBEffects::isShake)
        return;
    const int screen = getCurrentScreen();
    watchWave(screen);
    const double heroOnScreen = world_.x + heroLeft();
    if (mayAdvance_ && heroOnScreen > kRightEdge && isLockPoint())
        advance();
    const double furthestScroll = world_.levelIndex == kFifthDungeonIndex ? 4883 : 4083;
    if (!isLockPoint() && heroOnScreen > kRightEdge && scroll() <= furthestScroll)
        scrollBy(heroOnScreen - kRightEdge);
    if (!isLockPointLeft() && heroOnScreen < kLeftEdge && world_.x < 0)
        followLeft(screen, heroOnScreen);
}

void ViewController::watchWave(int screen) {
    furthestScreen_ = std::max(furthestScreen_, screen);
    if (!world_._enemies.empty()) {
        waveHasBegun_ = true;
        return;
    }
    const auto& points = world_._sendEnemyPoint;
    const bool moreToCome = std::ranges::any_of(points, [this](const Ptr<EnemyAppearPoint>& point) {
        // With furthestScreen_ 2, points of index 0 and 1 still hold the go-ahead back, while
        // those of later screens do not.
        return point->stopPointIdx() < furthestScreen_;
    });
    if (!waveHasBegun_ || moreToCome || points.empty() || screen == kScreens)
        return;
    waveHasBegun_ = false;
    if (!std::exchange(mayAdvance_, true))
        world_.add(goMark_);
}

void ViewController::advance() {
    scrollBy(kAdvanceStep);
    const bool caughtUp = world_.x + heroLeft() < kRightEdge;
    // The push ends when the hero is back inside the right edge or the view has gone 240 past the
    // lock point. From a right edge of 1424 that is at most 8 steps of 30, up to 1664. The next
    // lock point is then ahead, so normal following resumes.
    if (caughtUp || scroll() + kLockViewWidth >= locks_.point.at(stopNum_) + kAdvanceDistance) {
        stopNum_ = std::min(stopNum_ + 1, locks_.point.size() - 1);
        mayAdvance_ = false;
    }
}

void ViewController::followLeft(int screen, double heroOnScreen) {
    const auto index = static_cast<std::size_t>(screen - 1);
    // With the default rows on screen 2, the camera stays put while the hero's left side is
    // between 1024 and 1424.
    if (index > 0 && within(heroLeft(), locks_.left.at(index), locks_.right.at(index - 1)))
        return;
    if (heroLeft() <= locks_.left.at(stopNum_))
        return;
    scrollBy(heroOnScreen - kLeftEdge);
    // A step can overshoot the start: with world_.x at -10 and the hero at 380 on the screen, it
    // becomes 10 and is set back to 0.
    if (world_.x > 0)
        rewind(world_);
}

} // namespace iron
