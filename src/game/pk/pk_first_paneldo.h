#pragma once

#include "game/net/answers.h"
#include "game/pk/challenge_count.h"
#include "platform/display.h"
#include "tinderbox/tb_entity.h"

namespace iron {

class BaseHeroEntity;

/// The lobby's screen: the player's record, three tabs, and the count of challenges left.
class PKFirstPaneldo final : public TBEntity {
public:
    /// `ladder` holds those who may be challenged, and last the player's own row.
    explicit PKFirstPaneldo(PvpEntries ladder);

    void update() override;

private:
    enum Tab : std::size_t { kChallenge, kExchange, kBoards, kTabCount };

    void addBackdrop();
    void addHeader();
    void addFooter();
    void PutBtn(Tab tab);
    void refresh();
    void GoPK(const PvpEntry& entry);
    void ClearTime();
    void OktoClear(int price);
    void leave(std::string_view roadKey);

    Ptr<BaseHeroEntity> hero_;
    PvpEntries heroArr_;
    int paiming_; ///< The player's place on the ladder.
    Ptr<ChallengeCount> challenges_;
    Tab curpanel_ = kChallenge;
    bool paying_ = false; ///< The countdown stands still, lest the challenge being paid for come free.
    bool leaving_ = false;

    Ptr<Node> tabContent_;
    std::array<Ptr<Button>, kTabCount> tabButtons_;
    Ptr<TextField> heroinfotxt_;
    Ptr<TextField> pknumtxt_;
    Ptr<Button> clearbtn_;
};

} // namespace iron
