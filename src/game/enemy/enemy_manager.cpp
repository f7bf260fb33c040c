// An enemy's life: entering, walking, falling, resting and flinching. Damage and death are in
// enemy_damage.cpp.

#include "game/enemy/enemy_manager.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/hit_feedback.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"

#include <fmt/format.h>

namespace iron {
namespace {

// Runs one enemy frame by frame, from its entry into a world until it leaves. update() gives
// control to the step of the current state, then applies gravity whatever that state is; the steps
// ask for a new state through MosterState. ToCreateattribute has to run before the first entry,
// because added() fills the health bar made there. The same enemy can enter again, so added()
// resets what the last visit left.
constexpr int kFirstTurnFrames = 20;
constexpr int kTurnFrames = 90;
constexpr int kStunFrames = 150;
constexpr int kTopHeroLevel = 300;
constexpr double kGravity = 1.5;
constexpr double kBottomOfStage = 768;
/// Two blocks whose tops differ by less are walked over as one.
constexpr double kLowestStep = 3;

double jumpSpeedFor(double step) {
    if (step < 35)
        return 13;
    if (step < 70)
        return 18;
    return step < 105 ? 22 : 26;
}

} // namespace

// The names stand in the order of EnemyState; a value beyond them makes at() throw.
std::string_view stateName(EnemyState state) {
    constexpr std::array<std::string_view, 5> kNames{"Run", "Attack", "BeAttack", "Rest", "Die"};
    return kNames.at(static_cast<std::size_t>(state));
}

EnemyManager::EnemyManager() {
    type = "enemy";
    touchable = false;
}

// kind_ and placement_ are set before the first addPose, which reads both. The pivot is the middle
// of the body, so flipping the sign of scaleX turns the enemy on the spot.
EnemyManager::EnemyManager(const EnemyKind& kind, Placement placement) : EnemyManager() {
    kind_ = kind;
    placement_ = placement;
    key = kind.key;
    stats = AllEnemies::getInstance().stats(kind.group, kind.row);
    hitimage = addChild(makeHitBox(kind.body));
    pivotX = kind.body.centre().x;
    scaleX = stats.facesLeft ? 1 : -1;
    mcRun_ = addPose(kind.run);
    mcRest_ = addPose(kind.rest);
    mcBeattack_ = addPose(kind.hit);
    mcDie_ = addPose(kind.die);
    mcDie_->loop = false;
    attackquad = makeHitBox({0, 0, 1, 1});
}

EnemyManager::~EnemyManager() = default;

// CreateBlood is virtual, and a call from the base constructor would not reach a subclass's
// override.
void EnemyManager::ToCreateattribute() {
    hp = stats.hp;
    drops_ = AllEnemies::getInstance().drops(key, Consts::role);
    // Its first update already counts toward these two.
    attack_.restart(stats.visualrange - 1);
    turn_.restart(kFirstTurnFrames - 1);
    if (Consts::hero->data.level() == kTopHeroLevel)
        stats.experience = 0;
    spark_ = make<Beattackeffect>();
    bar_ = CreateBlood();
}

Ptr<HealthBar> EnemyManager::CreateBlood() {
    return make<MosterHp>();
}

void EnemyManager::Clear() {
    if (bar_)
        bar_->dispose();
    if (spark_)
        spark_->dispose();
    dispose();
}

Rect EnemyManager::body() const {
    return transform().apply(hitimage->bounds());
}

const Node* EnemyManager::part(std::string_view partName) const {
    return partName == "hitimage" ? hitimage.get() : nullptr;
}

Ptr<Clip> EnemyManager::addPose(const Pose& pose) {
    const std::string atlas = fmt::format("{}{}", kind_.family, pose.action);
    auto clip = AllEnemies::getMovie(atlas);
    clip->moveTo(placement_ == Placement::ByArt ? AllEnemies::offsetOf(atlas) : pose.at);
    addHidden(clip, pose.playback);
    return clip;
}

void EnemyManager::addHidden(const Ptr<Clip>& clip, Playback playback) {
    addChild(clip)->visible = false;
    clip->loop = playback != Playback::Once;
    if (playback == Playback::Still)
        clip->fps = 0;
}

void EnemyManager::showClip(const Ptr<Clip>& clip) {
    if (currentClip_)
        stopClip(*currentClip_);
    currentClip_ = clip;
    startClip(*clip);
}

int EnemyManager::frame() const {
    return currentClip_->currentFrame();
}

void EnemyManager::added() {
    hp = stats.hp;
    // Cleared before MosterState, because an untouchable enemy ignores changes of state.
    untouchable_ = hasDied_ = hasLanded_ = isJumping_ = false;
    downSpeed_ = 0;
    bar_->setFill(1);
    state_ = RUN;
    MosterState(RUN);
    drawBehindHero(*this, 1);
}

void EnemyManager::removed() {
    if (ChangeWorld::currentWorld)
        std::erase(ChangeWorld::currentWorld->_enemies, shared<EnemyManager>());
    stopClip(*currentClip_);
    removeChild(*attackquad);
    removeStars();
    hideBar();
    // Comes last, so that listeners meet an enemy whose clip, stars and bar are already put away.
    left.emit();
}

void EnemyManager::update() {
    if (parent() != ChangeWorld::currentWorld.get())
        return;
    if (barTime_ > 0)
        placeBar();
    switch (state_) {
    case RUN:
        Run();
        break;
    case ATTACK:
        EnemyAttack();
        break;
    case BEATTACK:
        updateHitStun();
        break;
    case REST:
        --restTime;
        EnemyRest();
        break;
    case DIE:
        updateDeath();
        break;
    }
    updateBar();
    Down();
    ++age_;
}

// A new arrival only falls until it first touches a block. The attack timer is asked only when the
// hero is ahead within reach, and before the roll, so a failed roll uses up the opening too.
void EnemyManager::Run() {
    if (!hasLanded_)
        return;
    const double distance = distanceToHero();
    x += forward() * stats.speed;
    if (steer(x, distance, turn_, viewRight() - kind_.body.width) && attack_.spend(stats.visualrange) &&
        chance(stats.counterattack))
        MosterState(ATTACK);
}

// A distant hero is dealt with first, and that ends the step even if the enemy already faces him.
// An edge turns the enemy only while it faces that edge, so it can walk back in without turning
// again on the next frame.
bool EnemyManager::steer(double fromX, double distance, Cooldown& turn, double rightEdge) {
    if (distance > stats.probability && turn.spend(kTurnFrames)) {
        faceHero(fromX);
        return false;
    }
    if (facesLeft() ? fromX < HeadBase::getInstance().x : fromX > rightEdge) {
        Turn();
        return false;
    }
    return distance <= stats.attackrange && isHeroAhead(fromX);
}

double EnemyManager::distanceToHero() const {
    return std::abs(x - heroCentre().x);
}

// At 200 facing left, a hero at 150 gives -50 * -1 = 50, so he is ahead. At equal x he is neither
// ahead nor behind.
bool EnemyManager::isHeroAhead(double fromX) const {
    return (heroCentre().x - fromX) * forward() > 0;
}

void EnemyManager::faceHero(double fromX) {
    if ((heroCentre().x - fromX) * forward() < 0)
        Turn();
}

void EnemyManager::Backtohero() {
    if (chance(0.5))
        faceHero(x);
}

void EnemyManager::Down() {
    if (y > kBottomOfStage) {
        // With its speed kept it would soon pass through every block, and the wave could never end.
        y = 0;
        downSpeed_ = 0;
    }
    // A standing enemy sinks a little each frame too; the overlap finds the floor again, and it is
    // set back on top.
    downSpeed_ += kGravity;
    y += downSpeed_;
    const auto blocks = collideAll("WALL", hitimage.get());
    if (blocks.empty()) {
        // Once clear of all blocks the jump is over, and the next block can be landed on.
        isJumping_ = false;
        return;
    }
    // Only the first two blocks are compared. Tops at 500 and 460 make a step of 40, so a speed of
    // 1.5 becomes 1.5 - 18 = -16.5, upward.
    const double step = blocks.size() > 1 ? std::abs(blocks[0]->y - blocks[1]->y) : 0;
    if (step >= kLowestStep) {
        downSpeed_ -= jumpSpeedFor(step);
        isJumping_ = true;
    } else if (blocks.size() > 1 || !isJumping_) {
        // A lone block met during a jump does not come here, or it would pull the enemy back down
        // in mid-leap. A top of 500 and a body bottom of 120 put y at 380.
        downSpeed_ = 0;
        y = blocks[0]->y - kind_.body.bottom();
    }
    hasLanded_ = true;
    if (downSpeed_ > kGravity)
        x += forward() * stats.speed;
}

void EnemyManager::EnemyBeAttack() {
    if (distanceToHero() <= stats.attackrange && isHeroAhead(x) && attack_.spend(stats.visualrange))
        MosterState(ATTACK);
    if (hitStunTime_ > 0)
        return;
    hitStunTime_ = kHitStunFrames;
    if (takeStunRequest()) {
        restTime = kStunFrames;
        zhanggiddy();
    } else {
        MosterState(RUN);
        Backtohero();
    }
}

void EnemyManager::EnemyRest() {
    if (restTime > 0)
        return;
    removeStars();
    restTime = kRestFrames;
    MosterState(RUN);
}

bool EnemyManager::takeStunRequest() {
    return std::exchange(stunRequested_, false);
}

void EnemyManager::zhanggiddy() {
    MosterState(REST);
    if (giddymc_)
        return;
    giddymc_ = addChild(AllEnemies::getZhanggiddy());
    giddymc_->moveTo(Point{kind_.body.x, kind_.body.y} + kind_.stars);
    giddymc_->start();
}

void EnemyManager::removeStars() {
    if (giddymc_)
        std::exchange(giddymc_, nullptr)->removeFromParent(true);
}

void EnemyManager::endAttack(double restChance) {
    // The guard goes first, or the change of state would be ignored.
    untouchable_ = false;
    MosterState(chance(restChance) ? REST : RUN);
}

void EnemyManager::armAttackBox(const Rect& area) {
    attackquad->moveTo({area.x, area.y});
    attackquad->setSize({area.width, area.height});
    addChild(attackquad);
}

// The quad keeps its last place and size when it is taken off, so without the parent test an old
// attack could still hit.
bool EnemyManager::attackBoxTouchesHero() const {
    return attackquad->parent() && touchesHero(*attackquad);
}

} // namespace iron
