#pragma once

#include "game/enemy/enemy_stat_record.h"
#include "platform/display.h"
#include "platform/singleton.h"

#include <memory>
#include <string_view>

namespace iron {

/// The stat and drop tables of the mode being played, and the maker of every enemy's clips.
class AllEnemies final : public Singleton<AllEnemies> {
public:
    AllEnemies();
    ~AllEnemies();

    void Loadeasymosterxml() { load("monsters_easy"); }
    void Loadnormalmosterxml() { load("monsters_normal"); }
    void Loadhardmosterxml() { load("monsters_hard"); }

    /// The row of a kind within its stage group; all zero when the loaded table has none.
    [[nodiscard]] EnemyStatRecord stats(std::string_view group, std::string_view kind) const;
    /// What an enemy with this key can drop for a hero of this role.
    [[nodiscard]] DropLists drops(std::string_view key, int role) const;

    /// A new looping clip of the atlas's "body" frames.
    static Ptr<Clip> getMovie(std::string_view atlas);
    /// The same at half speed, forward and then back again.
    static Ptr<Clip> getMovieThereAndBack(std::string_view atlas);
    /// Where a boss's clip stands in the boss: its art says so.
    static Point offsetOf(std::string_view atlas);
    /// The stars over a stunned enemy.
    static Ptr<Clip> getZhanggiddy() { return getMovie("giddy"); }

private:
    struct Tables;

    void load(std::string_view statTable);

    std::unique_ptr<Tables> tables_;
};

} // namespace iron
