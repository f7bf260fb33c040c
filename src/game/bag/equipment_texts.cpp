/*
 * Turns equipment, bonuses and sets into the strings of the popup without changing any of them.
 * Two tables pair a stat with its pattern, and `word` scales the amount and fills it in. Bonus
 * lines follow the order of the piece's own entries, while a set tier follows the order of its
 * table. `setBlockOf` joins the tier texts with the number of worn pieces to mark which tiers are
 * reached.
 */
#include "game/bag/equipment_texts.h"

#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "platform/device_clock.h"
#include "platform/numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron {

namespace {

constexpr std::size_t kMaxBonusLines = 5;

// Says how a stored amount becomes the number on show. Plain prints it as it is, while the percent
// forms multiply by 100, so 0.25 becomes 25. WholePercent also goes through `toInt`: 0.07 * 100 is
// 7.000000000000001 as a double and is shown as 7.
enum class Form { Plain, WholePercent, Percent };

struct Wording {
    Stat stat;
    std::string_view pattern;
    Form form = Form::Plain;
};

// A stat without an entry here gets no line. The form belongs to the table, not to the stat:
// `addBloodThirsty` is Percent here and WholePercent in the set table.
constexpr std::array kBonusWordings{
    Wording{Stat::additionalAttackPower, "附加攻击力:{}"},
    Wording{Stat::additionalHealthPointRegeneration, "附加回血:{}"},
    Wording{Stat::additionalManaPointRegeneration, "附加回魔:{}"},
    Wording{Stat::additionalHealthPoint, "附加生命值:{}"},
    Wording{Stat::additionalCrit, "附加暴击率:{}%", Form::WholePercent},
    Wording{Stat::addHealthSkillPoint, "附加恢复术治愈量:{}"},
    Wording{Stat::additionalMiss, "附加闪避率:{}%", Form::WholePercent},
    Wording{Stat::addLuckyPoint, "附加装备爆率:{}%", Form::WholePercent},
    Wording{Stat::additionalManaPoint, "附加魔法:{}"},
    Wording{Stat::additionalResistance, "附加防御力:{}"},
    Wording{Stat::additionalResistancePercentage, "附加防御:{}%", Form::Percent},
    Wording{Stat::additionalAngerPercentage, "附加怒气增长:{}%", Form::Percent},
    Wording{Stat::additionalMoveSpeed, "附加移动速度:{}"},
    Wording{Stat::addBloodThirsty, "嗜血增加{}%", Form::Percent},
};

/// In the order in which a tier tells them.
constexpr std::array kSetWordings{
    Wording{Stat::additionalHealthPoint, "HP增加 {}。"},
    Wording{Stat::additionalManaPoint, "MP增加 {}。"},
    Wording{Stat::additionalResistance, "防御增加 {}。"},
    Wording{Stat::additionalResistancePercentage, "防御增加 {}%。", Form::Percent},
    Wording{Stat::additionalAngerPercentage, "怒气增长值 {}%。", Form::Percent},
    Wording{Stat::addHealthSkillPoint, "恢复术点数增加  {}。"},
    Wording{Stat::additionalMiss, "闪避增加  {}%。", Form::WholePercent},
    Wording{Stat::additionalCrit, "暴击增加  {}%。", Form::WholePercent},
    Wording{Stat::addBloodThirsty, "嗜血增加{}%。", Form::WholePercent},
    Wording{Stat::addCrazy, "10%机率触发5秒内暴击率50%。 "},
    Wording{Stat::addRevival, "死亡后复活 恢复50%血量。"},
    Wording{Stat::addHealthregain, "每关在血量小于30%的时自动回复800血量共三次。"},
    Wording{Stat::addInvincible, "血量第一次小于40%时，触发技能绝对防御效果10秒内无敌。"},
};

std::string word(const Wording& wording, double amount) {
    const double number = wording.form == Form::Plain     ? amount
                          : wording.form == Form::Percent ? amount * 100
                                                          : toInt(amount * 100);
    // The pattern is known only at run time, so fmt cannot check it while compiling, and a
    // malformed one throws here. Patterns without a placeholder, such as the one for `addRevival`,
    // simply ignore the number.
    return fmt::format(fmt::runtime(wording.pattern), number);
}

// The tier counts as reached once at least the needed number of pieces is worn. `at` throws for a
// tier that the set does not have.
SetBlock::Line tierLine(const Suit& suit, int tier, int wornPieces) {
    const int needed = Suit::piecesForTier(tier);
    return {fmt::format("({}件):{}", needed, getSuiPr(suit._suitProperty.at(tier))), wornPieces >= needed};
}

} // namespace

std::string typeText(const Equipment& piece) {
    return fmt::format("{}·{}", piece.data->_user, piece.data->_type == "suit" ? "时装" : piece.data->_type);
}

// The levels decide whether a part appears, and the parts supply the numbers. With no stars but
// some forging, the text is the base and the forging part, such as "40+4".
std::string valueParts(const Equipment& piece) {
    std::string text = std::to_string(piece.baseProprty());
    if (piece.starLevel > 0) {
        text += fmt::format("+{}", piece.starPart());
    }
    if (piece.forging > 0) {
        text += fmt::format("+{}", piece.forgingPart());
    }
    return text;
}

std::string baseValueLine(const Equipment& piece) {
    if (piece.data->isWeapon()) {
        return "基本攻击:" + valueParts(piece);
    }
    return piece.data->isArmour() ? "基本防御:" + valueParts(piece) : "";
}

std::vector<std::string> bonusLines(const StatBonus& bonus) {
    std::vector<std::string> lines;
    for (const auto& [stat, amount] : bonus.entries()) {
        const auto* wording = std::ranges::find(kBonusWordings, stat, &Wording::stat);
        // A stat without wording is skipped and does not use up one of the five lines; once five
        // are there, the remaining entries are dropped.
        if (wording != kBonusWordings.end() && lines.size() < kMaxBonusLines) {
            lines.push_back(word(*wording, amount));
        }
    }
    return lines;
}

std::string expiryText(const Equipment& piece) {
    // An `endTimer` of 0 marks a permanent piece, so it must not reach the date code.
    if (piece.endTimer == 0) {
        return {};
    }
    constexpr double kLatestDateMs = 1e14;
    // `endTimer` is a double, and casting one outside the range of a 64-bit integer is undefined.
    // The clamp rules that out and turns negative times into 0.
    const DateTime date =
        DeviceClock::toDate(static_cast<std::int64_t>(std::clamp(piece.endTimer, 0.0, kLatestDateMs)));
    // Months count from 0 and days do not, so month 11 prints as 12.
    return fmt::format("({}月{}日过期)", date.month + 1, date.day);
}

std::string getSuiPr(const StatBonus& tier) {
    std::string text;
    for (const Wording& wording : kSetWordings) {
        // An amount of 0 means that the tier does not give this stat; the other texts are joined
        // without a separator, as each pattern ends its own sentence.
        if (const double amount = tier[wording.stat]; amount != 0) {
            text += word(wording, amount);
        }
    }
    return text;
}

SetBlock setBlockOf(const Equipment& piece, const PackageData& bags) {
    const Suit* suit = piece.countedSuit();
    if (!suit) {
        return {};
    }
    SetBlock block;
    block.worn = bags.isWorn(piece);
    // An unworn piece counts 0 even if others of its set are worn, so its tiers stay unreached as
    // long as they need at least one piece.
    const int count = block.worn ? bags.wornCount(*suit) : 0;
    block.title = fmt::format("[套装:{}]:({}/{})", suit->_suitName, count, suit->_suitCount);
    // The single text of such a set is tier 1 and goes to the last of the four lines; the first
    // three stay empty.
    if (!piece.data->isArmour()) {
        // The ornament sets give one thing only, for all three pieces.
        block.lines.back() = tierLine(*suit, 1, count);
        return block;
    }
    for (int tier = 0; tier < std::ssize(suit->_suitProperty); ++tier) {
        // `lines` has four places, so a set with more than four tiers would throw here.
        block.lines.at(tier) = tierLine(*suit, tier, count);
    }
    return block;
}

} // namespace iron
