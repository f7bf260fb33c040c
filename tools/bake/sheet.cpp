/*
 * Draws the pictures of chosen jobs on one captioned sheet. contactSheet picks the jobs and
 * collects their rows, then layOut places them like words in a text, renders background and
 * captions as one SVG, and blends the pictures over it.
 */
#include "bake/sheet.h"

#include "bake/files.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron::bake {
namespace {

constexpr int kSheetWidth = 1900;
constexpr int kGap = 4;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionLetterWidth = 7;

struct Cell {
    const Bitmap* bitmap;
    int x, y;
};

void blend(Bitmap& sheet, const Cell& cell) {
    for (int y = 0; y < cell.bitmap->height; ++y) {
        for (int x = 0; x < cell.bitmap->width; ++x) {
            const std::uint32_t over = cell.bitmap->at(x, y);
            std::uint32_t& under = sheet.at(cell.x + x, cell.y + y);
            std::uint32_t mixed = 0xff000000;
            for (const int shift : {0, 8, 16}) {
                // Colours are taken as already multiplied by their alpha, so only what lies under
                // is scaled: 64 at alpha 128 over 57 gives 64 + 57 * 127 / 255 = 92.
                const std::uint32_t showing = (under >> shift & 0xff) * (255 - (over >> 24)) / 255;
                mixed |= std::min(255u, (over >> shift & 0xff) + showing) << shift;
            }
            under = mixed;
        }
    }
}

Bitmap layOut(const std::vector<SheetRow>& rows) {
    std::vector<Cell> cells;
    std::string marks;
    int x = kGap, y = 0, bottom = 0, right = 0;
    const auto makeRoom = [&](int width) {
        // A picture wider than the sheet stays where it is if it is first on its line; otherwise
        // an empty line would come before it.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
    };
    for (const auto& [caption, bitmaps] : rows) {
        const int captionEnd = static_cast<int>(caption.size()) * kCaptionLetterWidth;
        // Room is made for the caption and the first picture together, so that they are not
        // parted.
        makeRoom(std::max(captionEnd, bitmaps.empty() ? 0 : bitmaps.front().width));
        marks += fmt::format("<text x='{}' y='{}'>{}</text>", x, y + kCaptionHeight - 3, escapeXml(caption));
        const int startX = x, startY = y;
        for (const Bitmap& bitmap : bitmaps) {
            makeRoom(bitmap.width);
            // Points into `rows`, which must stay unchanged until the blending is done.
            cells.push_back({&bitmap, x, y + kCaptionHeight});
            marks += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#8d9aa0'/>", x,
                                 y + kCaptionHeight, bitmap.width, bitmap.height);
            x += bitmap.width + kGap;
            bottom = std::max(bottom, y + kCaptionHeight + bitmap.height + kGap);
            right = std::max(right, x);
        }
        // A caption can be wider than its pictures. Ten letters take 70 pixels, so after one
        // picture 20 wide at x 4 the next row starts at 78, not 32. Once the row has wrapped, its
        // caption is on a line above and no longer in the way.
        x = (y == startY ? std::max(x, startX + captionEnd) : x) + kGap;
        right = std::max(right, x);
    }
    Bitmap sheet = renderSvg(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' font-family='LXGW WenKai' "
                                         "font-size='13' fill='#fff'><rect width='{}' height='{}' "
                                         "fill='#39424a'/>{}</svg>",
                                         right, bottom, marks),
                             right, bottom);
    for (const Cell& cell : cells) {
        blend(sheet, cell);
    }
    return sheet;
}

} // namespace

Bitmap contactSheet(const Plan& plan, const SheetRequest& request) {
    const std::string& name = request.filter;
    const auto matches = [&](const Job& job) {
        // The newline keeps the filter from matching across the end of the name and the start of
        // the source.
        return job.sheet && (job.name + '\n' + job.source).find(name) != std::string::npos;
    };
    const bool wholeJobs = std::ranges::any_of(plan.jobs, matches);
    std::vector<SheetRow> rows;
    for (const Job& job : plan.jobs) {
        if (wholeJobs ? matches(job) : job.sheet != nullptr) {
            // A job found by its name shows everything. One found only by its source still gets
            // the filter, and so do all jobs when none matched; their drawings then decide for
            // themselves.
            const bool wholeJob = wholeJobs && job.name.find(name) != std::string::npos;
            std::ranges::move(job.sheet({wholeJob ? "" : name, request.zoom, request.frames}),
                              std::back_inserter(rows));
        }
    }
    if (rows.empty()) {
        throw BakeError(fmt::format("no picture matches \"{}\"", name));
    }
    return layOut(rows);
}

} // namespace iron::bake
