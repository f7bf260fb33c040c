/*
 * Packs sprites into texture pages and describes each page in XML. atlasFiles first sorts the
 * frames into groups, one shared and the rest stretches of large animations, then packs every
 * group by itself and encodes the pages in parallel. Packing places each distinct picture once,
 * tallest first, and only then creates the pages, cut to the space used. Frames are passed around
 * as indices, so names, sprites and places must stay in the same order.
 */
#include "bake/atlas.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace iron::bake {
namespace {

// Clear space on every side: a 10 by 10 sprite takes a cell of 14 by 14. extrude fills the inner
// ring of it, which leaves the outer ring clear.
constexpr int kPadding = 2;
// An animation must reach this and the next two limits to be cut into reels.
constexpr std::size_t kFewestReelFrames = 4;
constexpr double kFewestReelPixels = 300'000;
constexpr double kSmallestReelFramePixels = 190 * 190; // Larger than any icon or button.
constexpr int kReelPagePixels = 150'000;

/// Fills shelves from left to right; the tallest sprites must come first.
class Shelves {
public:
    Shelves(int width, int maxHeight) : width_(width), maxHeight_(maxHeight) {}

    // Takes the first shelf with room, or opens one as high as this sprite. With a width of 100, a
    // sprite of 60 by 40 leaves 40 free, one of 50 by 30 opens a shelf at y 40, and one of 30 by
    // 20 goes back to the first at x 60. The width must not exceed width_, which pack sees to.
    Placement place(int width, int height) {
        auto shelf = std::ranges::find_if(shelves_, [&](const Placement& free) {
            return free.area.width >= width && free.area.height >= height;
        });
        if (shelf == shelves_.end()) {
            Placement last = shelves_.empty() ? Placement{} : shelves_.back();
            // Placing only narrows a shelf from the left, so the bottom of the last one still
            // marks where the next may begin. If the new shelf would pass the page's end, it
            // starts at the top of another page.
            if (last.area.bottom() + height > maxHeight_) {
                last = {.page = last.page + 1};
            }
            shelf = shelves_.insert(shelf, {last.page, {0, last.area.bottom(), width_, height}});
        }
        const Placement place{shelf->page, {shelf->area.x, shelf->area.y, width, height}};
        shelf->area.x += width;
        shelf->area.width -= width;
        return place;
    }

private:
    int width_, maxHeight_;
    std::vector<Placement> shelves_; ///< What is still free of each.
};

/// For each sprite, the first one with the same pixels.
std::vector<std::size_t> findOriginals(const std::vector<Sprite>& sprites) {
    std::vector<std::size_t> originals;
    originals.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        // The search always succeeds, at the latest at the sprite itself, so an original's index
        // is never above that of its copies: A, B, A gives 0, 1, 0. Offsets are not compared, so
        // equal pictures at different positions still match.
        originals.push_back(std::ranges::find(sprites, sprite.bitmap, &Sprite::bitmap) - sprites.begin());
    }
    return originals;
}

/// Repeats the outermost pixels once, so that smooth scaling does not fade a picture's edges.
void extrude(Bitmap& page, const PixelRect& area) {
    // Needs at least one spare pixel around the area. The sides come first, because the rows below
    // then run over the widened span and fill the corners too.
    for (int y = area.y; y < area.bottom(); ++y) {
        page.at(area.x - 1, y) = page.at(area.x, y);
        page.at(area.right(), y) = page.at(area.right() - 1, y);
    }
    for (int x = area.x - 1; x <= area.right(); ++x) {
        page.at(x, area.y - 1) = page.at(x, area.y);
        page.at(x, area.bottom()) = page.at(x, area.bottom() - 1);
    }
}

// The frame offsets are negated: a sprite whose trimmed picture began at x 5 gets frameX -5.
std::string subTexture(const std::string& name, const Sprite& sprite, const PixelRect& area) {
    return fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" frameX=\"{}\" "
                       "frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"/>\n",
                       escapeXml(name), area.x, area.y, area.width, area.height, -sprite.x, -sprite.y,
                       sprite.fullWidth, sprite.fullHeight);
}

/// Frames that are packed together.
struct Group {
    std::optional<std::string> reel; ///< The large animation that they are a short stretch of.
    std::vector<std::size_t> frames;
};

/// Cuts an animation into stretches of about one page. A repeated frame joins its first showing.
void cutReel(const Group& animation, const std::vector<Sprite>& sprites, std::vector<Group>& groups) {
    const std::vector<std::size_t> originals = findOriginals(sprites);
    std::map<std::size_t, std::size_t> groupOf;
    // Starting full makes the first frame open a group, whatever its size.
    int filled = kReelPagePixels;
    for (const std::size_t frame : animation.frames) {
        if (!groupOf.contains(originals[frame])) {
            const int pixels = sprites[frame].bitmap.width * sprites[frame].bitmap.height;
            // The frame that reaches the limit goes into the next group, and counting restarts
            // with it. At 60,000 pixels each, two frames make 120,000, and the third would make
            // 180,000, so it opens a new group. Repeats add nothing, since they take no space on
            // the page.
            filled += pixels;
            if (filled >= kReelPagePixels) {
                groups.push_back({animation.reel, {}});
                filled = pixels;
            }
            groupOf[originals[frame]] = groups.size() - 1;
        }
        groups[groupOf[originals[frame]]].frames.push_back(frame);
    }
}

/// The game keeps only a few pages of a large animation in memory. All other frames stay together, so
/// that they can be drawn in one call.
std::vector<Group> groupFrames(const std::vector<std::string>& names, const std::vector<Sprite>& sprites) {
    std::map<std::string, Group> animations;
    for (std::size_t frame = 0; frame < names.size(); ++frame) {
        // Strips the trailing digits, so "walk0012" belongs to "walk". For a name of digits alone
        // the search gives npos, and adding 1 wraps it to 0, which leaves an empty stem.
        const std::string stem = names[frame].substr(0, names[frame].find_last_not_of("0123456789") + 1);
        animations.try_emplace(stem, Group{stem, {}}).first->second.frames.push_back(frame);
    }
    // The first group is the shared one and exists even if it stays empty, in which case it yields
    // no pages.
    std::vector<Group> groups(1);
    for (const auto& [stem, animation] : animations) {
        // Sums the trimmed pictures, repeats included. Ten frames of 200 by 200 make 400,000
        // pixels, 40,000 each, and become a reel; seven make 280,000 and stay in the shared group.
        double pixels = 0;
        for (const std::size_t frame : animation.frames) {
            pixels += sprites[frame].bitmap.width * sprites[frame].bitmap.height;
        }
        if (animation.frames.size() >= kFewestReelFrames && pixels >= kFewestReelPixels &&
            pixels / static_cast<double>(animation.frames.size()) >= kSmallestReelFramePixels) {
            cutReel(animation, sprites, groups);
        } else {
            std::ranges::copy(animation.frames, std::back_inserter(groups.front().frames));
        }
    }
    return groups;
}

} // namespace

Packing pack(const std::vector<Sprite>& sprites, int maxSide) {
    // A blank frame is one clear pixel.
    const auto paddedWidth = [&](std::size_t i) {
        return std::max(1, sprites[i].bitmap.width) + 2 * kPadding;
    };
    const auto paddedHeight = [&](std::size_t i) {
        return std::max(1, sprites[i].bitmap.height) + 2 * kPadding;
    };
    const std::vector<std::size_t> originals = findOriginals(sprites);
    std::vector<std::size_t> order;
    double area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // This also guarantees that widest never exceeds maxSide, as the clamp below requires.
        if (std::max(paddedWidth(i), paddedHeight(i)) > maxSide) {
            throw BakeError(fmt::format("a frame of {} by {} pixels is too large for an atlas",
                                        sprites[i].bitmap.width, sprites[i].bitmap.height));
        }
        if (originals[i] == i) {
            order.push_back(i);
            area += paddedWidth(i) * paddedHeight(i);
            widest = std::max(widest, paddedWidth(i));
        }
    }
    // A stable sort keeps sprites of equal height in their given order, so the same input gives
    // the same pages.
    std::ranges::stable_sort(order, std::greater(), paddedHeight);

    Packing packing{.places = std::vector<Placement>(sprites.size())};
    // Aims at a roughly square page, with 15% more width for gaps. A hundred sprites of 16 by 16
    // have cells of 20 by 20, an area of 40,000 and so a width of 230. Eleven fit on a shelf, and
    // the page ends up 220 by 200.
    Shelves shelves(std::clamp(static_cast<int>(std::sqrt(area) * 1.15), widest, maxSide), maxSide);
    std::vector<PixelRect> used;
    for (const std::size_t i : order) {
        const auto [page, cell] = shelves.place(paddedWidth(i), paddedHeight(i));
        used.resize(std::max(used.size(), page + 1));
        used[page] = used[page].united(cell);
        packing.places[i] = {
            page,
            {cell.x + kPadding, cell.y + kPadding, cell.width - 2 * kPadding, cell.height - 2 * kPadding}};
    }
    // The bounds include the padding, so extrude stays inside the page.
    for (const PixelRect& bounds : used) {
        packing.pages.emplace_back(bounds.right(), bounds.bottom());
    }
    for (const std::size_t i : order) {
        const auto& [page, place] = packing.places[i];
        packing.pages[page].paste(sprites[i].bitmap, place.x, place.y);
        extrude(packing.pages[page], place);
    }
    // An original refers to itself, so its place is already set when its copies take it over.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        packing.places[i] = packing.places[originals[i]];
    }
    return packing;
}

std::string pngPath(const std::string& stem, double density) {
    return density == 1 ? stem + ".png" : fmt::format("{}@{}x.png", stem, formatNumber(density));
}

Outputs atlasFiles(const std::string& stem, double density, const std::vector<std::string>& names,
                   const std::vector<Sprite>& sprites, double offsetX, double offsetY) {
    const std::vector<Group> groups = groupFrames(names, sprites);
    std::vector<Packing> packings(groups.size());
    std::vector<std::pair<std::size_t, std::size_t>> pages; // Group, and page within it.
    for (std::size_t group = 0; group < groups.size(); ++group) {
        std::vector<Sprite> members;
        for (const std::size_t frame : groups[group].frames) {
            members.push_back(sprites[frame]);
        }
        // The places follow the order of the group's frames, which the XML loop relies on. Equal
        // pictures share a place only within one group.
        packings[group] = pack(members);
        for (std::size_t page = 0; page < packings[group].pages.size(); ++page) {
            pages.emplace_back(group, page);
        }
    }

    // Each page owns two slots fixed beforehand, so the parallel calls need no lock and the order
    // does not depend on timing.
    Outputs files(2 * pages.size());
    parallelFor(pages.size(), [&](std::size_t index) {
        const auto [group, page] = pages[index];
        const auto& [reel, frames] = groups[group];
        std::string xml = fmt::format(
            "<TextureAtlas offsetX=\"{}\" offsetY=\"{}\"{}>\n", formatNumber(offsetX), formatNumber(offsetY),
            reel ? fmt::format(" reel=\"{}\" page=\"{}\"", escapeXml(*reel), index) : "");
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (const Placement& place = packings[group].places[i]; place.page == page) {
                xml += subTexture(names[frames[i]], sprites[frames[i]], place.area);
            }
        }
        // The index runs through all groups. File names count from one and the page attribute from
        // zero, so page="1" belongs to "~2". Only the PNG's name carries the density.
        const std::string pageStem = index == 0 ? stem : fmt::format("{}~{}", stem, index + 1);
        files[2 * index] = {pngPath(pageStem, density), encodePng(packings[group].pages[page])};
        files[2 * index + 1] = {pageStem + ".xml", xml + "</TextureAtlas>\n"};
    });
    return files;
}

} // namespace iron::bake
