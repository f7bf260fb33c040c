#include "game/account/item_entries.h"

#include "game/goods/equipment.h"
#include "game/goods/meteria.h"

#include <algorithm>
#include <cmath>

namespace iron {

using wire::Value;

namespace {

enum PiecePosition : std::size_t { kId, kQuality, kStars, kBaseValue, kExpiry, kGems, kUnlocked, kForging };
enum StackPosition : std::size_t { kName, kStackLevel, kCount };

} // namespace

Value entryOf(const Equipment& piece) {
    return Value::list({piece.data->id, piece.index, piece.starLevel, piece.baseProprty(), piece.endTimer,
                        Value::listOf(piece.stoneArr), Value::listOf(piece.stonecaoarr), piece.forging});
}

Value entryOf(const Meteria& stack) {
    return Value::list({stack.itemName, stack.level, stack.number});
}

bool isEquipmentEntry(const Value& entry) {
    return entry.at(kId).isNumber() && entry.at(kQuality).isNumber() &&
           Equipments::getInstance().getEquipmentDataByID(entry.at(kId).asInt()) != nullptr;
}

std::shared_ptr<Equipment> equipmentFrom(const Value& entry) {
    if (!isEquipmentEntry(entry)) {
        return nullptr;
    }
    // A star level that the smithy cannot give is worth no stars, as a piece's value counts it; read as 9 it
    // would be worth the most.
    const int stars = entry.at(kStars).asInt();
    auto piece = Equipment::create(entry.at(kId).asInt(), entry.at(kQuality).asInt(),
                                   stars >= 0 && stars <= kMaxStarLevel ? stars : 0);
    const double expiry = entry.at(kExpiry).asNumber();
    piece->endTimer = std::isfinite(expiry) ? expiry : 0;
    piece->forging = std::clamp(entry.at(kForging).asInt(), 0, kMaxForging);
    std::vector<std::string> gems;
    for (std::size_t slot = 0; slot < kGemSlotCount; ++slot) {
        gems.push_back(entry.at(kGems).at(slot).asText());
        piece->stonecaoarr[slot] = entry.at(kUnlocked).at(slot).asBool();
    }
    piece->setGems(gems);
    return piece;
}

std::shared_ptr<Meteria> meteriaFrom(const Value& entry) {
    if (!entry.at(kCount).isNumber()) {
        return nullptr;
    }
    auto stack = makeMeteria(entry.at(kName).asText(), std::max(0, entry.at(kCount).asInt()));
    // A box's level is the one in its name: it decides which gems come out.
    if (stack && !std::dynamic_pointer_cast<Hunshibox>(stack)) {
        stack->level = entry.at(kStackLevel).asInt();
    }
    return stack;
}

} // namespace iron
