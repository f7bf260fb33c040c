/*
 * Builds gems from a kind and a level and converts them to and from the short class names that
 * equipment slots store. Names, icons and effect texts are put together from one table of words,
 * and strengths come from two tables by level. Levels count from 1, but class names and icon keys
 * carry the level minus one.
 */
#include "game/goods/gem.h"

#include <fmt/format.h>

namespace iron {

namespace {

struct GemWords {
    std::string_view stem;
    std::string_view kind;
    std::string_view effect;
    std::string_view icon;
};

/// In the order of `GemKind`.
constexpr std::array kWords{
    GemWords{"Jiabaoji", "暴击", "%暴击率", "暴击"},  GemWords{"Jiafangyu", "防御", "%防御力", "防御"},
    GemWords{"Jiagongji", "攻击", "%攻击力", "攻击"}, GemWords{"Jiahp", "生命", "%生命", "血"},
    GemWords{"Jiamp", "魔法", "%魔法量", "蓝"},       GemWords{"Jiasudu", "移速", "点移速", "速度"},
};

constexpr std::array<double, kMaxGemLevel> kPercentByLevel{1, 2, 3, 5, 8, 14, 24};
constexpr std::array<double, kMaxGemLevel> kSpeedByLevel{1, 1.5, 2, 3, 4, 6, 9};

const GemWords& wordsOf(GemKind kind) {
    return kWords.at(static_cast<std::size_t>(kind));
}

} // namespace

Gem::Gem(GemKind kind, int gemLevel, int count) : kind_(kind), gemLevel_(gemLevel) {
    number = count;
    itemName = fmt::format("{}级{}魂石", gemLevel, wordsOf(kind).kind);
    itemType = "魂石";
    itemFrom = "开启魂石宝箱";
    // A level 3 Jiahp gem gets "血2".
    iconKey = fmt::format("{}{}", wordsOf(kind).icon, gemLevel - 1);
    const bool fullStop = kind == GemKind::Jiabaoji && gemLevel == 1;
    explain = fmt::format("女娲补天遗留的天外陨石,附有无穷的能量{}\n{}", fullStop ? "。" : "", effectText());
}

std::shared_ptr<Gem> Gem::fromClassName(std::string_view className) {
    if (className.empty()) {
        return nullptr;
    }
    // "Jiagongji3" ends in '3' and means level 4. Any last character other than '0' to '6' falls
    // outside the range and is rejected.
    const int level = className.back() - '0' + 1;
    if (level < 1 || level > kMaxGemLevel) {
        return nullptr;
    }
    className.remove_suffix(1);
    for (const GemKind kind : kGemKinds) {
        // The rest must match a stem exactly, so `className` and this method undo each other.
        if (wordsOf(kind).stem == className) {
            return std::make_shared<Gem>(kind, level);
        }
    }
    return nullptr;
}

std::string Gem::className() const {
    return fmt::format("{}{}", wordsOf(kind_).stem, gemLevel_ - 1);
}

double Gem::value() const {
    // At level 2 a Jiasudu gem gives 1.5 and the other kinds 2. A level outside 1 to 7 throws.
    return (kind_ == GemKind::Jiasudu ? kSpeedByLevel : kPercentByLevel).at(gemLevel_ - 1);
}

std::string Gem::effectText() const {
    return fmt::format("附加{}{}", value(), wordsOf(kind_).effect);
}

std::shared_ptr<Meteria> Gem::getCopyOne() const {
    // Copies as a `Gem`, so kind and level survive behind the base pointer.
    return std::make_shared<Gem>(*this);
}

} // namespace iron
