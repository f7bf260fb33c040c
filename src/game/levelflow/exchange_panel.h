#pragma once

#include "platform/display.h"

namespace iron {

/// The box in which a gift code is typed and redeemed: the server first checks the code, then hands its
/// goods over. A touch beside the box closes it.
class ExchangePanel final : public Container {
public:
    ExchangePanel();

private:
    void GetPrize();

    Ptr<TextInput> input_;
};

} // namespace iron
