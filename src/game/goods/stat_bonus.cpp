/*
 * Sums bonuses in a small list that is searched from the front and holds one entry for each stat.
 */
#include "game/goods/stat_bonus.h"

#include <algorithm>

namespace iron {

double StatBonus::operator[](Stat stat) const {
    const auto found = std::ranges::find(entries_, stat, &Entry::stat);
    return found == entries_.end() ? 0 : found->amount;
}

void StatBonus::add(Stat stat, double amount) {
    const auto found = std::ranges::find(entries_, stat, &Entry::stat);
    if (found == entries_.end()) {
        entries_.push_back({stat, amount});
    } else {
        found->amount += amount;
    }
}

void StatBonus::add(const StatBonus& other) {
    // Adding a bonus to itself doubles it: every stat is found, so the list does not grow under
    // the loop.
    for (const Entry& entry : other.entries_) {
        add(entry.stat, entry.amount);
    }
}

} // namespace iron
