#pragma once

#include "game/enemy/combat.h"
#include "game/enemy/enemy_stat_record.h"
#include "tinderbox/tb_entity.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace iron {

class Beattackeffect;
class HealthBar;

enum class EnemyState { Run, Attack, BeAttack, Rest, Die };

/// "Run", "Attack", "BeAttack", "Rest" or "Die".
std::string_view stateName(EnemyState state);

enum class Playback { Loop, Once, Still };

/// One of an enemy's clips: the last word of its atlas's name, and where it stands in the enemy.
struct Pose {
    std::string_view action;
    Point at{};
    Playback playback = Playback::Loop;
};

/// What an enemy is before it learns to attack. All art faces left, so a smaller x is further in front.
struct EnemyKind {
    std::string_view key;   ///< Names its drop group; ends in "Boss" for the boss of a stage.
    std::string_view group; ///< Its row in the stat tables.
    std::string_view row;
    std::string_view family; ///< What the names of its atlases begin with.
    Rect body;
    Point stars{0, -30}; ///< Where the stars of a stun sit, from the body's corner.
    int knockback = 20;  ///< For hits that bring none of their own.
    Pose run{"Run"};
    Pose rest{"Rest"};
    Pose hit{"BeAttack"};
    Pose die{"Die"};
};

/// Base of everything that the hero can hit (entity type "enemy"): it walks, falls, flinches and dies, and
/// leaves the attacks to its subclasses. Its x is the centre of its body, its y the top of its frame.
/// Enemies are built while a stage loads and outlive the worlds that they visit.
class EnemyManager : public TBEntity {
public:
    static constexpr EnemyState RUN = EnemyState::Run;
    static constexpr EnemyState ATTACK = EnemyState::Attack;
    static constexpr EnemyState BEATTACK = EnemyState::BeAttack;
    static constexpr EnemyState REST = EnemyState::Rest;
    static constexpr EnemyState DIE = EnemyState::Die;
    static constexpr double kNoForce = std::numeric_limits<double>::quiet_NaN();

    /// The latest change of state of any enemy was a critical hit. Damage numbers linger while it is set.
    static inline bool Isnotdefense = false;

    ~EnemyManager() override;

    std::string key;
    EnemyStatRecord stats; ///< `stats.hp` is its full health.
    double hp = 0;
    Ptr<Quad> hitimage; ///< The body box, which others collide with as the part "hitimage".

    [[nodiscard]] EnemyState state() const { return state_; }
    /// Attackers skip a dying enemy.
    [[nodiscard]] bool isDying() const { return state_ == DIE; }
    /// While it is, hits and every other change of state are ignored.
    [[nodiscard]] bool isUntouchable() const { return untouchable_; }
    [[nodiscard]] bool isBoss() const { return key.ends_with("Boss"); }
    [[nodiscard]] bool facesLeft() const { return scaleX > 0; }
    /// The body box in the world's coordinates.
    [[nodiscard]] Rect body() const;

    /// The one way to change an enemy's state or, with `BEATTACK` and a force, to damage it. `force` is
    /// already doubled for a critical hit.
    virtual void MosterState(EnemyState state, double force = kNoForce, bool crit = false,
                             std::optional<int> knockback = std::nullopt, bool stun = false);

    /// Completes the enemy once its constructors have settled its key and stats.
    void ToCreateattribute();
    /// The final release, when the stage's assets go.
    void Clear();

    /// It has left a world, dead or alive.
    Signal<> left;

    [[nodiscard]] const Node* part(std::string_view partName) const override;
    void added() override;
    void update() override;
    void removed() override;
    void destroy() override {}

protected:
    /// What says where a clip stands: its `Pose`, or its atlas.
    enum class Placement { ByPose, ByArt };

    /// For a target with no stats or clips, which must replace the hooks above and `MosterState`.
    EnemyManager();
    EnemyManager(const EnemyKind& kind, Placement placement);

    // One frame in each state.
    virtual void Run();
    virtual void EnemyAttack() {}
    virtual void EnemyBeAttack();
    virtual void EnemyRest();
    /// One frame of gravity.
    virtual void Down();

    /// Picks an attack on entering `ATTACK`, and shows its clip.
    virtual void beginAttack() {}
    /// Takes the damage of a hit that got through, and shows the clip that goes with it.
    virtual void takeHit();
    /// The death clip has played: rewards, and out of the world.
    virtual void EnemyDie();
    /// Whether its death brings the way out of the stage.
    [[nodiscard]] virtual bool opensExit() const { return isBoss(); }
    /// The bar that shows this enemy's health.
    virtual Ptr<HealthBar> CreateBlood();

    /// Adds a hidden clip of this enemy's family.
    Ptr<Clip> addPose(const Pose& pose);
    void addHidden(const Ptr<Clip>& clip, Playback playback);
    /// Makes that clip the body, from its first frame.
    void showClip(const Ptr<Clip>& clip);
    [[nodiscard]] const Clip& currentClip() const { return *currentClip_; }
    [[nodiscard]] int frame() const;

    void setUntouchable(bool untouchable) { untouchable_ = untouchable; }
    /// Drops its guard, then rests with that chance or else walks on.
    void endAttack(double restChance);
    /// The box can hit until the next change of state.
    void armAttackBox(const Rect& area);
    [[nodiscard]] bool attackBoxTouchesHero() const;
    Ptr<Node> showDamageNumber();

    /// -1 when it faces left, 1 when it faces right.
    [[nodiscard]] double forward() const { return facesLeft() ? -1 : 1; }
    [[nodiscard]] double distanceToHero() const;
    void Turn() { scaleX = -scaleX; }
    /// Turns if the hero is behind `fromX`.
    void faceHero(double fromX);
    /// With even odds, turns to the hero.
    void Backtohero();
    /// The choices of one step forward, with the enemy taken to be at `fromX`: turns back to a distant hero
    /// or at an edge, or else says that the hero is ahead within reach.
    bool steer(double fromX, double distance, Cooldown& turn, double rightEdge);

    /// Rests under the stars.
    void zhanggiddy();
    void removeStars();
    /// Whether the last hit asked for a stun; the request is used up.
    bool takeStunRequest();
    [[nodiscard]] Cooldown cooldown(int frames) const { return {age_, frames}; }

    static constexpr int kRestFrames = 90;

    Ptr<Quad> attackquad; ///< The attack box; a child only while it can hit.
    int remfixeddam = 0;  ///< The least damage of the attack now playing.
    int restTime = kRestFrames;

private:
    static constexpr int kHitStunFrames = 10;
    static constexpr int kBarFrames = 20;

    void CurrentMovieClipChange();
    void takeHitWhileStunned();
    /// Gives false when that was the end of it.
    bool loseHealth();
    void updateHitStun();
    void updateDeath();
    void showSpark(double right, double down);
    void showBar();
    void hideBar();
    void placeBar();
    void updateBar();
    void dropLoot();
    void grantBossRewards();
    void Downgoods(int id, double count);
    [[nodiscard]] bool isHeroAhead(double fromX) const;

    EnemyKind kind_;
    Placement placement_ = Placement::ByPose;
    DropLists drops_;
    Ptr<Clip> mcRun_, mcRest_, mcBeattack_, mcDie_, currentClip_, giddymc_;
    Ptr<HealthBar> bar_;
    Ptr<Beattackeffect> spark_;

    EnemyState state_ = RUN;
    int age_ = 0;        ///< Updates in any world so far.
    double force_ = 0;   ///< Of the last hit.
    int heartvalue_ = 0; ///< Its damage.
    int goback_ = 0;     ///< Its knock-back.
    int hitStunTime_ = kHitStunFrames;
    Cooldown attack_ = cooldown(0);
    Cooldown turn_ = cooldown(0);
    int barTime_ = 0; ///< Frames for which the small bar still shows.
    double downSpeed_ = 0;
    bool untouchable_ = false;
    bool stunRequested_ = false;
    bool hasFlinched_ = false; ///< The push, sound and spark of this hit stun are done.
    bool hasDied_ = false;
    bool hasLanded_ = false;
    bool isJumping_ = false;
};

} // namespace iron
