#pragma once

#include "platform/display.h"
#include "platform/http.h"

#include <atomic>
#include <filesystem>

namespace iron {
class Window;
namespace server {
class LocalServer;
}
} // namespace iron

namespace iron::drive {

struct HarnessOptions {
    std::uint64_t seed = 1;
    Size size{1280, 720};
    std::filesystem::path data; ///< Empty for a temporary folder.
    /// Each frame is then drawn and finished, and pictures are unpacked while they load, as in the game
    /// itself.
    bool drawsEveryFrame = false;
    std::string server; ///< Empty for a local one.
};

/// The real game with no screen, against a real server, as fast as it will go. The game's state is global,
/// so a process can have only one in its life. Coordinates are design units. What cannot be done throws.
class Harness {
public:
    /// Starts the game and runs it until the start-up is complete.
    explicit Harness(const HarnessOptions& options = {});
    ~Harness();

    /// Each frame first waits for the answers and loads under way, so that runs repeat.
    void step(int frames = 1);
    /// How long the game's own work in the last frame took.
    double lastStepMs() const { return lastStepMs_; }
    /// Of the last frame, when each is drawn: until the drawing was finished, and in how many calls.
    double lastDrawMs() const { return lastDrawMs_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    /// `what` names the condition in the error, should the frames run out.
    void stepUntil(const std::function<bool()>& condition, std::string_view what, int mostFrames = 600);
    /// Steps until the world of that key is running.
    void waitForWorld(std::string_view key);
    /// Steps until `find` finds that.
    void waitFor(std::string_view nameOrLabel);

    void touch(int id, TouchPhase phase, Point at);
    /// Down, a frame, up, a frame.
    void tap(Point at);
    void tap(const Node& node) { tap(centreOf(node)); }
    /// Taps what `find` finds.
    void press(std::string_view nameOrLabel);
    void drag(Point from, Point to, int frames = 6);
    void key(int code, bool down);
    static bool canType();
    void type(std::string_view text);
    void back();
    /// Moves the device's and the local server's clock, which otherwise follow the frames.
    void advanceClock(double seconds);

    /// In drawing order.
    std::vector<Node*> visibleNodes() const;
    /// The topmost visible node with that name or label, one that a touch can reach if there is any; or null.
    Node* find(std::string_view nameOrLabel) const;
    /// Whether some visible text contains `part`.
    bool sees(std::string_view part) const;
    /// Whether a touch on its centre gets to it. A label counts as reached with what it is written on.
    static bool isReachable(const Node& node);
    static Rect boundsOf(const Node& node);
    static Point centreOf(const Node& node) { return boundsOf(node).centre(); }
    static std::string world();

    /// Opened at the first use: most runs never draw.
    Window& window();
    void shot(const std::filesystem::path& file);

    /// The errors logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    /// From now on the answers to requests whose URL contains `path` are kept back, though the server acts.
    void holdAnswers(std::string path);
    /// Lets them through, in the order in which they came or its reverse, and holds no more.
    void releaseAnswers(bool reversed = false);
    /// From now on such requests never reach the server, and get this answer: by default, none.
    void failRequests(std::string path, HttpResult answer = {});
    void restoreNetwork() {
        failedPath_.reset();
        lostPath_.reset();
    }
    /// The next `count` such requests reach the server, which acts on them, but their answers are lost on
    /// the way back and this comes instead: by default, none.
    void loseAnswers(std::string path, int count = 1, HttpResult instead = {});
    /// Stops the local server and starts it again on the same data.
    void restartServer();
    /// The URLs asked for so far.
    const std::vector<std::string>& requests() const { return requests_; }

    const std::filesystem::path& dataFolder() const { return data_; }
    /// Closes the game as the window's close button does, and lets the last save finish.
    void quit();

private:
    std::int64_t nowMs() const { return clockOffsetMs_ + playedMs_; }
    void carry(const HttpRequest& request, HttpCallback callback);

    Size size_;
    std::filesystem::path data_;
    bool temporaryData_;
    bool drawsEveryFrame_;
    std::atomic<std::int64_t> clockOffsetMs_;
    std::atomic<std::int64_t> playedMs_ = 0;
    double lastStepMs_ = 0;
    double lastDrawMs_ = 0;
    int lastDrawCalls_ = 0;
    std::string firstServerUrl_; ///< The game goes on asking for it, whatever port the server has since got.
    std::vector<std::string> errors_;
    std::vector<std::string> requests_;
    std::optional<std::string> heldPath_;
    std::optional<std::string> failedPath_;
    HttpResult failure_;
    std::optional<std::string> lostPath_;
    int answersToLose_ = 0;
    HttpResult lostAnswer_;
    std::vector<std::function<void()>> held_;
    std::vector<std::function<void()>> due_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<Window> window_;
};

/// A new empty folder under the system's temporary one.
std::filesystem::path makeTemporaryFolder();

} // namespace iron::drive
