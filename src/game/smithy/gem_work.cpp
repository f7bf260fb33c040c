/*
 * Carries out the work on gem slots and gems against the hero's gold and bag. Each paid action
 * makes its other checks before `pay`, so a refusal costs nothing, and only then changes the piece
 * or the bag. A slot stores a gem as its class name, from which `Gem::fromClassName` builds it
 * again, whereas the bag counts gems by item name. Saving is left to the callers.
 */
#include "game/smithy/gem_work.h"

#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"

#include <algorithm>

namespace iron {

namespace {

bool pay(HeroData& profile, int price) {
    if (profile.money() < price) {
        return false;
    }
    profile.setMoney(profile.money() - price);
    return true;
}

} // namespace

std::vector<std::shared_ptr<Gem>> gemStacks(const PackageData& bags) {
    std::vector<std::shared_ptr<Gem>> gems;
    for (const auto& stack : bags.specialArray) {
        if (auto gem = std::dynamic_pointer_cast<Gem>(stack)) {
            gems.push_back(std::move(gem));
        }
    }
    return gems;
}

int unlockPrice(const Equipment& piece) {
    // The index is the number of open slots: with two open, the next costs 90,000. The final 0
    // only keeps the lookup in range when all are open, as `unlockSlot` refuses an open slot
    // before paying.
    constexpr std::array<int, kGemSlotCount + 1> kPrices{10'000, 40'000, 90'000, 160'000, 100'000, 0};
    return kPrices.at(std::ranges::count(piece.stonecaoarr, true));
}

bool unlockSlot(HeroData& profile, Equipment& piece, int slot) {
    if (piece.stonecaoarr.at(slot) || !pay(profile, unlockPrice(piece))) {
        return false;
    }
    piece.stonecaoarr[slot] = true;
    return true;
}

bool holdsKindOf(const Equipment& piece, const Gem& gem) {
    return std::ranges::any_of(piece.gems(), [&](const auto& held) { return held->kind() == gem.kind(); });
}

bool inlay(PackageData& bags, Equipment& piece, int slot, const Gem& gem) {
    const bool isFree = piece.stonecaoarr.at(slot) && piece.stoneArr[slot].empty();
    if (!isFree || holdsKindOf(piece, gem) || bags.countOf(gem.itemName) < 1) {
        return false;
    }
    // The name is read before `spend`, since `gem` may be the bag's own stack.
    piece.stoneArr[slot] = gem.className();
    bags.spend(gem.itemName, 1);
    return true;
}

int removalPrice(const Gem& gem) {
    const int level = gem.gemLevel();
    // Grows with the fourth power of the level: 500 at level 1, 3,500 at level 2.
    return level * level * level * level * 200 + 300;
}

bool removeGem(HeroData& profile, Equipment& piece, int slot) {
    const auto gem = Gem::fromClassName(piece.stoneArr.at(slot));
    if (!gem || !pay(profile, removalPrice(*gem))) {
        return false;
    }
    // `gem` was built from the class name, so it outlives the clearing of the slot and can go to
    // the bag.
    piece.stoneArr[slot].clear();
    profile.bagsData->setMeteria2Special(*gem);
    return true;
}

std::shared_ptr<Gem> composedFrom(const Gem& gem) {
    return gem.gemLevel() < kMaxGemLevel ? std::make_shared<Gem>(gem.kind(), gem.gemLevel() + 1) : nullptr;
}

int composePrice(const Gem& gem) {
    const int level = gem.gemLevel();
    // Grows with the cube of the level: 200 at level 1, 900 at level 2.
    return level * level * level * 100 + 100;
}

bool canCompose(const HeroData& profile, const Gem& gem) {
    return gem.gemLevel() < kMaxGemLevel && profile.bagsData->countOf(gem.itemName) >= kGemsPerCompose &&
           profile.money() >= composePrice(gem);
}

bool compose(HeroData& profile, const Gem& gem) {
    // `canCompose` has ruled out the top level, so `made` below is not null.
    if (!canCompose(profile, gem) || !pay(profile, composePrice(gem))) {
        return false;
    }
    // `gem` may be the very stack that is about to be used up.
    const auto made = composedFrom(gem);
    profile.bagsData->spend(gem.itemName, kGemsPerCompose);
    profile.bagsData->setMeteria2Special(*made);
    return true;
}

} // namespace iron
