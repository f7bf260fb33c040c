/*
 * Turns the rows of the ladder into a centred line of banners, each with the portrait, level,
 * short name and rank read from its row. A tap on a banner hands its row to the `challenge`
 * callback, so what follows a tap is up to the caller.
 */
#include "game/assets/kit.h"
#include "game/hero/hero_role.h"
#include "game/hero/rank_record.h"
#include "game/pk/lobby_tabs.h"
#include "game/pk/pk_texts.h"

#include <algorithm>

namespace iron {
namespace {

constexpr int kBannersOnScreen = 5;
constexpr double kBannerSpacing = 182;
constexpr double kBannerWidth = 160;

Ptr<Container> makeBanner(const PvpEntry& entry) {
    const RankRecord record = parseRankRecord(entry.Data);
    auto banner = make<Container>();
    // A row whose record names no hero still shows its texts, but has no portrait and cannot be
    // tapped.
    banner->touchable = record.role.has_value();
    ui::picture(*banner, {.texture = "pkrenkuang0000"});
    if (record.role)
        addPortrait(*banner, *record.role, {80, 120});
    ui::label(*banner, {.text = "Lv:" + std::to_string(record.level),
                        .at = {20, 31},
                        .box = {120, 28},
                        .color = ui::colour::kGold,
                        .outline = 3});
    ui::label(*banner, {.text = "ID:" + shortName(entry.Name) + "\n排名:" + std::to_string(entry.Rank),
                        .at = {21, 188},
                        .box = {118, 50},
                        .size = 19,
                        .color = ui::colour::kCream})
        ->style.wrap = false;
    return banner;
}

} // namespace

void addPortrait(Container& parent, int role, Point centre) {
    ui::picture(parent,
                {.texture = std::string(heroRole(role).word) + "head0000", .at = centre, .centred = true})
        ->touchable = false;
}

Ptr<Container> makeChallengeTab(const PvpEntries& ladder,
                                const std::function<void(const PvpEntry&)>& challenge) {
    auto tab = make<Container>();
    // The last row is the player's own and is left out, unless it is the only one; the ladder must
    // hold at least one row.
    const int count = std::clamp(static_cast<int>(ladder.size()) - 1, 1, kBannersOnScreen);
    // Five banners start at 480 - 364 - 80 = 36 and end at 924, which leaves 36 on either side.
    const double left = kLobbyBand.centre().x - (count - 1) * kBannerSpacing / 2 - kBannerWidth / 2;
    for (int i = 0; i < count; ++i) {
        const auto banner = tab->addChild(makeBanner(ladder[i]));
        banner->name = "renkuang" + std::to_string(i);
        banner->moveTo({left + i * kBannerSpacing, kLobbyBand.y + 30});
        // The row is captured by value, since `ladder` is only a reference and the tap comes
        // later.
        banner->tapped.connect(*tab, [challenge, entry = ladder[i]] { challenge(entry); });
    }
    return tab;
}

} // namespace iron
