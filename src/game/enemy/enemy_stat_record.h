#pragma once

#include <vector>

namespace iron {

/// One row of a monster stat table.
struct EnemyStatRecord {
    double hp = 0;
    double attack = 0;
    double defense = 0;
    int fixeddamage = 0;      ///< The least that a hit costs the hero, whatever his defence.
    int speed = 0;            ///< Units per frame.
    bool facesLeft = true;    ///< The facing that the enemy is built with.
    double counterattack = 0; ///< Chance that a walking enemy takes an opening.
    double probability = 0;   ///< Distance beyond which it turns back toward the hero.
    double attackrange = 0;
    int visualrange = 0; ///< Frames between two decisions to attack.
    double experience = 0;

    // Chances of a drop from the armour, weapon and special lists, before the hero's luck.
    double counterdown = 0;
    double sworddown = 0;
    double goodsdown = 0;

    // Chances and amounts of the potions and the gold.
    double downhp = 0;
    double downmp = 0;
    double downglod = 0;
    int hpvalue = 0;
    int mpvalue = 0;
    int glodvalue = 0;
};

/// A reward id with its count, or a catalog id with its quality index.
struct Drop {
    int id = 0;
    int value = 0;

    bool operator==(const Drop&) const = default;
};

/// What one enemy can leave behind for one hero.
struct DropLists {
    std::vector<Drop> equipmentarray;
    std::vector<Drop> swordarray;
    std::vector<Drop> speciesarray;
};

} // namespace iron
