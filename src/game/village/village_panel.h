#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// The village scene, whose portal, notice board and buttons lead to everything the village offers.
class VillagePanel final : public TBEntity {
public:
    VillagePanel();

    void added() override;

private:
    void onTouchBegan(const Container& scene, std::string_view child, void (*action)());
    template <class World>
    void opens(const Container& scene, std::string_view button, const std::string& worldName);
};

} // namespace iron
