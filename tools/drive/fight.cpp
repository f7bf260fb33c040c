/*
 * Plays a stage or a duel by touches, one frame at a time. enterStage sets the global choice of
 * stage and waits through the loading world; fight then repeats three steps: the bot looks at the
 * world and places its fingers, the game advances a frame, and outcomeSoFar judges the result.
 * Within a frame the bot's methods pick a button for the right thumb and, as a side effect, set
 * direction_, which steer afterwards hands to the left thumb. The fingers lift when the bot goes
 * out of scope at the end of fight.
 */
#include "drive/fight.h"

#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/beasts.h"
#include "game/enemy/dungeon_rules.h"
#include "game/enemy/enemy_manager.h"
#include "game/goods/anger.h"
#include "game/goods/baoxiang.h"
#include "game/goods/base_goods.h"
#include "game/goods/goods_drop.h"
#include "game/hero/base_hero_entity.h"
#include "game/pk/pk_consts.h"
#include "game/stage/loading_road.h"
#include "game/stage/stage_layout.h"
#include "tinderbox/tb.h"

namespace iron::drive {
namespace {

/// How near the two bodies must be for a swing, and for a skill.
constexpr double kSwingReach = 55;
constexpr double kSkillReach = 130;
constexpr double kAngerReach = 250;
/// How near a foe that has begun to swing must be for him to step away.
constexpr double kDodgeReach = 90;
/// A diving butterfly sinks onto him from above and stings the whole way down: he gives it this much room,
/// whichever way it faces, since it turns faster than he can tell.
constexpr double kDiveDodgeReach = 220;
constexpr int kFullCharge = 3;

/// The visible node of that name within a pad.
const Node* control(const Node& node, std::string_view name) {
    // A hidden node hides its children as well. Null is an answer that callers build on: no attack
    // button means the easy mode, and no "back" node means that there are arrow buttons instead of
    // a stick.
    if (!node.visible)
        return nullptr;
    if (node.name == name)
        return &node;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Ptr<Node>& child : container->children()) {
            if (const Node* found = control(*child, name))
                return found;
        }
    }
    return nullptr;
}

/// One finger on the glass.
class Finger {
public:
    Finger(Harness& game, int id) : game_(game), id_(id) {}
    // A copy would lift the same finger a second time.
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { lift(); }

    [[nodiscard]] bool isDown() const { return on_ != nullptr; }

    /// Rests on a control, so far from its centre; on none, it lifts.
    void hold(const Node* node, Point offset = {}) {
        // A change of control lifts first, so that the new one receives a Began and not a Moved.
        // On the same control the finger stays down and follows its centre from frame to frame.
        if (node != on_)
            lift();
        if (!node)
            return;
        at_ = Harness::centreOf(*node) + offset;
        game_.touch(id_, isDown() ? TouchPhase::Moved : TouchPhase::Began, at_);
        on_ = node;
    }

    void lift() {
        // Clearing on_ makes a second lift do nothing. The old node is merely compared, not
        // dereferenced, so it may be gone by now; the touch ends at the remembered point.
        if (std::exchange(on_, nullptr))
            game_.touch(id_, TouchPhase::Ended, at_);
    }

private:
    Harness& game_;
    int id_;
    const Node* on_ = nullptr;
    Point at_;
};

// A copy of what aiming needs, so that stage enemies and the opponent in a duel can be treated
// alike.
struct Foe {
    Rect body;
    bool isOpen = true; ///< A hit would count.
};

/// It sees what a player sees, and acts only through the pads.
class Bot {
public:
    // Consts::hero must be set, which fight checks beforehand, and that hero must outlive the bot.
    explicit Bot(Harness& game) : leftThumb_(game, 21), rightThumb_(game, 22), hero_(*Consts::hero) {}

    void playFrame() {
        const Node* button = nullptr;
        // Starts from standing still in each frame; he moves if the branch taken below sets a
        // direction.
        direction_ = 0;
        // The order is the priority: dodge, fight, collect, leave, and with nothing else to do
        // walk right. takeExit has placed the right thumb itself, hence the return before the code
        // below could move it.
        if (const auto swing = swingToDodge())
            button = dodge(*swing);
        else if (const auto foe = nearestFoe())
            button = engage(*foe);
        else if (const TBEntity* prize = nearestPrize())
            walkTo(prize->bounds());
        else if (takeExit())
            return;
        else if (ChangeWorld::currentWorld->maxEnemiesPerScreen > 0)
            direction_ = 1;

        // isBlocked also counts frames, and it is not called when a button is already chosen, so
        // the count pauses meanwhile.
        if (!button && isBlocked())
            button = pad("jumpbtn");
        // Must come after the branches and isBlocked, which set and read direction_.
        steer();
        // Only the attack button is held; the others act on being pressed.
        const bool pressAgain = rightThumb_.isDown() && button != pad("attackbtn");
        // A button wanted for several frames is pressed in every second one: down, up, down. A
        // change from attack to jump likewise spends one frame on lifting.
        rightThumb_.hold(pressAgain ? nullptr : button);
    }

private:
    static const Node* pad(std::string_view name) { return control(AttackButton::getInstance(), name); }

    // The horizontal gap, negative when the bodies overlap. With his body from 100 to 140, a foe
    // starting at 180 gives 40, and one from 120 to 160 gives -20.
    [[nodiscard]] double gapTo(const Rect& body) const {
        const Rect own = hero_.body();
        return std::max(body.x - own.right(), own.x - body.right());
    }

    [[nodiscard]] int sideOf(const Rect& body) const {
        return body.centre().x < hero_.body().centre().x ? -1 : 1;
    }
    [[nodiscard]] bool isOnGround() const { return hero_.itemData.HeroJump == HeroActivityConsts::NORMAL; }

    static bool isInView(const Rect& body) { return body.right() > viewLeft() && body.x < viewRight(); }

    [[nodiscard]] std::optional<Foe> nearestFoe() const {
        if (PkConsts::pk1v1Hero && PkConsts::pk1v1Hero->world)
            return Foe{PkConsts::pk1v1Hero->body()};
        std::optional<Foe> nearest;
        // A foe in the air is hard to reach: the ones on the ground come first.
        const auto effort = [this](const Foe& foe) {
            // Measured in distance: an untouchable foe costs 100 more, and height above his head
            // counts double. A foe 50 away and 80 overhead costs 210, so one on the ground 200
            // away is preferred.
            return gapTo(foe.body) + (foe.isOpen ? 0 : 100) +
                   std::max(0.0, hero_.body().y - foe.body.bottom()) * 2;
        };
        for (const Ptr<TBEntity>& entity : ChangeWorld::currentWorld->getType("enemy")) {
            const auto& enemy = static_cast<const EnemyManager&>(*entity);
            const Foe foe{enemy.body(), !enemy.isUntouchable()};
            // Dying foes are left out, untouchable ones merely rank lower, so he still closes in
            // on one when there is no better target.
            if (!enemy.isDying() && (!nearest || effort(foe) < effort(*nearest)))
                nearest = foe;
        }
        return nearest;
    }

    /// The body of a foe close by whose swing at him has begun, as a player sees it wind up.
    [[nodiscard]] std::optional<Rect> swingToDodge() const {
        // He does not dodge in a duel, nor while an attack of his own is under way.
        if (PkConsts::pk1v1Hero || hero_.itemData.HeroActtack != HeroActivityConsts::NORMAL)
            return std::nullopt;
        const Rect own = hero_.body();
        for (const Ptr<TBEntity>& entity : ChangeWorld::currentWorld->getType("enemy")) {
            const auto& enemy = static_cast<const EnemyManager&>(*entity);
            const Rect body = enemy.body();
            if (enemy.state() != EnemyState::Attack || enemy.isDying())
                continue;
            // For this kind the horizontal distance between the centres decides alone; the
            // continue keeps the general test from applying to it.
            if (dynamic_cast<const Enemy12*>(&enemy)) {
                if (std::abs(body.centre().x - own.centre().x) < kDiveDodgeReach)
                    return body;
                continue;
            }
            // True if the foe looks towards him: one at 300 facing left, with him at 200, compares
            // true with true; one at 100 facing right compares false with false.
            const bool facesHim = enemy.facesLeft() == (body.centre().x > own.centre().x);
            const bool level = body.bottom() > own.y && body.y < own.bottom();
            if (facesHim && level && gapTo(body) < kDodgeReach)
                return body;
        }
        return std::nullopt;
    }

    /// Steps back out of the swing, and presses nothing till it has passed.
    const Node* dodge(const Rect& swinger) {
        direction_ = -sideOf(swinger);
        return nullptr;
    }

    /// A chest, or loot that lies within the view.
    [[nodiscard]] const TBEntity* nearestPrize() const {
        const TBEntity* nearest = nullptr;
        for (const Ptr<Node>& node : ChangeWorld::currentWorld->children()) {
            const auto* chest = dynamic_cast<const Baoxiang*>(node.get());
            const auto* drop = dynamic_cast<const GoodsDrop*>(node.get());
            const bool wanted = chest || (drop && !drop->isPickUp && drop->goods->canBePickedUp());
            // y grows downwards, so a larger y than the view's height lies below it. The rectangle
            // without size tests a single point, 40 to the right of the node's x.
            if (!wanted || node->y > Consts::viewHeight() || !isInView({node->x + 40, 0, 0, 0}))
                continue;
            if (!nearest || gapTo(node->bounds()) < gapTo(nearest->bounds()))
                nearest = static_cast<const TBEntity*>(node.get());
        }
        return nearest;
    }

    /// Touches the exit, once it has landed, where no button lies over it.
    bool takeExit() {
        BaseWorld& stage = *ChangeWorld::currentWorld;
        for (const Ptr<TBEntity>& portal : stage.getType("Enterpoint")) {
            const Rect area = portal->bounds();
            // The centre is tried first, then points nearer the left corners. A spot counts if the
            // hit test lands on the portal or something within it, so a button on top rules it
            // out.
            for (const Point share :
                 {Point{0.5, 0.5}, Point{0.3, 0.3}, Point{0.15, 0.15}, Point{0.15, 0.85}}) {
                const Point spot{area.x + area.width * share.x, area.y + area.height * share.y};
                if (const Node* touched = stage.hitTest(spot); touched && touched->isWithin(*portal)) {
                    // hold adds its offset to the centre of the node, so the spot is passed
                    // relative to it: for a portal from 300 to 400, the share 0.15 is 315, or -35
                    // from the centre.
                    rightThumb_.hold(portal.get(), spot - area.centre());
                    return true;
                }
            }
        }
        return false;
    }

    void walkTo(const Rect& place) {
        // Within twice his speed he counts as arrived; otherwise he could step back and forth
        // across the place. Both callers have direction_ at 0 before this.
        if (std::abs(place.centre().x - hero_.body().centre().x) > hero_.data.speed() * 2)
            direction_ = sideOf(place);
    }

    /// Heads for the foe, and gives the button to press, if any.
    const Node* engage(const Foe& foe) {
        const double gap = gapTo(foe.body);
        const bool facesFoe = hero_.itemData.isRihgt == (sideOf(foe.body) > 0);
        // The direction also serves to turn him around, so it is set even within reach if he looks
        // the wrong way. Until he has turned, no button is pressed.
        if (gap > kSwingReach || !facesFoe)
            direction_ = sideOf(foe.body);
        if (!facesFoe)
            return nullptr;
        // Specials go before swings, but are not spent on a foe that is untouchable or out of
        // view. This precedes the look for the attack button because the easy mode uses specials
        // too.
        if (const Node* special = foe.isOpen && isInView(foe.body) ? readySpecial(gap) : nullptr)
            return special;

        const Node* attack = pad("attackbtn");
        // The easy mode has no swings: anger is all, and its orbs hang in the air.
        if (!attack)
            return chaseOrb();
        if (gap > kSwingReach)
            return nullptr;
        const Rect own = hero_.body();
        // Out of reach overhead: he jumps, and swings once he is up.
        if (foe.body.bottom() < own.centre().y)
            return isOnGround() ? pad("jumpbtn") : attack;
        // The foe's top is more than 15 below his centre. While he stands, he keeps walking
        // towards it even within reach and holds back the swing.
        if (foe.body.y > own.centre().y + 15 && isOnGround()) {
            direction_ = sideOf(foe.body);
            return nullptr;
        }
        return attack;
    }

    [[nodiscard]] const Node* readySpecial(double gap) const {
        if (isOnGround() && gap < kAngerReach) {
            // The charge must be full and its button visible; otherwise the test for anger below
            // gets its turn.
            if (Consts::wanmanum == kFullCharge && pad("skillWanmabtn"))
                return pad("skillWanmabtn");
            if (hero_.data.currentAP() >= HeroData::kMaxAP)
                return pad("skillBigbtn");
        }
        if (gap > kSkillReach)
            return nullptr;
        // Must stay in the order of the slots, since indexOf picks the button. The first slot
        // worth casting wins.
        constexpr std::array kButtons{"skillUbtn", "skillIbtn", "skillObtn", "skillLbtn"};
        for (const SkillSlot slot : kActiveSlots) {
            if (isWorthCasting(hero_.skill(slot)))
                return pad(kButtons.at(indexOf(slot)));
        }
        return nullptr;
    }

    [[nodiscard]] bool isWorthCasting(const BaseSkill& skill) const {
        if (skill.level == 0 || skill.needMP() > hero_.data.currentMP() ||
            skill.currentCoolTimer < std::max(skill.coolDown(), skill.durationTimer()))
            return false;
        // The third active slot of this role waits until his health is under 60 percent: of 1000
        // points, 590 casts and 610 does not.
        const bool heals = Consts::role == kRoleLiu && skill.slot == kActiveSlots.at(2);
        return !heals || hero_.data.currentHP() < hero_.data.totalHP() * 0.6;
    }

    const Node* chaseOrb() {
        const TBEntity* nearest = nullptr;
        for (const Ptr<Node>& node : ChangeWorld::currentWorld->children()) {
            const auto* orb = dynamic_cast<const Anger*>(node.get());
            if (orb && isInView(orb->bounds()) &&
                (!nearest || gapTo(orb->bounds()) < gapTo(nearest->bounds())))
                nearest = orb;
        }
        // Returns before direction_ is touched, so without an orb, or with full anger, he keeps
        // the heading that engage chose.
        if (!nearest || hero_.data.currentAP() >= HeroData::kMaxAP)
            return nullptr;
        const Rect orb = nearest->bounds();
        direction_ = 0;
        walkTo(orb);
        // He jumps when the orb is less than 60 away and wholly above his head, but not while he
        // is still rising.
        const bool mustRise =
            gapTo(orb) < 60 && orb.bottom() < hero_.body().y && hero_.itemData.downSpeed >= 0;
        return mustRise ? pad("jumpbtn") : nullptr;
    }

    /// Whether a step in the ground has stopped him.
    bool isBlocked() {
        // Standing still counts as being blocked just when he is trying to walk; in the air, in an
        // attack or in another status it resets the count.
        const bool pushing = direction_ != 0 && isOnGround() &&
                             hero_.itemData.HeroActtack == HeroActivityConsts::NORMAL &&
                             hero_.itemData.HeroStatus == HeroActivityConsts::NORMAL;
        // Less than 2 of movement since the last call counts as stuck. The positions 499, 500,
        // 500, 500 give the counts 1, 2, 3, and the third makes him jump.
        stuckFrames_ = pushing && std::abs(hero_.x - lastX_) < 2 ? stuckFrames_ + 1 : 0;
        lastX_ = hero_.x;
        const Rect own = hero_.body();
        // Near the edge of the view, pushing outwards is not taken for a step in the ground, so he
        // does not jump there.
        const bool atViewEdge =
            own.x < viewLeft() + 30 ? direction_ < 0 : own.right() > viewRight() - 30 && direction_ > 0;
        return stuckFrames_ >= 3 && !atViewEdge;
    }

    void steer() {
        const DirectionButton& directions = DirectionButton::getInstance();
        if (direction_ == 0)
            leftThumb_.lift();
        else if (const Node* stick = control(directions, "back"))
            leftThumb_.hold(stick, {direction_ * 80, 0});
        else
            leftThumb_.hold(control(directions, direction_ < 0 ? "leftbtn" : "rightbtn"));
    }

    Finger leftThumb_;
    Finger rightThumb_;
    BaseHeroEntity& hero_;
    int direction_ = 0;
    int stuckFrames_ = 0;
    double lastX_ = 0;
};

Outcome outcomeSoFar() {
    const std::string world = Harness::world();
    if (world == Consts::LEVELCOMPLETE_WORLD)
        return Outcome::Cleared;
    if (world == ChangeWorld::LOSE_WORLD)
        return Outcome::Defeated;
    // A stage ends by a change of world, whereas a duel is judged by who is dead. The hero is
    // checked first, so if both fall in the same frame it is a defeat.
    if (world != Consts::PK_WORLD)
        return Outcome::Unfinished;
    if (Consts::hero->isDead())
        return Outcome::Defeated;
    return PkConsts::pk1v1Hero && PkConsts::pk1v1Hero->isDead() ? Outcome::Cleared : Outcome::Unfinished;
}

int stageNumber(const StageLayout& stage, int tier) {
    // Tiers matter in this one world, where tier 1 gives kFirstTier and tier 3 gives two more;
    // elsewhere the tier is ignored.
    return stage.world == Consts::LEVEL_FB5_WORLD ? stage_number::kFirstTier + tier - 1 : stage.levelIndex;
}

} // namespace

void enterStage(Harness& game, const std::string& key, int mode, int tier) {
    const StageLayout* stage = findStage(&StageLayout::key, key);
    // These checks precede the first change to the globals, so a refused call leaves the game as
    // it was.
    if (!stage || stage->world == Consts::PK_WORLD || stage->world == Consts::LEVEL_FB6_WORLD)
        throw std::invalid_argument("no stage can be entered by the key " + key);
    if (mode < 1 || mode > 3 || tier < 1 || tier > 3)
        throw std::invalid_argument("mode and tier go from 1 to 3");
    if (!Consts::hero)
        throw std::logic_error("there is no hero yet");
    // An overlay's own buttons do the same when they leave the world that it covers.
    if (&TB::world() != ChangeWorld::currentWorld.get())
        ChangeWorld::currentWorld->end();
    // The choice is passed on through globals, so they are set before the loading road is taken. A
    // dungeon gets difficulty 2 whatever the mode.
    Consts::level = key;
    Consts::ENEMYXML = stageNumber(*stage, tier);
    Consts::selectDifficult = stage->isDungeon() ? 2 : mode;
    takeLoadingRoad(road::kStage);
    game.waitForWorld(Consts::LOADING_WORLD);
    game.waitForWorld(stage->world);
}

std::string_view outcomeName(Outcome outcome) {
    // The order must match the enumerators of Outcome, whose value is the index.
    constexpr std::array<std::string_view, 3> kNames{"cleared", "defeated", "unfinished"};
    return kNames.at(static_cast<std::size_t>(outcome));
}

FightResult fight(Harness& game, int mostFrames, const std::function<bool()>& stop) {
    if (!Consts::hero || !ChangeWorld::currentWorld || ChangeWorld::currentWorld->levelIndex == 0)
        throw std::logic_error("no stage or duel is running");
    Bot bot(game);
    // Judged before the first frame, so a fight that is already decided returns with 0 frames and
    // no touch.
    FightResult result{outcomeSoFar()};
    // The limit and stop are checked between frames, and both leave the outcome unfinished. An
    // empty stop is skipped, since calling it would throw.
    while (result.outcome == Outcome::Unfinished && result.frames < mostFrames && !(stop && stop())) {
        bot.playFrame();
        game.step();
        result = {outcomeSoFar(), result.frames + 1};
    }
    return result;
}

} // namespace iron::drive
