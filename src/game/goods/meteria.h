#pragma once

#include "game/goods/base_goods.h"

#include <string_view>

namespace iron {

/// A material: it stacks in the bag under its `itemName`, which is also its key in the save.
class Meteria : public BaseGoods {
public:
    int level = 1;
    std::string explain;

    /// A separate stack of the same kind, level and count.
    [[nodiscard]] virtual std::shared_ptr<Meteria> getCopyOne() const;

    [[nodiscard]] bool opponentMayPickUp() const override { return false; }
    void pickedUp(BaseHeroEntity& hero) override;
    void grantTo(HeroData& profile) const override;
};

/// The names of the one-off materials.
namespace material {
inline constexpr std::string_view StarStone = "升星石";
inline constexpr std::string_view Luckycharm = "幸运符";
inline constexpr std::string_view PaulCharm = "保底符";
inline constexpr std::string_view Scroll = "洗髓残卷";
inline constexpr std::string_view Potential = "潜力";
inline constexpr std::string_view Pktoken = "PK令牌";
inline constexpr std::string_view ThroughScroll = "突破卷轴";
inline constexpr std::string_view Soul = "魂魄";
inline constexpr std::string_view GoodLuckStone = "好运石";
inline constexpr std::string_view PropsCharm = "道具符";
inline constexpr std::string_view Baimatoken = "白马令";
} // namespace material

/// A gem box (魂石宝箱): the bag opens it into one gem of its `level`.
class Hunshibox final : public Meteria {
public:
    explicit Hunshibox(int boxLevel, int count = 1);

    [[nodiscard]] std::shared_ptr<Meteria> getCopyOne() const override;
};

/// The material with this `itemName` (one-off material, gem or gem box), or null for an unknown name.
std::shared_ptr<Meteria> makeMeteria(std::string_view itemName, int count = 1);

} // namespace iron
