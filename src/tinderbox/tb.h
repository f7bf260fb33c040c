/*
 * Gathers what the whole engine shares: the current world, stage and sizes, plus stateless helpers
 * for geometry, colours and lists. TBEngine fills the globals, the sizes only in its start, so
 * they read 0 before that. A requested world waits in pending_ until the engine moves it to world_
 * at the end of a step. The list templates compare with == and work directly on the caller's
 * vector.
 */
#pragma once

#include "tinderbox/tb_world.h"

#include <algorithm>
#include <numbers>

namespace iron {

class Stage;
class TBEngine;

/// The engine's globals, and its geometry, colour and list operations.
class TB {
public:
    static constexpr std::string_view VERSION = "1.0";
    // Negative, as is RAD, to turn screen coordinates, where y grows downwards, into angles that
    // grow upwards.
    static constexpr double DEG = -180 / std::numbers::pi;
    static constexpr double RAD = std::numbers::pi / -180;

    // Set by the engine's constructor and null again once that engine is destroyed.
    static inline TBEngine* engine = nullptr;
    static inline Stage* stage = nullptr;
    static inline double width = 0; ///< Of the stage, in pixels.
    static inline double height = 0;
    static inline double halfWidth = 0;
    static inline double halfHeight = 0;

    /// The running world.
    static TBWorld& world() { return *world_; }
    /// Asks for a switch at the end of the engine step; the last request wins. Asking for the running world
    /// does nothing. The running world takes no new touches meanwhile.
    static void setWorld(Ptr<TBWorld> next);
    static void setWorld(TBWorld& next) { setWorld(next.shared<TBWorld>()); }
    // Null while no switch is waiting.
    static TBWorld* pendingWorld() { return pending_.get(); }
    // Fires at the request, while the old world is still the running one.
    static inline Signal<> switchRequested;

    // Gives 0 for NaN as well, as both comparisons are false.
    static int sign(double value) { return (value > 0) - (value < 0); }
    /// Degrees from 0 to 360, with 90 pointing up.
    static double angle(double x1, double y1, double x2, double y2);
    static void angleXY(Node& object, double degrees, double length = 1, double x = 0, double y = 0);
    static void rotateAround(Node& object, const Node& anchor, double degrees = 0, bool relative = true);
    static double distance(double x1, double y1, double x2 = 0, double y2 = 0);
    static double distanceRects(const Rect& a, const Rect& b);
    static double distanceRectPoint(Point point, const Rect& rect);
    /// The limits may come in either order.
    static double clamp(double value, double a, double b);
    static void clampInRect(Node& object, const Rect& rect, double margin = 0);
    static double scale(double value, double min, double max, double min2, double max2);
    static double scaleClamp(double value, double min, double max, double min2, double max2);

    // Parts are not masked, so each must lie within 0 to 255 or it spills into its neighbour. 255,
    // 128 and 0 give 0xFF8000.
    static Color getColorRGB(Color r = 0, Color g = 0, Color b = 0) { return r << 16 | g << 8 | b; }
    static Color getColorHSV(double h, double s, double v);
    static Color getRed(Color color) { return color >> 16 & 0xFF; }
    static Color getGreen(Color color) { return color >> 8 & 0xFF; }
    static Color getBlue(Color color) { return color & 0xFF; }

    // An item that is not in the list gives the first one. At the end without loop, the last item
    // is returned again. The list must not be empty, and the reference points into it, so changing
    // the list can invalidate it.
    template <class T>
    static const T& next(const T& current, const std::vector<T>& list, bool loop = true) {
        const auto found = std::ranges::find(list, current);
        if (found == list.end()) {
            return list.front();
        }
        return found + 1 != list.end() ? found[1] : loop ? list.front() : list.back();
    }

    template <class T>
    static const T& prev(const T& current, const std::vector<T>& list, bool loop = true) {
        // For an unknown item find returns the end, and the element before that is the last one,
        // which is the result. The list must not be empty here either.
        const auto found = std::ranges::find(list, current);
        return found != list.begin() ? found[-1] : loop ? list.back() : list.front();
    }

    template <class T>
    static T swap(const T& current, const T& a, const T& b) {
        // Whatever is not a, even a value that is neither of the two, gives a.
        return current == a ? b : a;
    }

    template <class T>
    static void shuffle(std::vector<T>& list) {
        // Each round settles the last open place with a pick from all open ones, itself included,
        // so an item may stay where it is. Lists of none or one are left alone.
        for (std::size_t count = list.size(); count > 1; --count) {
            std::swap(list[count - 1], list[randomIndex(count)]);
        }
    }

    template <class T, class Property>
    static void sortBy(std::vector<T>& list, Property property, bool ascending = true) {
        // Descending order swaps the operands instead of reversing the result, so equal items keep
        // their order both ways. The property goes in as a projection, so a member pointer will
        // do.
        std::ranges::stable_sort(
            list, [ascending](const auto& a, const auto& b) { return ascending ? a < b : b < a; }, property);
    }

    template <class T>
    static void sort(std::vector<T>& list, bool ascending = true) {
        sortBy(list, std::identity(), ascending);
    }

private:
    // The engine replaces world_ and empties pending_ itself, without going through setWorld.
    friend class TBEngine;
    static std::size_t randomIndex(std::size_t count);

    // Empty until an engine has been constructed, so world() must not be called before that.
    static inline Ptr<TBWorld> world_;
    static inline Ptr<TBWorld> pending_;
};

} // namespace iron
