/*
 * Works out the figures of one piece from its catalog record, its quality index and what the
 * smithy has added, and puts pieces into bags. The index is settled once in the constructor, and
 * the lookups by quality go through `atQuality`, so a short or empty list yields zero or empty
 * text. Gems are stored as class names and become `Gem` objects only when asked for. A pickup
 * hands over the piece as it is, while a grant makes a new one.
 */
#include "game/goods/equipment.h"

#include "game/core/consts.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <cmath>

namespace iron {

namespace {

// What a star level adds: a flat amount that depends on whether the piece is a weapon, and a
// percentage of the base value.
struct StarBonus {
    int weaponFlat;
    int otherFlat;
    int percent;
};

// Indexed by star level, with a row of zeros for a piece without stars.
constexpr std::array<StarBonus, kMaxStarLevel + 1> kStarBonuses{{{0, 0, 0},
                                                                 {2, 1, 5},
                                                                 {3, 2, 10},
                                                                 {4, 3, 15},
                                                                 {6, 5, 20},
                                                                 {8, 7, 30},
                                                                 {10, 9, 60},
                                                                 {13, 12, 90},
                                                                 {17, 16, 150},
                                                                 {22, 20, 300}}};

int chooseQuality(const EquipmentData& record, int wanted) {
    const int count = static_cast<int>(record._quality.size());
    if (count == 0) {
        // Index 0 still reaches the lists that a piece without qualities may have, such as its
        // worth, and no draw is made from an empty range.
        return 0;
    }
    // With four qualities, 2 is kept, while -1 or `kRandomQuality` draws one. That constant works
    // as long as a record has no more than 100 qualities.
    return wanted >= 0 && wanted < count ? wanted : Random::below(count);
}

/// The entry of a per-quality list, which may be shorter than the qualities or empty.
template <class T>
T atQuality(const std::vector<T>& list, int index) {
    return index < std::ssize(list) ? list[index] : T{};
}

} // namespace

// Only the address of the record is kept, so the record must outlive the piece and stay where it
// is.
Equipment::Equipment(const EquipmentData& record, int qualityIndex, int stars)
    : data(&record), index(chooseQuality(record, qualityIndex)), starLevel(stars) {
    iconKey = fmt::format("fall_{}", record._itemIndex);
}

std::shared_ptr<Equipment> Equipment::create(int catalogId, int qualityIndex, int stars) {
    const EquipmentData* record = Equipments::getInstance().getEquipmentDataByID(catalogId);
    return record ? std::make_shared<Equipment>(*record, qualityIndex, stars) : nullptr;
}

int Equipment::baseProprty() const {
    return atQuality(data->property, index);
}

int Equipment::starPart() const {
    if (starLevel < 0 || starLevel > kMaxStarLevel) {
        return 0;
    }
    const StarBonus& stars = kStarBonuses[starLevel];
    // The integer division drops the fraction: a weapon of base 55 at three stars gains 4 + 55 *
    // 15 / 100 = 4 + 8 = 12.
    return (data->isWeapon() ? stars.weaponFlat : stars.otherFlat) + baseProprty() * stars.percent / 100;
}

// Rounds up, unlike the star part: base 55 at 10 % gives 5.5 and so adds 6.
int Equipment::forgingPart() const {
    // Dividing first is part of the rule: it rounds 7 % of 100 up to 8.
    return toInt(std::ceil(baseProprty() * (forging / 100.0)));
}

std::string Equipment::qualityName() const {
    return atQuality(data->_quality, index);
}

StatBonus Equipment::bonus() const {
    return atQuality(data->additionalProperty, index);
}

int Equipment::worth() const {
    return atQuality(data->worth, index);
}

std::vector<int> Equipment::gemPositions() const {
    // Position 0 is the top of the smithy's pentagon; an even count leaves it out to stay symmetric.
    const int count = atQuality(data->stoneNum, index);
    // Three slots give the positions 0, 1, 2; two give 1, 2; four give 1 to 4. A count of 0 gives
    // none.
    const int first = count % 2 == 0 ? 1 : 0;
    std::vector<int> positions;
    for (int position = first; position < first + count; ++position) {
        positions.push_back(position);
    }
    return positions;
}

std::vector<std::shared_ptr<Gem>> Equipment::gems() const {
    std::vector<std::shared_ptr<Gem>> found;
    for (const std::string& name : stoneArr) {
        // Empty and unknown names are skipped, so an entry's place in the result need not match
        // its slot number.
        if (auto gem = Gem::fromClassName(name)) {
            found.push_back(std::move(gem));
        }
    }
    return found;
}

const Suit* Equipment::countedSuit() const {
    const std::string quality = qualityName();
    // A piece without qualities counts as well, which lets ornaments and costumes belong to a set.
    const bool counts = quality.empty() || quality == "仙器" || quality == "神器";
    return counts ? Equipments::getInstance().getSuitByID(data->_itemIndex) : nullptr;
}

void Equipment::setGems(const std::vector<std::string>& classNames) {
    // Runs over the slots rather than the names: surplus names are dropped, and slots beyond the
    // list are cleared, so no earlier gem stays behind.
    for (std::size_t slot = 0; slot < stoneArr.size(); ++slot) {
        const bool isGem = slot < classNames.size() && Gem::fromClassName(classNames[slot]);
        stoneArr[slot] = isGem ? classNames[slot] : "";
    }
}

std::shared_ptr<Equipment> Equipment::getCopyOne() const {
    auto copy = std::make_shared<Equipment>(*this);
    copy->endTimer = 0;
    return copy;
}

bool Equipment::canBePickedUp() const {
    // Looks at the bag of the player's hero, and refuses when there is no such hero.
    return Consts::hero && !Consts::hero->data.bagsData->isBagFull();
}

void Equipment::pickedUp(BaseHeroEntity& hero) {
    // The bag gets its own copy, complete with stars, gems, forging and expiry.
    hero.data.bagsData->setEq2equipmentArray(std::make_shared<Equipment>(*this));
}

void Equipment::grantTo(HeroData& profile) const {
    // Only the record and the quality carry over; the new piece starts without stars, gems,
    // forging or expiry.
    profile.bagsData->setEq2equipmentArray(std::make_shared<Equipment>(*data, index));
}

} // namespace iron
