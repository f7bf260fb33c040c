/*
 * Carries out what the player does with equipment and boxes: wear, take off, sell, store, fetch,
 * open and renew. Pieces are found by identity and handed from one list to another as the pointer
 * that `take` returns, so a piece that is not found changes nothing. Actions that can touch a worn
 * piece finish with `changePoin` for the stats. Renewal is the one action that completes later, in
 * the server's answer.
 */
#include "game/bag/equipment_actions.h"

#include "game/account/game_save_and_load.h"
#include "game/bag/stat_summing.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "platform/random.h"

#include <algorithm>

namespace iron {

namespace {

// Compares addresses, not contents, so two pieces with equal values are still told apart.
bool holds(const PackageData::Pieces& list, const Equipment& piece) {
    return std::ranges::find(list, &piece, &Ptr<Equipment>::get) != list.end();
}

/// A costume that is put on later shows again.
void uncoverCostume(PackageData& bags, const Equipment& gone) {
    if (gone.data->slot() == kSlotSuit) {
        bags.isYinCang = false;
    }
}

void SevenDayDo(const Ptr<Equipment>& piece) {
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    if (saves.ticket() < kRenewalTickets) {
        TipUtil::getTip1("点券不足");
        return;
    }
    saves.TicketsMinus(kRenewalTickets, [piece, &saves](bool paid) {
        // The answer comes later, and the piece may have been sold by then. The captured pointer
        // keeps the object alive, but the time is added only if the hero still owns it.
        if (paid && Consts::hero && Consts::hero->data.bagsData->owns(*piece)) {
            piece->endTimer += kRenewalMs;
            TipUtil::getTip1("恭喜成功延长7天时效");
            // The tickets are gone on the server already; what they bought must not wait for a later save.
            saves.gameSave();
        }
    });
}

} // namespace

bool equipHandler(const Equipment& piece) {
    // An empty `_user` means that any hero may wear the piece.
    if (const std::string& owner = piece.data->_user; !owner.empty() && owner != Consts::hero->role().name) {
        TipUtil::getTip1("角色不符");
        return false;
    }
    HeroData& profile = Consts::hero->data;
    PackageData& bags = *profile.bagsData;
    if (auto taken = bags.take(piece)) {
        // `exchange` puts the new piece in the slot and returns the old one, if there was one,
        // which then goes to the bag.
        if (auto displaced = std::exchange(bags.usedArray[piece.data->slot()], std::move(taken))) {
            bags.setEq2equipmentArray(std::move(displaced));
        }
        changePoin(profile);
    }
    // Also reached when `take` found nothing, so false stands for a wrong hero and nothing else.
    return true;
}

void UnloadHandler(HeroData& profile, const Equipment& piece) {
    PackageData& bags = *profile.bagsData;
    // `take` also finds pieces that are not worn, so this check keeps a repeated tap from moving
    // one that is already in the bag.
    if (!bags.isWorn(piece)) {
        return;
    }
    bags.setEq2equipmentArray(bags.take(piece));
    uncoverCostume(bags, piece);
    changePoin(profile);
}

void sellHandler(HeroData& profile, const Equipment& piece) {
    // `sold` holds the piece until the end of the block, so its worth and slot can still be read
    // after it has left the lists.
    if (const auto sold = profile.bagsData->take(piece)) {
        profile.setMoney(addCounts(profile.money(), sold->worth()));
        uncoverCostume(*profile.bagsData, *sold);
        changePoin(profile);
    }
}

int bagWorth(const PackageData& bags) {
    int total = 0;
    for (const auto& piece : bags.equipmentArray) {
        total = addCounts(total, piece->worth());
    }
    return total;
}

void sellBag(HeroData& profile) {
    // Nothing sold here is worn, so the stats stand, and a hidden costume stays hidden.
    PackageData::Pieces& bag = profile.bagsData->equipmentArray;
    while (!bag.empty()) {
        // The money is added before `pop_back`, which may destroy the piece.
        profile.setMoney(addCounts(profile.money(), bag.back()->worth()));
        bag.pop_back();
    }
}

bool store(PackageData& bags, const Equipment& piece) {
    if (bags.isWarehouseFull()) {
        return false;
    }
    // `take` would also find a worn piece and pull it off the hero without new stats, so the piece
    // must be in the bag first.
    if (holds(bags.equipmentArray, piece)) {
        bags.repositoryArray.push_back(bags.take(piece));
    }
    return true;
}

bool takeOut(PackageData& bags, const Equipment& piece) {
    if (bags.isBagFull()) {
        return false;
    }
    if (holds(bags.repositoryArray, piece)) {
        bags.setEq2equipmentArray(bags.take(piece));
    }
    return true;
}

Ptr<Gem> openBoxes(PackageData& bags, const Hunshibox& stack) {
    // Both values are copied before the erase, which may free the stack. Three boxes of level 2
    // give three draws of level 2 and a null result; one box returns its gem.
    const int count = stack.number;
    const int level = stack.level;
    if (std::erase_if(bags.specialArray, [&](const auto& held) { return held.get() == &stack; }) == 0) {
        return nullptr;
    }
    Ptr<Gem> gem;
    for (int opened = 0; opened < count; ++opened) {
        gem = make<Gem>(kGemKinds.at(Random::below(kGemKinds.size())), level);
        bags.setMeteria2Special(*gem);
    }
    return count == 1 ? gem : nullptr;
}

void AddsevendayHandler(const Ptr<Equipment>& piece) {
    // Keeps a second tap from opening another question. The 500 and the 7 days are written out in
    // the text and must match `kRenewalTickets` and `kRenewalMs`.
    if (!TipUtil::isBoxOpen()) {
        TipUtil::getTip3("确定花费500点券延长7天时效吗？", true, [piece] { SevenDayDo(piece); });
    }
}

} // namespace iron
