#pragma once

#include "platform/signal.h"

#include <string>

namespace iron {

/// The dialogs above every world: a toast, three kinds of box, and the spinner of a wait for the server.
class TipUtil {
public:
    using Callback = std::function<void()>;

    static constexpr int kWaitFrames = 900;
    static constexpr const char* kTimeOutText = "网络太慢了,请稍后再试";

    /// The spinner timed out. Screens that wait poll this in order to back out.
    static inline bool isnonet = false;
    /// Frames left on the spinner; 0 while it is hidden.
    static inline int waittime = 0;
    /// The quantity chosen in the quantity box, 1 to 100.
    static inline int Addnum = 1;
    /// OK was pressed while the OK/cancel box showed.
    static inline Signal<> okbtndo;
    /// `HideWaitTip` has been called, whether or not the spinner showed.
    static inline Signal<> waitEnded;
    /// One of the three boxes is about to open.
    static inline Signal<> boxOpening;

    static void initView();
    static bool isInit();
    static void update();

    /// A toast that stays half a second and fades.
    static void getTip1(std::string_view text, bool shade = false);
    /// A message with "确定". Any button closes all boxes and then runs its callbacks; opening a box that is
    /// open adds to them. Wrap a callback in `Owner::guard` if its object may be gone by then.
    static void getTip2(std::string_view text, bool shade = true, Callback onOk = {});
    /// A question with "确定" and "取消".
    static void getTip3(std::string_view text, bool shade = true, Callback onOk = {}, Callback onCancel = {});
    /// A slider from 1 to 100; `onOk` reads `Addnum`.
    static void getaddTip(std::string_view text, int unitCost, int unitCount = 0, bool shade = true,
                          Callback onOk = {}, Callback onCancel = {});
    /// Closes all boxes without running their callbacks.
    static void hideHandler();
    static bool isBoxOpen();

    /// While `owner` lives, a time-out runs `answer` in place of opening the box of `kTimeOutText`: a screen
    /// that meets it with a box of its own is the only one to show. A later call takes the place of this one.
    static void answerTimeOuts(const Owner& owner, Callback answer);
    /// Shows the spinner for 30 seconds; one that shows keeps its count.
    static void getWaitTip();
    static void HideWaitTip();
};

} // namespace iron
