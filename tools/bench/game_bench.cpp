/*
 * Drives the game through its launch, repeated loading trips and one crowded fight, then judges
 * the figures against fixed bars. One harness serves the whole run, so the order matters: the
 * first trips warm it up before the memory baseline is read, the growth is read before the fight,
 * and the peak after it. Road times come from a steady clock, step and drawing times from the
 * harness.
 */
#include "bench/game_bench.h"

#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/staging.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/skills/base_skill.h"
#include "game/stage/loading_road.h"
#include "platform/window.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <numeric>

namespace iron::bench {
namespace {

using Clock = std::chrono::steady_clock;
using drive::Harness;

constexpr int kFightFrames = 1800;
constexpr int kRoundTrips = 50;
constexpr int kWarmUpTrips = 5;
constexpr int kDongZhuo = 23;
constexpr std::array kHisTroops{12, 12, 12, 21, 21, 21};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double p99(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Of 1800 samples this takes index 1782 in rising order. The vector is a copy, so the caller's
    // order stays as it was; at() throws on an empty one.
    return samples.at(samples.size() * 99 / 100);
}

/// "VmRSS" for the present, "VmHWM" for the peak.
double memoryMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Skips word by word to the key with its colon; the number after it is in kB. If the key does
    // not turn up, the stream has failed and the result stays 0.
    while (status >> word && word != key + ":") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

struct FightFigures {
    std::vector<double> stepUs;
    std::vector<double> frameMs;
    int mostDrawCalls = 0;
};

/// Six foes and a boss who cannot die, against a hero whose skills cost nothing and need no rest.
FightFigures busiestFight(Harness& game) {
    drive::enterStage(game, "level9", 3);
    drive::emptyStage(game);
    std::vector foes{drive::release(game, kDongZhuo, 300)};
    for (const int type : kHisTroops) {
        // The boss is already in the list, so the places run from 170 for the first of the six to
        // 520 for the last.
        foes.push_back(drive::release(game, type, 100 + 70 * static_cast<double>(foes.size())));
    }
    FightFigures figures;
    HeroData& profile = Consts::hero->data;
    drive::fight(game, kFightFrames, [&] {
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, game.lastDrawCalls());
        figures.stepUs.push_back(game.lastStepMs() * 1000);
        figures.frameMs.push_back(game.lastStepMs() + game.lastDrawMs());
        // Both are filled up again on each call, so that the hero outlasts the whole measurement.
        profile.setCurrentHP(profile.totalHP());
        profile.setCurrentMP(profile.totalMP());
        for (const SkillSlot slot : kActiveSlots) {
            BaseSkill& skill = Consts::hero->skill(slot);
            skill.currentCoolTimer = std::max(skill.currentCoolTimer, skill.coolDown());
        }
        for (const auto& foe : foes) {
            foe->hp = foe->stats.hp = 1e9;
        }
        return false;
    });
    return figures;
}

/// To the first finished drawing of where the road leads: every frame is drawn. The driver does not wait out
/// the fixed pause.
double timeRoad(const std::function<void()>& travel) {
    const auto start = Clock::now();
    travel();
    return msSince(start);
}

void takeRoad(Harness& game, std::string_view road, std::string_view world) {
    takeLoadingRoad(road);
    game.step();
    game.waitForWorld(world);
}

/// Gives the slowest road.
double roundTrip(Harness& game, int trip) {
    constexpr std::array kStages{"level1", "level2", "level3",  "level4", "level5", "level6", "level7",
                                 "level8", "level9", "level10", "fb2",    "fb3",    "fb4",    "fb5"};
    const double toMap = timeRoad([&] { takeRoad(game, road::kLevelMap, ChangeWorld::SELECTLEVEL_WORLD); });
    // The trip number picks the stage in turn: with 14 stages, trip 14 is back at level1, and the
    // 55 trips visit each stage at least three times.
    const double toStage = timeRoad([&] { drive::enterStage(game, kStages.at(trip % kStages.size())); });
    drive::fight(game, 150);
    const double home = timeRoad([&] { takeRoad(game, road::kVillage, ChangeWorld::VILLAGE_WORLD); });
    return std::max({toMap, toStage, home});
}

} // namespace

bool benchGame() {
    const auto launch = Clock::now();
    Harness game({.drawsEveryFrame = true});
    game.waitFor("startgame");
    const double startMs = msSince(launch);

    double slowestRoad = 0;
    double settledMb = 0;
    drive::arriveAs(game, 1, 40);
    for (int trip = 0; trip < kWarmUpTrips + kRoundTrips; ++trip) {
        if (trip == kWarmUpTrips) {
            // Read after trips 0 to 4, so that what they leave in memory does not count as growth.
            // Their roads still count towards the slowest.
            settledMb = memoryMb("VmRSS");
        }
        slowestRoad = std::max(slowestRoad, roundTrip(game, trip));
    }
    const double growthMb = memoryMb("VmRSS") - settledMb;
    const FightFigures fight = busiestFight(game);

    struct Figure {
        const char* key;
        double value;
        double bar;
    };
    const Figure figures[]{
        {"step_us_mean", std::reduce(fight.stepUs.begin(), fight.stepUs.end()) / std::ssize(fight.stepUs),
         100},
        {"step_us_p99", p99(fight.stepUs), 500},
        {"draw_calls_max", static_cast<double>(fight.mostDrawCalls), 40},
        {"frame_ms_p99", p99(fight.frameMs), 16},
        {"start_ms", startMs, 1000},
        {"load_ms_max", slowestRoad, 500},
        {"rss_mb_peak", memoryMb("VmHWM"), 300},
        {"rss_mb_growth", growthMb, 5},
    };
    nlohmann::ordered_json line;
    for (const Figure& figure : figures) {
        // Only the printed figure is rounded: a p99 of 16.04 ms shows as 16.0 but misses its bar
        // of 16.
        line[figure.key] = std::round(figure.value * 10) / 10;
    }
    std::puts(line.dump().c_str());
    // An error that the harness gathered fails the run even when each figure meets its bar.
    return game.takeErrors().empty() &&
           std::ranges::all_of(figures, [](const Figure& each) { return each.value <= each.bar; });
}

} // namespace iron::bench
