#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

class SmithyPage;

/// The smithy: five services on the worn equipment and the bag's gems, each on a tab of its own. It is built
/// at every visit, so nothing picked outlasts one.
class SmithyDo final : public HeroScreen {
public:
    SmithyDo();

private:
    void PutBtn(std::size_t tab);

    std::vector<Ptr<Button>> tabs_;
    Ptr<SmithyPage> page_;
};

} // namespace iron
