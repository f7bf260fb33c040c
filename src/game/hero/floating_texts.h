#pragma once

#include "platform/text_field.h"

#include <string_view>
#include <vector>

namespace iron {

/// The numbers that rise and fade above a hero. They stay where they appeared while he moves on.
class FloatingTexts {
public:
    /// `kind` chooses the colour and the word before the text; `body` is where the hero stands in `world`.
    void show(Container& world, const Rect& body, const std::string& text, std::string_view kind);
    void update();
    void clear();

private:
    /// Raises a new text above any that it would cover.
    void liftClear(TextField& field) const;

    std::vector<Ptr<TextField>> texts_;
};

} // namespace iron
