#pragma once

#include "platform/singleton.h"
#include "tinderbox/tb_entity.h"

namespace iron {

/// The result of a duel: it pays the rewards, reports a win, and leads back to the lobby.
class PKEndEntitydo final : public TBEntity, public Singleton<PKEndEntitydo> {
public:
    /// Whether the running duel has its result.
    static bool isDecided();

    /// Only the first death of a duel counts.
    void showEnd(bool win);

    void update() override;
    void removed() override;

private:
    void build(bool win, const std::string& text);

    bool isdo_ = false;
    int time_ = 0;
    Ptr<Node> rays_;
};

} // namespace iron
