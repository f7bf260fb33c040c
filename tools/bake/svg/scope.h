#pragma once

#include "bake/files.h"
#include "bake/svg/expression.h"
#include "bake/svg/keys.h"
#include "bake/svg/library.h"

#include <functional>
#include <optional>

namespace iron::bake {

/// An error that already says at which line of which file it is.
class LocatedError : public BakeError {
public:
    using BakeError::BakeError;
};

/// An element of a source, with the variables and the time that hold there.
struct Scope {
    const Library* library = nullptr;
    const Source* source = nullptr; ///< The file being baked, also inside a shared part.
    pugi::xml_node node;
    Variables variables;
    Time time;
    Dice dice;

    std::string_view tag() const { return node.name(); }
    bool has(const char* attribute) const { return node.attribute(attribute); }

    /// An attribute with its expressions and keys worked out.
    std::string text(const char* attribute, std::string_view fallback = "") const;
    double number(const char* attribute, double fallback) const;
    /// An attribute that must be there and hold `fewest` to `most` numbers.
    std::vector<double> numbers(const char* attribute, std::size_t fewest, std::size_t most) const;

    void setTime(Time now);

    /// The scope of a child or a used part, unless it is hidden at this time. `place` tells it from its
    /// siblings, for `rand`.
    std::optional<Scope> enter(pugi::xml_node element, std::size_t place = 0) const;
    /// Visits the child elements that are not hidden.
    void forEachChild(const std::function<void(const Scope&)>& visit) const;
    /// The rounds of a `repeat` or an `each`.
    std::vector<Scope> rounds() const;

    /// The part of that id, which must exist.
    pugi::xml_node part(std::string_view id) const;

    /// Calls `action`, and adds this element's file and line to an error that has none.
    template <typename Action>
    auto located(const Action& action) const {
        try {
            return action();
        } catch (const LocatedError&) {
            throw;
        } catch (const BakeError& error) {
            throw LocatedError(std::string(error.what()) + " (" + library->locate(node) + ")");
        }
    }

private:
    bool applyTiming();
    void bind(const char* attribute, bool overwrite);
};

} // namespace iron::bake
