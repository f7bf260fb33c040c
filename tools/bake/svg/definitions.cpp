/*
 * Collects what a drawing refers to by id and gives out the references. Every builder spells out
 * the whole body of its element and files it under that body, so equal requests share one entry.
 * The text only grows, in the order of first use, and belongs in the document's `<defs>` once
 * drawing is done.
 */
#include "bake/svg/definitions.h"

#include "bake/svg/text.h"

#include <fmt/format.h>

namespace iron::bake {
namespace {

std::string url(const std::string& id) {
    return "url(#" + id + ")";
}

} // namespace

bool isGradient(std::string_view text) {
    // The size check comes first, as it guards the indexing. It also turns away an empty "v()".
    return text.size() > 3 && text[1] == '(' && text.back() == ')' &&
           std::string_view("vhdr").find(text[0]) != text.npos;
}

std::string Definitions::add(std::string_view tag, const std::string& rest) {
    // `rest` includes the closing tag, so elements of different kinds cannot share a key. The ids
    // run d0, d1 and so on.
    const auto [entry, isNew] = ids_.try_emplace(rest, fmt::format("d{}", ids_.size()));
    if (isNew) {
        text_ += fmt::format("<{} id=\"{}\"{}", tag, entry->second, rest);
    }
    return entry->second;
}

std::string Definitions::gradient(std::string_view shorthand, const Scope& scope) {
    const char kind = shorthand[0];
    const std::string_view tag = kind == 'r' ? "radialGradient" : "linearGradient";
    // The line runs from the origin to (0, 1) for "v", (1, 0) for "h" and (1, 1) for "d".
    std::string rest = kind == 'r' ? ">" : fmt::format(R"( x2="{:d}" y2="{:d}">)", kind != 'v', kind != 'h');
    const std::vector<std::string_view> stops = split(shorthand.substr(2, shorthand.size() - 3), " ,");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::size_t at = stops[i].find('@');
        // Stops without "@" are spread evenly by their place in the list: "v(red,blue@.7,black)"
        // has them at 0, .7 and 1. The maximum avoids a division by zero for a single stop.
        const std::string offset = at == std::string_view::npos
                                       ? formatNumber(i / std::max(1.0, stops.size() - 1.0))
                                       : escapeXml(stops[i].substr(at + 1));
        rest += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset,
                            toneOf(stops[i].substr(0, at), scope).base.css());
    }
    return url(add(tag, fmt::format("{}</{}>", rest, tag)));
}

std::string Definitions::clipPath(const std::string& geometry) {
    // `geometry` is a start tag still open for attributes, so it is closed here.
    return url(add("clipPath", ">" + geometry + "/></clipPath>"));
}

std::string Definitions::filter(const std::string& steps) {
    // A region relative to the shape would cut the blur off a thin one.
    return url(
        add("filter", R"( filterUnits="userSpaceOnUse" x="-9000" y="-9000" width="18000" height="18000")"
                      R"( color-interpolation-filters="sRGB">)" +
                          steps + "</filter>"));
}

std::string Definitions::blur(double radius) {
    return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius));
}

std::string Definitions::glow(double radius, const Colour& colour) {
    constexpr double kStrength = 1.8;
    // The matrix drops the blurred colours for a constant one and strengthens the alpha: with an
    // opaque colour, 0.5 becomes 0.9. The shape itself is then laid on top.
    return filter(
        fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                    R"(<feColorMatrix values="0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 {:.3f} 0"/>)"
                    R"(<feComposite in="SourceGraphic" operator="over"/>)",
                    radius, colour.red, colour.green, colour.blue, colour.alpha * kStrength));
}

} // namespace iron::bake
