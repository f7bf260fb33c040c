/*
 * Keeps a hero's equipment in the bag, the warehouse and the worn slots, and his materials in
 * stacks. A piece is told apart by its address, so two with equal values stay distinct, while a
 * stack is found by name alone. To move a piece, `take` it first and then put the result in its
 * new place; that order keeps it from lying in two places at once.
 */
#include "game/goods/package_data.h"

#include "game/goods/equipment.h"
#include "game/goods/meteria.h"

#include <algorithm>
#include <utility>

namespace iron {

namespace {

template <class Pieces>
auto findPiece(Pieces& pieces, const Equipment& piece) {
    return std::ranges::find_if(pieces, [&](const auto& held) { return held.get() == &piece; });
}

template <class Pieces>
bool holds(const Pieces& pieces, const Equipment& piece) {
    return findPiece(pieces, piece) != pieces.end();
}

} // namespace

void PackageData::setEq2equipmentArray(std::shared_ptr<Equipment> piece) {
    const WornSlot slot = piece->data->slot();
    const int value = piece->property();
    // Stops at the first piece of a later slot, or of the same slot with a lower value. Equal
    // values keep their order of arrival: a new 30 among 50, 30 and 10 goes just before the 10.
    const auto place = std::ranges::find_if(equipmentArray, [&](const auto& other) {
        return slot < other->data->slot() || (slot == other->data->slot() && value > other->property());
    });
    equipmentArray.insert(place, std::move(piece));
}

void PackageData::setMeteria2Special(const Meteria& stack) {
    if (const auto held = findStack(stack.itemName)) {
        held->number = addCounts(held->number, stack.number);
    } else {
        // The copy keeps later spending from the bag from changing the caller's own stack.
        specialArray.push_back(stack.getCopyOne());
    }
}

bool PackageData::isBagFull() const {
    // Not `==`, because `setEq2equipmentArray` inserts without looking at the capacity: 55 pieces
    // must still count as full.
    return equipmentArray.size() >= kBagCapacity;
}

bool PackageData::isWarehouseFull() const {
    return repositoryArray.size() >= kBagCapacity;
}

bool PackageData::isWorn(const Equipment& piece) const {
    return holds(usedArray, piece);
}

bool PackageData::owns(const Equipment& piece) const {
    return isWorn(piece) || holds(equipmentArray, piece) || holds(repositoryArray, piece);
}

int PackageData::wornCount(const Suit& suit) const {
    return static_cast<int>(std::ranges::count_if(
        usedArray, [&](const auto& piece) { return piece && piece->countedSuit() == &suit; }));
}

std::shared_ptr<Equipment> PackageData::take(const Equipment& piece) {
    for (Pieces* list : {&equipmentArray, &repositoryArray}) {
        if (const auto found = findPiece(*list, piece); found != list->end()) {
            // Ownership moves out before the erase, so the piece survives the loss of its list
            // entry.
            auto taken = std::move(*found);
            list->erase(found);
            return taken;
        }
    }
    auto* worn = findPiece(usedArray, piece);
    // A worn slot is emptied rather than erased, since its index in the array tells which slot it
    // is.
    return worn == usedArray.end() ? nullptr : std::exchange(*worn, nullptr);
}

std::shared_ptr<Meteria> PackageData::findStack(std::string_view itemName) const {
    const auto found =
        std::ranges::find_if(specialArray, [&](const auto& stack) { return stack->itemName == itemName; });
    return found == specialArray.end() ? nullptr : *found;
}

int PackageData::countOf(std::string_view itemName) const {
    const auto stack = findStack(itemName);
    return stack ? stack->number : 0;
}

void PackageData::spend(std::string_view itemName, int count) {
    const auto stack = findStack(itemName);
    if (!stack || count <= 0) {
        return;
    }
    // Capped at what is there: spending 5 from a stack of 3 takes 3, and the stack then goes.
    stack->number -= std::min(count, stack->number);
    if (stack->number == 0) {
        std::erase(specialArray, stack);
    }
}

bool PackageData::removeExpired(double todayUtcMs) {
    const auto expired = [todayUtcMs](const auto& piece) {
        // An `endTimer` of 0 means no time limit, and a piece whose end equals the given instant
        // still stays.
        return piece && piece->endTimer != 0 && todayUtcMs > piece->endTimer;
    };
    std::erase_if(equipmentArray, expired);
    std::erase_if(repositoryArray, expired);
    // Must be asked before the replacement, which leaves no expired piece in the slots to find.
    const bool wasWorn = std::ranges::any_of(usedArray, expired);
    std::ranges::replace_if(usedArray, expired, nullptr);
    return wasWorn;
}

} // namespace iron
