/*
 * Builds the smithy's row of tabs and swaps the page below it. `kServices` drives both: a tab's
 * index is its index in the table and in `tabs_`, and the entry's function makes the page. Only
 * the page in view exists; `PutBtn` removes it and makes a new one, so a pick does not survive a
 * change of tab.
 */
#include "game/smithy/smithy_do.h"

#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/smithy/advance_page.h"
#include "game/smithy/compose_page.h"
#include "game/smithy/forge_page.h"
#include "game/smithy/inlay_page.h"
#include "game/smithy/star_page.h"
#include "game/smithy/world_duanzao.h"

#include <fmt/format.h>

namespace iron {

namespace {

constexpr Rect kWell{60, 152, 840, 378};
constexpr double kTabScale = 1.14;

// Gives every page type a maker with the same signature, so that the table can hold plain function
// pointers.
template <class Page>
Ptr<SmithyPage> makePage(Container& screen) {
    return make<Page>(screen);
}

struct Service {
    const char* key;
    const char* label;
    int heroLevel;
    Ptr<SmithyPage> (*make)(Container& screen);

    // Read at each call, so the hero must exist. At level 9 forging is open and star raising, from
    // level 10, is still gated.
    [[nodiscard]] bool isGated() const { return Consts::hero->data.level() < heroLevel; }
};

constexpr std::array kServices{
    Service{"jj", "装备进阶", 0, makePage<AdvancePage>},  Service{"dz", "武器锻造", 8, makePage<ForgePage>},
    Service{"sx", "装备升星", 10, makePage<StarPage>},    Service{"xq", "魂石镶嵌", 15, makePage<InlayPage>},
    Service{"hc", "魂石合成", 15, makePage<ComposePage>},
};

} // namespace

Ptr<TBEntity> WorldDuanzao::makePanel() {
    return make<SmithyDo>();
}

SmithyDo::SmithyDo() : HeroScreen(Tab::Smithy) {
    for (std::size_t tab = 0; tab < kServices.size(); ++tab) {
        const auto button = ui::button(*this,
                                       {.label = kServices[tab].label,
                                        .texture = "biaoti0001",
                                        .size = 21,
                                        .scale = kTabScale,
                                        .name = kServices[tab].key},
                                       [this, tab] { PutBtn(tab); });
        // The extra 1 lets the tabs overlap the edge of the well.
        button->moveTo({108 + static_cast<double>(tab) * button->width(), kWell.y + 1 - button->height()});
        button->label().y += 4;
        tabs_.push_back(button);
    }
    ui::inset(*this, kWell)->name = "baispr";
    addPurse({kWell.centre().x - 190, 540});
    // Has to come after the loop, because `PutBtn` goes through `tabs_`. The first service asks
    // for level 0, so it opens for a new hero.
    PutBtn(0);
}

void SmithyDo::PutBtn(std::size_t tab) {
    // Leaves before anything changes, so the current page stays.
    if (kServices[tab].isGated()) {
        TipUtil::getTip1(fmt::format("{}级后开启", kServices[tab].heroLevel));
        return;
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool gated = kServices[i].isGated();
        // Only the chosen tab is disabled. A gated one still takes taps, which is how the player
        // learns the level it needs.
        tabs_[i]->enabled = i != tab;
        tabs_[i]->setUpState(i == tab ? "biaoti0000" : gated ? "biaoti0002" : "biaoti0001");
        tabs_[i]->label().style.color = gated ? ui::colour::kGrey : ui::colour::kCream;
    }
    if (page_) {
        page_->removeFromParent(true);
    }
    page_ = addChild(kServices[tab].make(*this));
    page_->moveTo({kWell.x, kWell.y});
    // The first `build` happens here because it is virtual and could not reach the page's own
    // version from the base constructor.
    page_->refresh();
}

} // namespace iron
