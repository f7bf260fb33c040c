/*
 * Writes a hero's profile as one line of text for the ranking, and reads such a line back into a
 * RankRecord. rankOb() joins the fields with "|", the worn items with "*", an item's values with
 * "$" and its gems with ","; parseRankRecord() splits in the same order and forces each number
 * into its range. The field numbers below tie the two together, so a change to the order in
 * rankOb() must be made here too. The derived stats and the score are written but not read back.
 */
#include "game/hero/rank_record.h"

#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace iron {
namespace {

// A record is 30 fields, each followed by "|". These are the ones that are read back.
constexpr std::size_t kFieldCount = 30;
constexpr std::size_t kHeroField = 0;
constexpr std::size_t kLevelField = 1;
constexpr std::size_t kWornField = 2;
constexpr std::size_t kVipField = 3;
// Fields 0 to 2 are the name, the level and the items, field 3 is the VIP value, and 4 to 12 are
// nine derived stats that the parser skips.
constexpr std::size_t kFirstSkillField = 13;
// Fields 13 to 22 hold ten skill levels. After the four training values, 27 to 29 are the duels
// won, the duels lost and the score.
constexpr std::size_t kFirstTrainingField = 23;

/// The values of a worn item, which are joined by "$".
enum ItemValue : std::size_t { kCatalogId, kQuality, kStars, kBaseValue, kGems, kForging, kItemValueCount };

// Reads back as an empty slot: integer() raises -2 to 0, and parseItem() makes no item of an id of
// 0.
constexpr std::string_view kEmptySlot = "-2";
constexpr int kScorePerSkillLevel = 1000;

std::string wornText(const PackageData& bags) {
    std::string text;
    for (const auto& piece : bags.usedArray) {
        if (!piece) {
            text += std::string(kEmptySlot) + '*';
            continue;
        }
        for (const int value : {piece->data->id, piece->index, piece->starLevel, piece->baseProprty()})
            text += std::to_string(value) + '$';
        for (const std::string& gem : piece->stoneArr)
            text += gem + ',';
        // The comma after the last gem becomes the "$" that ends the list: gems a and b are first
        // "a,b," and then "a,b$".
        text.back() = '$';
        text += std::to_string(piece->forging) + '*';
    }
    return text;
}

/// The first N pieces; those that the text lacks are empty.
template <std::size_t N>
std::array<std::string_view, N> split(std::string_view text, char separator) {
    std::array<std::string_view, N> pieces;
    for (std::string_view& piece : pieces) {
        piece = text.substr(0, text.find(separator));
        // The minimum matters for the last piece, which has no separator after it. "5$2" gives
        // "5", then "2", and then empty pieces up to N. The pieces are views, so the text must
        // outlive them.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

// Text that is no number, or one too large for a double, leaves the value at 0, which is then
// clamped: an empty level becomes 1. NaN needs its own test because clamp would let it through.
// Characters after the number are ignored, so "12x" gives 12.
double number(std::string_view text, double lowest, double highest) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::clamp(std::isnan(value) ? 0 : value, lowest, highest);
}

// The clamp comes before the conversion, so with int bounds the value is known to fit an int.
int integer(std::string_view text, int lowest, int highest) {
    return toInt(number(text, lowest, highest));
}

std::shared_ptr<Equipment> parseItem(std::string_view text) {
    const auto values = split<kItemValueCount>(text, '$');
    const int id = integer(values[kCatalogId], 0, std::numeric_limits<int>::max());
    const EquipmentData* record = id > 0 ? Equipments::getInstance().getEquipmentDataByID(id) : nullptr;
    if (!record)
        return nullptr;

    // The size is cast before 1 is taken off, since an unsigned 0 would wrap round. An empty table
    // gives -1, raised to 0.
    const int bestQuality = std::max(static_cast<int>(record->_quality.size()) - 1, 0);
    auto piece = std::make_shared<Equipment>(*record, integer(values[kQuality], 0, bestQuality),
                                             integer(values[kStars], 0, kMaxStarLevel));
    const auto gems = split<kGemSlotCount>(values[kGems], ',');
    piece->setGems({gems.begin(), gems.end()});
    piece->forging = integer(values[kForging], 0, kMaxForging);
    return piece;
}

} // namespace

RankRecord parseRankRecord(std::string_view text) {
    const auto fields = split<kFieldCount>(text, '|');
    RankRecord record;
    record.role = roleByName(fields[kHeroField]);
    if (record.role)
        record.heroName = fields[kHeroField];
    record.level = integer(fields[kLevelField], 1, RankRecord::kMaxLevel);
    const int vip = integer(fields[kVipField], 0, std::numeric_limits<int>::max());
    // A number that belongs to no tier counts as no VIP.
    record.vip = iron::vipTier(vip) > 0 ? vip : 0;

    // The slot comes from the item's catalogue entry, not from its place in the text. Of two items
    // for the same slot the later one stays.
    for (const std::string_view item : split<kWornSlotCount>(fields[kWornField], '*'))
        if (const auto piece = parseItem(item))
            record.worn[piece->data->slot()] = piece;
    for (std::size_t i = 0; i < record.skillLevels.size(); ++i)
        record.skillLevels[i] = integer(fields[kFirstSkillField + i], 0, kMaxSkillLevel);

    std::size_t field = kFirstTrainingField;
    // The order of these pointers must match the order in which rankOb() writes the four values.
    for (double* training :
         {&record.cultureAttack, &record.cultureDefense, &record.cultureHp, &record.cultureMp})
        *training = number(fields[field++], 0, RankRecord::kMaxTraining);
    return record;
}

double HeroData::calmAttack() const {
    return toInt((baseAttack() + additionalAttackPower) * attackPassive() * vipAppand());
}

double HeroData::calmDefense() const {
    return (baseDefense() * (1 + passive(SkillSlot::PassiveDefence)) + additionalResistance) *
           (1 + additionalResistancePercentage) * vipAppand();
}

std::string HeroData::rankOb() const {
    std::string text;
    const auto add = [&text](std::initializer_list<double> values) {
        for (const double value : values)
            text += numberText(value) + '|';
    };
    // An int variable inside a braced list of doubles is a narrowing conversion, which does not
    // compile; this makes it explicit.
    const auto real = [](int value) { return static_cast<double>(value); };

    text += std::string(hero->role().name) + '|' + std::to_string(level_) + '|' + wornText(*bagsData) + '|';
    add({real(vip), calmAttack() * (1 + stoneproperty.attack) * (1 + addbuffattack) + cultureAttack,
         toInt(calmDefense() * (1 + stoneproperty.defense)) + cultureDefense, calmCrit() + stoneproperty.crit,
         real(totalHP()), real(totalMP()), dodge(), speed(), revertHP(), revertMP()});
    for (const SkillSlot slot : kSkillSlots)
        add({real(hero->skill(slot).level)});
    add({cultureAttack, cultureDefense, cultureHp, cultureMp, real(pkAllWin()), real(pkAllLost()),
         real(rankScore())});
    return text;
}

int HeroData::rankScore() const {
    double deeds = kScorePerSkillLevel * hero->skill(SkillSlot::Anger).level;
    for (const SkillSlot slot : kActiveSlots)
        deeds += kScorePerSkillLevel * hero->skill(slot).level;
    // The sum starts from a double, so the scores are added as doubles and cannot overflow an int.
    for (const auto* scores : {&highestScore, &easyScore, &hardScore})
        deeds = std::accumulate(scores->begin(), scores->end(), deeds);

    // Attack, defence and crit enter without the gem and buff bonuses that rankOb() puts into its
    // stat fields.
    const double strike = toInt(calmAttack() + cultureAttack);
    const double guard = toInt(toInt(calmDefense()) + cultureDefense);
    const double wholeCrit = toInt(calmCrit());
    const double power = totalHP() / 45.0 + totalMP() / 15.0 + strike / 3 + guard / 2 + dodge() * 100 +
                         wholeCrit * 100 + speed() * 10 + revertHP() * 50 + revertMP() * 50;
    // Since the sum is divided by 10, a skill level worth 1000 deeds adds 100 to the score, and
    // one point of power adds 5.
    return toInt(std::trunc(power * 50 + deeds) / 10);
}

} // namespace iron
