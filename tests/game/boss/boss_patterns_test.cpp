/*
 * Runs the listed patterns of each boss against a hero who stands still, and compares the number
 * of hits and the size of the first with a table. One boss goes through its whole list in a single
 * fight, so health and changes of form carry over from entry to entry. Each round waits for the
 * pattern, gathers the hero's losses until it ends, and then waits for whatever is still in
 * flight.
 */
#include "game/boss/boss.h"
#include "support/skirmish.h"

namespace iron {
namespace {

// Both ends are included.
struct Range {
    int least;
    int most;
};

/// What a pattern does to a hero who stands still, so far in front of the boss.
struct Expectation {
    std::string_view pattern;
    double distance;
    Range hits;
    Range firstBonus = {0, 0}; ///< Of its first hit, above the boss's attack.
    double health = 1;         ///< The share of his health at which the boss has it.
};

struct BossCase {
    std::string stage;
    int type;
    std::vector<Expectation> patterns;
};

// The printed text also becomes the test's name, so it has to be plain letters and digits, and a
// type may appear only once in kBosses.
void PrintTo(const BossCase& boss, std::ostream* out) {
    *out << "Enemy" << boss.type;
}

/// Raised so that neither defence nor the least damage hides a bonus. Blades have an attack of their own.
constexpr int kAttack = 5000;
// Taking kAttack off cancels the boss's attack, which is added again in the check. What remains is
// one blade of 300 up to three of 329 landing together, 987 in all.
constexpr Range kThreeBlades{300 - kAttack, 3 * 329 - kAttack};
// A wolf deals kAttack + 10. If three strike in one update the loss is 15030, which is 10030 above
// the boss's attack.
constexpr Range kUpToThreeWolves{10, 10 + 2 * (kAttack + 10)};

// The order matters: slash is tried at full health with a bonus of 10, and again after the
// transformation, at 0.3 of his health, with 560.
const std::vector<Expectation> kLuBu{
    {"roar", 400, {1, 3}, kUpToThreeWolves}, {"strike", 200, {1, 1}},
    {"slash", 200, {1, 1}, {10, 10}},        {"transformation", 200, {0, 0}, {}, 0.3},
    {"dash", 200, {2, 3}, {150, 150}, 0.3},  {"slash", 200, {1, 1}, {560, 560}, 0.3},
    {"strike", 305, {1, 1}, {0, 0}, 0.3},
};
const std::vector<Expectation> kZhangLiao{{"heavy slash", 120, {1, 1}, {50, 50}},
                                          {"dash slash", 120, {1, 1}},
                                          {"blade throw", 300, {1, 3}, kThreeBlades}};
const std::vector<Expectation> kHuaXiong{{"sky strike", 200, {4, 5}, {400, 429}},
                                         {"close slash", 120, {1, 1}, {100, 129}},
                                         {"rush", 160, {3, 3}, {100, 129}},
                                         {"sweep", 200, {3, 3}, {200, 229}}};

// Distance steers the choice, as with type 11, whose close strike is awaited at 130 and its longer
// ones at 190. An upper bonus as large as kAttack leaves room for two hits landing in the same
// update.
const std::vector<BossCase> kBosses{
    {"level1",
     3,
     {{"strike", 90, {1, 1}, {20, 30}}, {"sweep", 90, {3, 3}, {10, 15}}, {"thrust", 90, {1, 1}, {0, 10}}}},
    {"fb2",
     27,
     {{"blade wave", 400, {1, 1}, {70, 80}},
      {"sweep", 200, {4, 4}, {10, 15}},
      {"thrust", 240, {1, 1}, {0, 10}}}},
    {"level2", 5, {{"flurry", 100, {4, 4}, {0, 9}}, {"blow", 100, {1, 1}, {0, 9}}}},
    {"fb2", 28, {{"blade wave", 350, {3, 3}, {0, 9}}, {"blow", 100, {1, 1}, {0, 9}}}},
    {"level3",
     9,
     {{"blow", 120, {1, 1}}, {"blade wave", 200, {2, 4}, {0, 4}}, {"burst", 300, {6, 6}, {-20, -16}}}},
    {"fb2",
     29,
     {{"blow", 120, {1, 1}}, {"blade wave", 200, {2, 4}, {0, 4}}, {"burst", 300, {6, 6}, {-20, -16}}}},
    {"level4",
     11,
     {{"close strike", 130, {1, 1}, {40, 54}},
      {"middle strike", 190, {1, 1}, {20, 34}},
      {"long strike", 190, {1, 1}, {0, 14}}}},
    {"level5",
     14,
     {{"sweeping wave", 150, {2, 3}, {-80, kAttack}},
      {"triple strike", 200, {3, 3}, {-100, -80}},
      {"strong strike", 200, {1, 1}, {20, 39}},
      {"plain strike", 200, {1, 1}, {0, 19}}}},
    {"fb3",
     30,
     {{"sweeping wave", 150, {2, 3}, {0, kAttack + 60}},
      {"triple strike", 200, {3, 3}, {0, 19}},
      {"strong strike", 200, {1, 1}, {20, 39}},
      {"plain strike", 200, {1, 1}, {0, 19}}}},
    {"level6", 17, kLuBu},
    {"level9", 39, kLuBu},
    {"fb3",
     31,
     {{"dash", 200, {2, 3}, {150, 150}},
      {"roar", 400, {1, 3}, kUpToThreeWolves},
      {"strike", 200, {1, 1}},
      {"slash", 200, {1, 1}, {10, 10}}}},
    {"level7", 38, kZhangLiao},
    {"fb4", 22, kZhangLiao},
    {"level8", 24, kHuaXiong},
    {"fb4", 40, kHuaXiong},
    {"level9",
     23,
     {{"bat swarm", 200, {7, 8}, {-100, -50}},
      {"tornado", 350, {2, 8}, {300, 349}},
      {"suction", 500, {0, 0}},
      {"summon", 200, {0, 0}, {}, 0.5}}},
    {"level10",
     37,
     {{"area attack", 200, {7, 7}, {200, 229}},
      {"dash", 200, {2, 4}, {100, 129}},
      {"close strike", 90, {1, 1}, {300, 329}},
      {"stealth", 200, {0, 0}}}},
    {"fb5",
     52,
     {{"sky strike", 300, {3, 3}, {0, 29}},
      {"cleave", 200, {3, 3}, {0, 29}},
      {"ground slash", 300, {3, 3}, {0, 29}}}},
};

// The lower end gives way by one point. For a bonus of 20 to 30 and an offset of 4900, losses from
// 4919 to 4930 pass.
auto within(Range range, double offset = 0) {
    return testing::AllOf(testing::Ge(range.least + offset - 1), testing::Le(range.most + offset));
}

class BossPatterns : public testing::TestWithParam<BossCase> {};

TEST_P(BossPatterns, StartHurtAndEnd) {
    Skirmish game({.stage = GetParam().stage});
    const auto boss = game.release<Boss>(GetParam().type, 200);
    boss->stats.attack = kAttack;

    for (const Expectation& expected : GetParam().patterns) {
        SCOPED_TRACE(expected.pattern);
        // Health is set anew for each entry, since some patterns come only when he is hurt.
        boss->hp = boss->stats.hp * expected.health;
        const auto hasBegun = [&] {
            if (boss->pattern().empty()) {
                // He must face the hero and stand one step too far away, so that after his step he
                // chooses at exactly the listed distance.
                boss->scaleX = 1;
                // It takes a step before it chooses.
                boss->x = game.heroX + expected.distance + boss->stats.speed;
            }
            return boss->pattern() == expected.pattern;
        };
        game.endureUntil(hasBegun, 20000);
        // The ground slash is the one pattern here during which he can be hurt.
        EXPECT_EQ(boss->isUntouchable(), expected.pattern != "ground slash");

        std::vector<double> losses = game.endureUntil([&] { return boss->pattern().empty(); });
        EXPECT_FALSE(boss->isUntouchable());
        // What he has sent on its way may still arrive; he himself keeps the peace meanwhile.
        const double readiness = std::exchange(boss->stats.counterattack, 0);
        // After a summon the wait ends at its first check, so the foe he called in adds no hits of
        // its own.
        int frames = expected.pattern == "summon" ? 0 : 160;
        for (const double late : game.endureUntil([&] { return frames-- == 0; }))
            losses.push_back(late);
        // The next entry needs his readiness back, or its pattern would not start.
        boss->stats.counterattack = readiness;

        EXPECT_GE(std::ssize(losses), expected.hits.least);
        EXPECT_LE(std::ssize(losses), expected.hits.most);
        // Patterns such as suction may deal no hit at all, and then there is no first loss to look
        // at.
        if (!losses.empty()) {
            // The hero's defence is taken off the boss's attack, so the bonus is measured from
            // what is left.
            EXPECT_THAT(losses.front(), within(expected.firstBonus, kAttack - game.hero().data.defense()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BossPatterns, testing::ValuesIn(kBosses), testing::PrintToStringParamName());

} // namespace
} // namespace iron
