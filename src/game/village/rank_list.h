#pragma once

#include "game/bag/hero_screen.h"
#include "game/net/answers.h"

namespace iron {

class RankListShow;

/// The zone's fifty strongest characters: of all heroes, and of each. It submits the player's own first, and
/// stays hidden until the first page has come. A time-out closes it.
class RankListEntitydo final : public TBEntity {
public:
    RankListEntitydo();

    void update() override;
    void removed() override { pageRequest_.cancelCallbacks(); }

private:
    struct Row {
        Ptr<Container> bar;
        Ptr<TextField> power;
        Ptr<TextField> user;
        Ptr<TextField> level;
    };

    void addRow(int index);
    void addFooter(Container& window);
    void uploadHandler();
    void changePanel(int tab);
    void successHandler(const RankEntries& entries, bool allHeroes);

    std::vector<Row> rows_;
    RankEntries dataAry_;
    Ptr<ScrollContainer> myscroll_;
    Ptr<TextField> curpaiming_;
    Ptr<RankListShow> showSp_;
    Owner pageRequest_; ///< Only the last tab's page counts.
};

class WorldRankList final : public PanelWorld {
    Ptr<TBEntity> makePanel() override { return make<RankListEntitydo>(); }
};

} // namespace iron
