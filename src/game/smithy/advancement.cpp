/*
 * Decides whether a piece can advance, what it becomes and what that costs, and carries out the
 * exchange. A piece first climbs through the qualities of its own design, and from the last one
 * moves to the next stage's design at quality 0. advance() checks everything before it takes the
 * gold, then fills the new piece and puts it in the worn slot.
 */
#include "game/smithy/advancement.h"

#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"
#include "wire/tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace iron {

namespace {

constexpr int kLastWeaponStage = 6;
constexpr int kLastArmourStage = 5;
constexpr int kArmourPiecesPerStage = 4;
constexpr int kUnlistedPrice = 99'999'999;

bool hasHigherQuality(const Equipment& piece) {
    // The signed size keeps the comparison with the int index free of conversion.
    return piece.index + 1 < std::ssize(piece.data->_quality);
}

pugi::xml_node priceTable() {
    // Static because the returned node is only a handle into this document and would dangle
    // without it.
    static const pugi::xml_document table = wire::parsedTable("advancement");
    return table.document_element();
}

void moveGems(const Equipment& from, Equipment& to, PackageData& bags) {
    const auto gems = from.gems();
    const std::vector<int> positions = to.gemPositions();
    auto position = positions.begin();
    // With 3 gems and 2 positions the surplus is 1: the first gem goes to the bag and the other
    // two are set. With fewer gems than positions it is negative and none goes back. This count
    // also keeps `position` from running past the end.
    auto surplus = std::ssize(gems) - std::ssize(positions);
    for (const auto& gem : gems) {
        if (surplus-- > 0) {
            bags.setMeteria2Special(*gem);
            continue;
        }
        to.stoneArr.at(*position) = gem->className();
        to.stonecaoarr.at(*position++) = true;
    }
}

} // namespace

std::optional<std::string_view> advanceRefusal(const Equipment& piece) {
    if (!piece.data->isWeapon() && !piece.data->isArmour()) {
        return "此装备不能进阶";
    }
    const int lastStage = piece.data->isWeapon() ? kLastWeaponStage : kLastArmourStage;
    // Stages beyond the last mark collector's pieces, refused whatever their quality; the last
    // stage itself can still rise in quality.
    if (piece.data->_frame > lastStage) {
        return "此装备为收集装备、不能进阶";
    }
    if (piece.data->_frame == lastStage && !hasHigherQuality(piece)) {
        return "装备已经进阶到最高级";
    }
    return std::nullopt;
}

std::shared_ptr<Equipment> getNextjjeq(const Equipment& piece) {
    if (hasHigherQuality(piece)) {
        return std::make_shared<Equipment>(*piece.data, piece.index + 1);
    }
    // Weapons of successive stages have successive ids, while armour ids step by the four pieces
    // of a stage: 12 leads to 16.
    return Equipment::create(piece.data->id + (piece.data->isWeapon() ? 1 : kArmourPiecesPerStage), 0);
}

int getjjxiaohao(const Equipment& piece) {
    const std::string stage = fmt::format("jieduan{}", piece.data->_frame);
    // pugixml passes a missing node down the chain as an empty one, so any gap in the table ends
    // in kUnlistedPrice instead of a free advance.
    return priceTable()
        .child(piece.data->_type.c_str())
        .find_child_by_attribute(stage.c_str(), "type", piece.qualityName().c_str())
        .attribute("num")
        .as_int(kUnlistedPrice);
}

bool advance(HeroData& profile, Equipment& piece) {
    PackageData& bags = *profile.bagsData;
    const int price = getjjxiaohao(piece);
    if (!bags.isWorn(piece) || advanceRefusal(piece) || profile.money() < price) {
        return false;
    }
    profile.setMoney(profile.money() - price);
    const auto next = getNextjjeq(piece);
    next->starLevel = piece.starLevel;
    next->forging = piece.forging;
    moveGems(piece, *next, bags);
    // Leaves the old object a link to its successor for those who still hold it.
    piece.advancedTo = next;
    // Comes last, since overwriting the slot may release the old piece to which `piece` refers.
    bags.usedArray[next->data->slot()] = next;
    return true;
}

} // namespace iron
