#pragma once

#include "game/enemy/enemy_manager.h"

#include <functional>

namespace iron {

struct BossKind {
    EnemyKind enemy;
    std::string_view barName = {}; ///< Empty for an elite, who has the small bar and opens no exit.
    double restChance = 0;         ///< After a pattern.
};

/// One attack of a boss.
struct Pattern {
    std::string_view name;
    Ptr<Clip> clip;
    std::optional<Rect> box = std::nullopt; ///< Armed from the start.
    int bonus = 0;                          ///< Added to the boss's attack; hits may change it.
    bool endsItself = false;                ///< By `finish()`, rather than with its clip.
    bool interruptible = false;
    std::function<void()> step = [] {}; ///< Every frame after the one in which it starts.
};

/// Carries a wave, a tornado or a slash through the world, apart from the boss who sent it.
class Enemy17Lang final : public TBEntity {
public:
    void added() override { drawBehindHero(*this); }
    void destroy() override {}
};

/// A boss or an elite: one of a kind in its stage, and untouchable while a pattern plays. Its cool-downs
/// carry over when the stage is retried.
class Boss : public EnemyManager {
public:
    /// The name of the pattern now playing; empty between patterns.
    [[nodiscard]] std::string_view pattern() const { return state() == ATTACK ? pattern_.name : ""; }

    void added() override;
    void removed() override;

protected:
    explicit Boss(const BossKind& kind);

    virtual Pattern choosePattern() = 0;

    /// Adds a body clip of the boss's family that plays once.
    Ptr<Clip> addAttack(std::string_view action) { return addPose({action, {}, Playback::Once}); }
    /// Adds a hidden clip that a pattern may start, and that goes when the pattern ends.
    Ptr<Clip> addEffect(std::string_view atlas, double scale = 1, Playback playback = Playback::Once);
    Ptr<Clip> addEffect(Ptr<Clip> clip, Point at, double scale, Playback playback);
    /// Adds four effects that stand on the ground, centred on x 0, each `spacing` widths beyond the last.
    std::vector<Ptr<Clip>> addBladeRow(std::string_view atlas, double spacing, Playback playback);
    /// Makes a holder that enters the world hidden with the boss, and leaves it with him.
    Ptr<Enemy17Lang> addHolder(std::string holderType);
    /// Starts an effect unless it shows already, and says whether it did.
    static bool startOnce(Clip& effect);
    static void centreOn(Node& picture, const Rect& area);
    void stopEffects();

    /// Health, defence and both parts of the damage grow with the hero's level.
    void scaleForSecondDungeon();

    /// Ends the pattern; the boss rests with that chance.
    void finish(double restChance);
    void finish() { finish(restChance_); }

    /// Whether the attack box touches the hero while the pattern has landed fewer than `limit` hits.
    [[nodiscard]] bool canHit(int limit = std::numeric_limits<int>::max()) const;
    void hit();
    /// First raises the bonus by a whole number up to `most`.
    void hitHarder(int most);
    /// Raises the bonus by a real below `range`, cut toward zero.
    void raiseBonus(double range);
    /// The damage of a hit, for what strikes on its own and counts toward no pattern's limit.
    void dealDamage(std::optional<int> fixed = std::nullopt) const;

    int bonus = 0;
    int hits = 0; ///< Landed by the pattern now playing.

private:
    void beginAttack() final;
    void EnemyAttack() final;
    Ptr<HealthBar> CreateBlood() final;

    std::string_view barName_;
    double restChance_;
    bool rollsFixedDamage_ = true;
    Pattern pattern_;
    std::vector<Ptr<Clip>> effects_;
    Ptr<Enemy17Lang> holder_;
};

} // namespace iron
