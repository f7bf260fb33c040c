/*
 * Makes the stackable items of the bag: the single materials from a table, and the gem boxes by
 * level. `makeMeteria` finds an item of either sort, or a gem, by its display name. Picked up or
 * granted, an item is handed to the bag, except that granted souls go into a counter in the
 * profile. Copies are made through the virtual `getCopyOne`, so a box or gem keeps its type.
 */
#include "game/goods/meteria.h"

#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace iron {

namespace {

struct OneOff {
    std::string_view name;
    std::string_view type;
    std::string_view from;
    std::string_view icon;
    std::string_view explain;
};

// The first column is the key that `makeMeteria` searches and also the name of the finished item,
// so it must be unique.
constexpr std::array kOneOffs{
    OneOff{material::StarStone, "升星道具", "击杀怪物、各种活动", "升星石", "天外飞石可用于提升装备星级"},
    OneOff{material::Luckycharm, "升星材料", "魔化吕布副本、商城", "幸运符",
           "传说天神财帛星君的幸运银票，可用于升星增加成功率"},
    OneOff{material::PaulCharm, "升星材料", "魔化吕布副本、商城", "保底符",
           "仙灵之气资养过的符咒，主要用于保护凡间兵器升星不掉级"},
    OneOff{material::Scroll, "培养道具", "", "scroll",
           "昆仑仙人所炼制用于洗炼凡人身体精髓使人体更加强大(可在签到、商城、boss掉落获得)"},
    OneOff{material::Potential, "", "", "potential",
           "用于资质洗练提升您的各项属性(可在签到、商城、boss掉落获得)"},
    OneOff{material::Pktoken, "", "", "pktoken", "PK通行证，增加一次挑战次数(可在签到、商城、boss掉落获得)"},
    OneOff{material::ThroughScroll, "", "", "throughscroll",
           "此卷轴隐藏着强大的力量能突破技能等级上限(可在PK中用战功值兑换获得)"},
    OneOff{material::Soul, "", "", "魂魄", "怪物灵魂,用于升级防御塔(守卫家园处打死怪物收集)"},
    OneOff{material::GoodLuckStone, "好运铺道具", "", "好运石",
           "五彩仙石，用于提升装备掉率(完成任务或抽奖获得)"},
    OneOff{material::PropsCharm, "好运铺道具", "", "道具符",
           "天道茫茫，人道疏途，此符可开启掉率提升功能(完成任务获得)"},
    OneOff{material::Baimatoken, "道具", "可在签到、商城、boss", "白马令", "等级副本通行证"},
};

std::shared_ptr<Meteria> makeOneOff(const OneOff& kind, int count) {
    auto item = std::make_shared<Meteria>();
    item->itemName = kind.name;
    item->itemType = kind.type;
    item->itemFrom = kind.from;
    item->iconKey = kind.icon;
    item->explain = kind.explain;
    item->number = count;
    return item;
}

} // namespace

std::shared_ptr<Meteria> Meteria::getCopyOne() const {
    return std::make_shared<Meteria>(*this);
}

void Meteria::pickedUp(BaseHeroEntity& hero) {
    hero.data.bagsData->setMeteria2Special(*this);
}

void Meteria::grantTo(HeroData& profile) const {
    // Granted souls are added to a number in the profile and take no place in the bag.
    if (itemName != material::Soul) {
        profile.bagsData->setMeteria2Special(*this);
        return;
    }
    // Adding in 64 bits keeps the sum from wrapping before the clamp, which holds it between 0 and
    // 4294967295.
    const std::int64_t souls = std::int64_t{profile.currentSoul} + number;
    profile.currentSoul = std::clamp<std::int64_t>(souls, 0, std::numeric_limits<std::uint32_t>::max());
}

Hunshibox::Hunshibox(int boxLevel, int count) {
    // Set first, because the name, the text and the icon below read the member. Level 3 gives
    // "Lv3魂石宝箱" with the icon "宝箱4".
    level = boxLevel;
    number = count;
    itemName = fmt::format("Lv{}魂石宝箱", level);
    itemType = "魂石宝箱";
    itemFrom = "怪物掉落";
    explain = fmt::format("开启可获得随机{}级魂石1颗", level);
    // "宝箱1" and "宝箱2" belong to the boss chest alone.
    iconKey = level == 1 ? "宝箱" : fmt::format("宝箱{}", level + 1);
}

std::shared_ptr<Meteria> Hunshibox::getCopyOne() const {
    return std::make_shared<Hunshibox>(*this);
}

// The table is searched first. After that, a trial box and trial gems are built for each level and
// their names compared, so the wording of a name is kept in the constructors alone. "3级攻击魂石" is
// found at level 3 as the attack gem. An unknown name costs the full search and gives null.
std::shared_ptr<Meteria> makeMeteria(std::string_view itemName, int count) {
    if (const auto* kind = std::ranges::find(kOneOffs, itemName, &OneOff::name); kind != kOneOffs.end()) {
        return makeOneOff(*kind, count);
    }
    for (int level = 1; level <= kMaxGemLevel; ++level) {
        if (const Hunshibox box(level, count); box.itemName == itemName) {
            // The trial item lives on the stack, so the caller gets a shared copy that already
            // holds the count.
            return box.getCopyOne();
        }
        for (const GemKind kind : kGemKinds) {
            if (const Gem gem(kind, level, count); gem.itemName == itemName) {
                return gem.getCopyOne();
            }
        }
    }
    return nullptr;
}

} // namespace iron
