/*
 * Turns a hero's profile and record head into a flat list of 84 numbered fields, and such a list
 * back into a profile. getSaveArray writes; isSoundRecord must accept a record before
 * readRecordHead and readProfile take it apart. Fields that older records may lack go through
 * forEachOptionalField in both directions, so the two sides cannot disagree on a number. Reading
 * has a fixed order, because later steps use the level, the VIP grade and the clamped counts set
 * by earlier ones.
 */
#include "game/account/character_record.h"

#include "game/account/item_entries.h"
#include "game/core/consts.h"
#include "game/goods/currencies.h"
#include "game/goods/equipment.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"
#include "game/hero/hero_role.h"
#include "platform/device_clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace iron {

using wire::Value;

/// The values that a character brings from its record and takes back to it, read by nothing in between.
struct CarriedFields {
    // These stand in fields 48 to 52, then 56 and 63 to 66. The initial values are what gets
    // written for a profile that was never read from a record.
    std::array<Value, 5> reserved{Value::null(), Value::null(), Value::null(), Value::null(), Value::null()};
    Value towerPropertyArray = Value::null();
    Value taskAcceptArray = Value::list();
    Value taskCompleteArray = Value::list();
    Value taskIndex = Value::list(Value::List(10, 0));
    Value taskTrack = Value::list({false, 0});
};

namespace {

/// The fields with a rule of their own; `forEachOptionalField` numbers the rest.
enum Field : std::size_t {
    kExperience = 2,
    kGold = 3,
    kOpenLevel = 4,
    // The skills count up from here by slot index and must stay below kBag.
    kFirstSkill = 5,
    kBag = 15,
    kWarehouse = 16,
    kStacks = 17,
    kWorn = 18,
    kReviveCheck = 19,
    kVip = 20,
    kReviveCoins = 21,
    kDailyCounts = 22,
    kUnusedList = 23,
    // This number and 37 are gaps in the numbering of forEachOptionalField, because getSaveArray
    // fills both itself.
    kCheckNumber = 27,
    kUnusedText = 37,
};

// Written for a slot with nothing in it; isEmptySlot also takes 0 and a missing entry as empty.
constexpr int kEmptySlot = -2;
constexpr int kLastStoryLevel = 10;
constexpr int kStartingMerit = 5;
constexpr int kShopRefreshesPerDay = 5;
constexpr int kDoubleTrainingAboveLevel = 50;
constexpr std::size_t kDateParts = 6;
constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
/// Beyond these a record was not written by the game, and its level-ups alone could hang the loader.
constexpr int kMaxSoundLevel = 9999;
// Comes to 4,999,000,050, and is compared with the absolute value of the experience.
constexpr double kMaxSoundExperience = 50.0 * kMaxSoundLevel * kMaxSoundLevel;

/// The one list of the fields that may be missing, for the writer and the reader alike.
template <class Visit>
void forEachOptionalField(HeroData& profile, Visit visit) {
    // Created on the first visit, whether that is a read or a write, so both sides can rely on it
    // being there.
    if (!profile.carried) {
        profile.carried = std::make_shared<CarriedFields>();
    }
    CarriedFields& carried = *profile.carried;
    // The numbers are the stored format: giving one to another member would misread existing
    // records. The last one, 83, is kFieldCount - 1, so a further field needs a larger
    // kFieldCount, or getSaveArray would write past the end of its list.
    visit(25, profile.newPlayer);
    visit(26, profile.highestScore);
    visit(28, profile.easyScore);
    visit(29, profile.hardScore);
    visit(30, profile.signTime);
    visit(31, profile.signNum);
    visit(32, profile.cultureAttack);
    visit(33, profile.cultureDefense);
    visit(34, profile.cultureHp);
    visit(35, profile.cultureMp);
    visit(36, profile.cultureNum);
    visit(38, profile.cultureGift);
    visit(39, profile.pkRankGiftTime);
    visit(40, profile.pkAllCurrentScore);
    visit(41, profile.pk1Vs1Win);
    visit(42, profile.pk1Vs1Lost);
    visit(43, profile.pk1Vs1Score);
    visit(44, profile.pk1Vs1CurrentTime);
    visit(45, profile.pkTime);
    visit(46, profile.levelGiftTime);
    visit(47, profile.bagsData->isYinCang);
    for (std::size_t i = 0; i < carried.reserved.size(); ++i) {
        visit(48 + i, carried.reserved[i]);
    }
    visit(53, profile.rankUploadUID);
    visit(54, profile.rankUploadUname);
    visit(55, profile.baimafubenopen);
    visit(56, carried.towerPropertyArray);
    visit(57, profile.currentSoul);
    visit(58, profile.towerTotalScore);
    visit(59, profile.isError);
    visit(60, profile.TodayPkcanlinqu);
    visit(61, profile.prestige);
    visit(62, profile.remlotterytime);
    visit(63, carried.taskAcceptArray);
    visit(64, carried.taskCompleteArray);
    visit(65, carried.taskIndex);
    visit(66, carried.taskTrack);
    visit(67, profile.todaylotterynum);
    visit(68, profile.signlinqu);
    visit(69, profile.skillpoint);
    visit(70, profile.resetskillnum);
    visit(71, profile.buyskillpointnum);
    visit(72, profile.levelTotalTime);
    visit(73, profile.getReviveGoldBool);
    visit(74, profile.firstEnterFb5);
    visit(75, profile.tejiaarr);
    visit(76, profile.istejiabuy);
    visit(77, profile.isyaogan);
    visit(78, profile.isCommit);
    visit(79, profile.pkhuifuTime);
    visit(80, profile.pknum);
    visit(81, profile.fbReplyTime);
    visit(82, profile.saveid);
    visit(83, profile.isNewday);
}

template <class T>
Value toValue(const T& member) {
    // A double holds every 32-bit unsigned value exactly, so nothing is lost on the way through.
    if constexpr (std::is_same_v<T, std::uint32_t>) {
        return static_cast<double>(member);
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return member;
    } else {
        // Arrays and vectors become lists item by item; the call to itself handles lists within
        // lists.
        Value list = Value::list();
        for (const auto& item : member) {
            list.push(toValue(item));
        }
        return list;
    }
}

// The overloads of assign are the reading half of toValue. The type of the member picks one, so a
// new kind of member in forEachOptionalField needs an overload here.
void assign(Value& member, const Value& value) {
    member = value;
}

void assign(int& member, const Value& value) {
    member = value.asInt();
}

void assign(std::uint32_t& member, const Value& value) {
    const double number = value.asNumber();
    // Casting a double outside the range of the type would be undefined, so the value is limited
    // first: -5 and NaN give 0, and 5,000,000,000 gives 4,294,967,295.
    member = number > 0 ? static_cast<std::uint32_t>(std::min<double>(number, UINT32_MAX)) : 0;
}

void assign(double& member, const Value& value) {
    // NaN is the "never set" of a member that starts so; anywhere else it would poison the hero's stats.
    if (std::isfinite(value.asNumber())) {
        member = value.asNumber();
    }
}

void assign(bool& member, const Value& value) {
    member = value.asBool();
}

void assign(std::string& member, const Value& value) {
    member = value.asText();
}

/// A shorter list of an earlier version is padded with zeros.
template <class T, std::size_t N>
void assign(std::array<T, N>& member, const Value& value) {
    for (std::size_t i = 0; i < N; ++i) {
        assign(member[i], value.at(i));
    }
}

template <class T>
void assign(std::vector<T>& member, const Value& value) {
    // The vector takes the length of the stored list, so a caller that needs a certain length has
    // to resize it afterwards, as readDailyCounts does.
    member.resize(value.size());
    for (std::size_t i = 0; i < member.size(); ++i) {
        assign(member[i], value.at(i));
    }
}

/// Liu Bei's records hold his second and third skill the other way round.
std::size_t skillField(int role, SkillSlot slot) {
    // Swapping twice gives the slot back, so the writer and the reader can use the same function.
    // Both must pass the role of the record, not of some other hero.
    if (role == kRoleLiu && (slot == SkillSlot::I || slot == SkillSlot::O)) {
        slot = slot == SkillSlot::I ? SkillSlot::O : SkillSlot::I;
    }
    return kFirstSkill + indexOf(slot);
}

template <class Items>
Value entriesOf(const Items& items) {
    Value entries = Value::list();
    for (const auto& item : items) {
        // Empty slots keep their place in the list, because readItems takes the position of a worn
        // piece as its slot.
        entries.push(item ? entryOf(*item) : Value(kEmptySlot));
    }
    return entries;
}

bool isEmptySlot(const Value& entry) {
    return entry.isMissing() || (entry.isNumber() && (entry.asInt() == kEmptySlot || entry.asInt() == 0));
}

bool hasSoundForm(const Value& record) {
    const auto isListField = [](std::size_t field) {
        // Fields 15 to 20 and field 22 are lists; the others below 23 are numbers. Later fields
        // are not looked at, which lets shorter records of earlier versions pass.
        return (field >= kBag && field <= kVip) || field == kDailyCounts;
    };
    for (std::size_t field = 0; field < kUnusedList; ++field) {
        if (isListField(field) ? !record.at(field).isList() : !record.at(field).isNumber()) {
            return false;
        }
    }
    const double role = record.at(record::kRole).asNumber();
    const int level = record.at(record::kLevel).asInt();
    // A NaN role or experience fails these comparisons, so it is refused as well.
    return role >= 0 && role < kRoleCount && level >= 1 && level <= kMaxSoundLevel &&
           std::abs(record.at(kExperience).asNumber()) <= kMaxSoundExperience;
}

// Adds to the three lists instead of replacing them, so the bags have to start empty.
void readItems(const Value& record, PackageData& bags) {
    std::ranges::transform(record.at(kBag).items(), std::back_inserter(bags.equipmentArray), equipmentFrom);
    std::ranges::transform(record.at(kWarehouse).items(), std::back_inserter(bags.repositoryArray),
                           equipmentFrom);
    std::ranges::transform(record.at(kStacks).items(), std::back_inserter(bags.specialArray), meteriaFrom);
    for (std::size_t slot = 0; slot < record.at(kWorn).size(); ++slot) {
        auto piece = equipmentFrom(record.at(kWorn).at(slot));
        if (!piece) {
            continue;
        }
        // A piece in the wrong slot would be dressed and summed as something that it is not.
        if (static_cast<std::size_t>(piece->data->slot()) == slot) {
            bags.usedArray[slot] = std::move(piece);
        } else {
            bags.setEq2equipmentArray(std::move(piece));
        }
    }
}

/// Brings the code of an earlier version up to date.
int currentVipCode(int code, double grantedMs) {
    // The top grade was handed out by mistake between these two instants of spring 2013.
    constexpr double kMistakeFromMs = 1364583600000;
    constexpr double kMistakeUntilMs = 1364925600000;
    // The window is 342,000,000 ms long, which is 95 hours, with both ends excluded. A grade 15
    // without a grant time is dropped too. The test comes before the conversion below, so an old
    // code 3 becomes 15 without passing through it.
    if (code == 15 && (grantedMs == 0 || (grantedMs > kMistakeFromMs && grantedMs < kMistakeUntilMs))) {
        return 0;
    }
    // Codes 0 to 3 are positions in this table: 2 becomes 13, for example. Anything else, negative
    // or above 3, is returned unchanged.
    constexpr std::array kFirstCodes{0, 11, 13, 15};
    return code >= 0 && code < std::ssize(kFirstCodes) ? kFirstCodes[code] : code;
}

void readVip(const Value& pair, HeroData& profile) {
    const auto now = static_cast<double>(DeviceClock::nowMs());
    assign(profile.vipBuyTimer, pair.at(1));
    const int code = currentVipCode(pair.at(0).asInt(), profile.vipBuyTimer);
    // A grade without a grant time starts counting now; counted from 0, it would have run out long
    // ago.
    if (code != 0 && profile.vipBuyTimer == 0) {
        profile.vipBuyTimer = now;
    }
    const int days = vipDays(code);
    // Grades that vipDays gives no days are cleared, and so are those that have run out. A grade
    // of 30 days lasts 2,592,000,000 ms from the grant; at exactly that moment it is over.
    profile.vip = days > 0 && profile.vipBuyTimer + days * kDayMs > now ? code : 0;
}

void readDailyCounts(const Value& record, HeroData& profile) {
    std::vector<int>& checked = profile.getReviveGoldTime;
    assign(checked, record.at(kReviveCheck));
    // A short or empty list is filled up with zeros, so the three parts compared below exist, and
    // a year of 0 counts as a new day.
    checked.resize(kDateParts);
    const DateTime now = DeviceClock::now();
    // One smaller part is enough, because a later date has at least one larger part: from 31
    // January to 1 February the day falls but the month rises.
    const bool isNewDay = checked[0] < now.year || checked[1] < now.month || checked[2] < now.day;
    // On a new day the free revives depend on the VIP grade, so readVip must have run before this.
    profile.freeReviveNum = isNewDay ? vipFreeRevives(profile.vip) : record.at(kDailyCounts).at(0).asInt();
    profile.shopUpdateNum = isNewDay ? kShopRefreshesPerDay : record.at(kDailyCounts).at(1).asInt();
}

void readOptionalFields(const Value& record, HeroData& profile) {
    // What a record from before these fields stands for, where that is not a new profile's own value.
    profile.newPlayer = 1;
    // Each level counts once, and each above 50 once more: level 40 gives 40, level 60 gives 60 +
    // 10 = 70. The level must already be set.
    profile.cultureNum = profile.level() + std::max(0, profile.level() - kDoubleTrainingAboveLevel);
    profile.rankUploadUID = Consts::uid;
    profile.rankUploadUname = Consts::uname;
    forEachOptionalField(profile, [&](std::size_t field, auto& member) {
        // A missing field leaves the member alone, so the values set above survive for old
        // records.
        if (!record.at(field).isMissing()) {
            assign(member, record.at(field));
        }
    });
}

/// The game only ever raises these from nothing, and spends them only while enough is left: below nothing a
/// record is damaged, and the village would show the number, or count on from it, as it stands.
void clampCounts(HeroData& profile) {
    for (int* count : {&profile.reviveGold, &profile.freeReviveNum, &profile.shopUpdateNum, &profile.signNum,
                       &profile.cultureNum, &profile.pk1Vs1Win, &profile.pk1Vs1Lost, &profile.pk1Vs1Score,
                       &profile.prestige, &profile.todaylotterynum, &profile.skillpoint,
                       &profile.resetskillnum, &profile.buyskillpointnum, &profile.pknum}) {
        *count = std::max(*count, 0);
    }
    for (auto* scores : {&profile.highestScore, &profile.easyScore, &profile.hardScore}) {
        std::ranges::for_each(*scores, [](int& score) { score = std::max(score, 0); });
    }
    // Only this entry of each stage is clamped; the others stay as they were read.
    constexpr std::size_t kPlaysOfTheDay = 1;
    for (auto& stage : profile.levelTotalTime) {
        stage[kPlaysOfTheDay] = std::max(stage[kPlaysOfTheDay], 0);
    }
}

/// The ninth level was once the last, and clearing it opened nothing.
void openLastLevel(HeroData& profile) {
    constexpr std::size_t kNinth = 8;
    // One clear at any of the three difficulties is enough. Any score but 0 counts, so the scores
    // have to be clamped before this runs.
    const bool cleared =
        profile.highestScore[kNinth] != 0 || profile.easyScore[kNinth] != 0 || profile.hardScore[kNinth] != 0;
    if (profile.openLevel == kLastStoryLevel - 1 && cleared) {
        profile.openLevel = kLastStoryLevel;
    }
}

void stampReviveCheck(HeroData& profile) {
    // A year of 0 means that no check was ever made; a date that is already there is kept.
    if (profile.getReviveGoldTime.empty() || profile.getReviveGoldTime[0] == 0) {
        const DateTime now = DeviceClock::now();
        profile.getReviveGoldTime = {now.year, now.month, now.day, now.hours, now.minutes, now.seconds};
    }
}

int checkNumber(int role, const HeroData& profile) {
    constexpr double kLevelWeight = 131;
    constexpr double kGoldWeight = 0.37;
    constexpr double kRoleWeight = 977;
    // Level 10 with 1000 gold and role 1 gives 1310 + 370 + 977 = 2657.
    return toInt(profile.level() * kLevelWeight + profile.money() * kGoldWeight + role * kRoleWeight);
}

} // namespace

// The profile is not const because two steps may change it: stamping the revive check, and
// creating the carried fields.
Value getSaveArray(const RecordHead& head, HeroData& profile) {
    stampReviveCheck(profile);
    const PackageData& bags = *profile.bagsData;
    // The list has its full length from the start, so fields can be filled by number in any order.
    Value::List fields(record::kFieldCount);
    fields[record::kRole] = head.role;
    fields[record::kLevel] = profile.level();
    fields[kExperience] = profile.currentEXP();
    fields[kGold] = profile.money();
    fields[kOpenLevel] = profile.openLevel;
    for (const SkillSlot slot : kSkillSlots) {
        fields[skillField(head.role, slot)] = head.skills[indexOf(slot)];
    }
    fields[kBag] = entriesOf(bags.equipmentArray);
    fields[kWarehouse] = entriesOf(bags.repositoryArray);
    fields[kStacks] = entriesOf(bags.specialArray);
    fields[kWorn] = entriesOf(bags.usedArray);
    fields[kReviveCheck] = toValue(profile.getReviveGoldTime);
    fields[kVip] = Value::list({profile.vip, profile.vipBuyTimer});
    fields[kReviveCoins] = profile.reviveGold;
    fields[kDailyCounts] = Value::list({profile.freeReviveNum, profile.shopUpdateNum});
    fields[kUnusedList] = Value::list();
    fields[record::kCharacterNumber] = head.number;
    fields[kCheckNumber] = checkNumber(head.role, profile);
    fields[kUnusedText] = "";
    forEachOptionalField(profile,
                         [&](std::size_t field, const auto& member) { fields[field] = toValue(member); });
    return Value::list(std::move(fields));
}

bool isSoundRecord(const Value& record) {
    using std::ranges::all_of;
    // The form comes first: the checks after it go through fields that must be lists. Empty
    // entries are accepted among the worn pieces only; one in the bag, the warehouse or the stacks
    // makes the record unsound.
    return hasSoundForm(record) && all_of(record.at(kBag).items(), isEquipmentEntry) &&
           all_of(record.at(kWarehouse).items(), isEquipmentEntry) &&
           all_of(record.at(kStacks).items(),
                  [](const Value& entry) { return meteriaFrom(entry) != nullptr; }) &&
           all_of(record.at(kWorn).items(),
                  [](const Value& entry) { return isEmptySlot(entry) || isEquipmentEntry(entry); });
}

RecordHead readRecordHead(const Value& record) {
    RecordHead head{.role = record.at(record::kRole).asInt(),
                    .number = record.at(record::kCharacterNumber).asInt()};
    for (const SkillSlot slot : kSkillSlots) {
        // The role decides which field holds a slot, so it is read first. Levels outside the range
        // are brought to its nearest end instead of refusing the record.
        head.skills[indexOf(slot)] =
            std::clamp(record.at(skillField(head.role, slot)).asInt(), 0, kMaxSkillLevel);
    }
    return head;
}

void readProfile(const Value& record, HeroData& profile) {
    // The level first: the experience is weighed against it.
    profile.setLevel(record.at(record::kLevel).asInt());
    // hasSoundForm limits only the size of the experience, not its sign, so a negative one arrives
    // here and becomes 0.
    profile.setCurrentEXP(std::max(0.0, record.at(kExperience).asNumber()));
    profile.setMoney(record.at(kGold).asInt());
    profile.openLevel = std::clamp(record.at(kOpenLevel).asInt(), 1, kLastStoryLevel);
    profile.reviveGold = record.at(kReviveCoins).asInt();
    readItems(record, *profile.bagsData);
    // The grade has to be settled before the daily counts, which take the new day's free revives
    // from it.
    readVip(record.at(kVip), profile);
    readDailyCounts(record, profile);
    readOptionalFields(record, profile);
    // Must come before the two steps below. A damaged ninth-level score of -3, for example, would
    // otherwise pass as a clear in openLastLevel.
    clampCounts(profile);
    // A stored 0 is a hero who never fought, and starts with some merit; so is one whose count was damaged.
    if (profile.pk1Vs1Score == 0) {
        profile.pk1Vs1Score = kStartingMerit;
    }
    openLastLevel(profile);
}

} // namespace iron
