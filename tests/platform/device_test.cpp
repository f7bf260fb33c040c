/*
 * Runs the platform layer against a scratch folder, an offscreen window and the network code. The
 * fixture makes the folder, gathers reported errors and removes both traces afterwards, while its
 * helpers load a folder or read back one pixel. Loading and requests run in the background, so
 * their results are collected by waiting first and then stepping the runtime. The assets and the
 * stage outlive a single test, which is why the later window tests empty the stage before they
 * count draw calls.
 */
#include "platform/bitmap.h"
#include "platform/device_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace iron {
namespace {

namespace fs = std::filesystem;

class Device : public testing::Test {
protected:
    Device() {
        fs::create_directories(folder);
        observeErrors([this](std::string_view message) { errors.emplace_back(message); });
    }
    ~Device() override {
        // The observer writes into this object, so it has to go before the object does.
        observeErrors({});
        fs::remove_all(folder);
    }

    // Loads a folder to the end and returns the progress values reported on the way. None may
    // arrive from inside loadQueue itself, so a caller can finish setting up before its callback
    // runs.
    std::vector<double> load(const fs::path& from) {
        std::vector<double> reports;
        // Declared after the list it reports into, so it is destroyed first and no callback can
        // outlive the list.
        const Owner owner;
        assets().enqueue(from);
        assets().loadQueue(owner, [&](double ratio) { reports.push_back(ratio); });
        EXPECT_THAT(reports, testing::IsEmpty());
        assets().waitForLoad();
        Runtime::step();
        Runtime::step();
        return reports;
    }

    /// The colour of one pixel of what the window shows.
    Color pixelOf(Window& window, int x, int y) const {
        window.screenshot(folder / "shot.png");
        const auto bitmap = Bitmap::fromPng(*readFile(folder / "shot.png"));
        const Pixels pixels = bitmap->takePixels();
        // Four bytes a pixel, row by row: in a picture 1000 wide, (5, 10) starts at 4 * (10 * 1000
        // + 5) = 40020. The coordinates are those of the window, bars included, not those of the
        // stage.
        const std::uint8_t* pixel = &pixels.at(4 * (y * bitmap->width() + x));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // The process id keeps test programs that run side by side out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("iron-oath-test-" + std::to_string(getpid()));
    std::vector<std::string> errors;
};

TEST_F(Device, StoreKeepsPrivateFilesInsideItsFolder) {
    DeviceStore::setFolder(folder / "data");
    EXPECT_EQ(DeviceStore::read("../../token"), std::nullopt);
    ASSERT_TRUE(DeviceStore::write("../../token", "old"));
    ASSERT_TRUE(DeviceStore::write("../../token", "new"));
    EXPECT_EQ(DeviceStore::read("../../token"), "new");
    // Two writes under one name must leave one file, found under data/device although the name
    // climbs two folders up, and open to its owner alone.
    const std::vector<fs::path> files(fs::directory_iterator(folder / "data/device"), {});
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(fs::status(files[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    DeviceStore::setFolder(files[0]); // No folder can be made there.
    EXPECT_FALSE(DeviceStore::write("token", "lost"));
}

TEST_F(Device, AssetsOfTheStartUpSetOutlastAReleaseAndHeldOnesStayUsable) {
    fs::create_directories(folder / "kept");
    std::ofstream(folder / "kept/tips.xml") << "<tips/>";
    EXPECT_THAT(load(folder / "kept"), testing::ElementsAre(1));
    assets().keepLoaded();

    Window({.size = {600, 400}, .offscreen = true}).screenshot(folder / "foe@2x.png");
    std::ofstream(folder / "foe.xml") << R"(<TextureAtlas>
        <SubTexture name="body0001" x="0" y="0" width="10" height="10"/>
        <SubTexture name="body0000" x="10" y="0" width="20" height="20" frameX="-4" frameY="-6" frameWidth="60" frameHeight="40"/>
        </TextureAtlas>)";
    std::ofstream(folder / "broken.png") << "no picture";
    // A picture that cannot be read is reported by name but does not hold up the rest: progress
    // still ends at 1.
    EXPECT_THAT(load(folder), testing::ElementsAre(1));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("broken.png")));
    // The frames come back sorted by name, so body0000 is first although the sheet lists it
    // second.
    const Textures frames = assets().atlas("foe")->getTextures("body");
    ASSERT_EQ(frames.size(), 2U);

    assets().release();
    EXPECT_EQ(assets().getTexture("body0000"), nullptr);
    EXPECT_NE(assets().getXml("tips"), nullptr);
    // The sheet's picture is marked @2x, so its numbers are halved: the 60x40 frame becomes 30x20,
    // and the offsets -4 and -6 put the 20x20 region at (2, 3) with a size of 10x10. The held
    // frame still answers after the release.
    EXPECT_EQ(Size(frames[0]->width(), frames[0]->height()), Size(30, 20));
    EXPECT_EQ(frames[0]->paintedArea(), Rect(2, 3, 10, 10));
    // Where getTexture gives null for a missing name, texture gives the placeholder and reports an
    // error.
    EXPECT_EQ(assets().texture("body0000"), Texture::placeholder());
    EXPECT_THAT(errors.back(), testing::HasSubstr("body0000"));
    EXPECT_THAT(load(folder / "absent"), testing::ElementsAre(1));
}

TEST_F(Device, WindowLetterboxesBatchesClipsAndRestoresItsTextures) {
    Window window({.size = {1000, 360}, .offscreen = true});
    Stage& stage = Stage::get();
    ASSERT_EQ(stage.screenSize, Size(640, 360));
    // Reaches far beyond the stage on all sides, so the bars stay black only if drawing is cut off
    // at the stage's edge.
    stage.add<Quad>(5000, 5000, 0x0000FF)->x = -1000;
    for (int i = 0; i < 50; ++i) {
        stage.add<Image>(Texture::placeholder());
        stage.add<Quad>(10, 10)->x = 700; // Off screen, so it does not break the batch.
    }
    // One call for the large quad and one for all fifty pictures, which share a texture.
    EXPECT_EQ(window.draw(), 2);
    const auto clipped = stage.add<Container>();
    clipped->clipRect = Rect{100, 100, 20, 20};
    clipped->add<Quad>(500, 500, 0x00FF00);

    window.restoreTextures();
    // The stage is 640 wide in a window of 1000, which leaves (1000 - 640) / 2 = 180 on either
    // side.
    constexpr int kBar = 180;
    EXPECT_EQ(pixelOf(window, kBar - 5, 10), 0x000000U);
    EXPECT_EQ(pixelOf(window, kBar + 10, 10), 0xFF00FFU);
    // Stage x 110 lies inside the clip from 100 to 120, and 130 lies outside it, where the blue
    // quad shows again.
    EXPECT_EQ(pixelOf(window, kBar + 110, 110), 0x00FF00U);
    EXPECT_EQ(pixelOf(window, kBar + 130, 110), 0x0000FFU);
    // Height is limited to two thirds of the width: 1024 * 2 / 3 = 682.7, rounded to 683.
    EXPECT_EQ(Window::screenSizeFor({1024, 768}), Size(1024, 683));
    EXPECT_THROW(Window::parseSize("1280x720p"), std::invalid_argument);
}

TEST_F(Device, PicturesApartShareACallAndThoseThatOverlapKeepTheirOrder) {
    Window window({.size = {640, 360}, .offscreen = true});
    Stage& stage = Stage::get();
    stage.removeChildren();
    const auto picture = [&](double x) { stage.add<Image>(Texture::placeholder())->x = x; };
    const auto spot = [&](double x) { stage.add<Quad>(10, 10, 0x00FF00)->x = x; };
    picture(0);
    spot(10);
    picture(300);
    // The second picture touches no spot, so it can be drawn along with the first, ahead of the
    // spot added between them.
    EXPECT_EQ(window.draw(), 2);
    spot(310);
    picture(305); // Over the second spot, so it waits for it.
    // The new spot joins the earlier one, but the last picture overlaps it and needs a third call
    // to end up on top.
    EXPECT_EQ(window.draw(), 3);
    EXPECT_EQ(pixelOf(window, 15, 5), 0x00FF00U);
    EXPECT_EQ(pixelOf(window, 312, 5), 0xFF00FFU);
    stage.removeChildren();
}

TEST_F(Device, APictureShowsAfterItsPixelsOrItsPlaceOnTheGpuWereGivenBack) {
    Window window({.size = {640, 360}, .offscreen = true});
    Stage& stage = Stage::get();
    stage.removeChildren();
    stage.add<Quad>(640, 360, 0x0000FF);
    window.screenshot(folder / "sky.png");
    stage.removeChildren();
    load(folder);
    const auto drawings = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window.draw();
        }
    };
    drawings(300); // Unpacked while loading, and not shown for so long that it unpacks again.
    const auto sky = stage.add<Image>(assets().texture("sky"));
    EXPECT_EQ(pixelOf(window, 5, 5), 0x0000FFU);
    // The node stays on the stage and keeps its texture; it just goes undrawn for 2000 frames.
    sky->visible = false;
    drawings(2000);
    sky->visible = true;
    EXPECT_EQ(pixelOf(window, 5, 5), 0x0000FFU);
    stage.removeChildren();
    assets().release();
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Device, AFailedRequestAnswersOnceBetweenFrames) {
    std::vector<int> statuses;
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd"}) {
        Http::send({.url = url, .method = "GET"}, [&](const HttpResult& result) {
            EXPECT_FALSE(result.ok);
            statuses.push_back(result.status);
        });
    }
    EXPECT_EQ(Http::pending(), 2);
    // Waits for the transfers to end but hands out no answers; the step after it does that. Both
    // failures carry status 0, as no server replied.
    Http::wait(std::chrono::seconds(30));
    EXPECT_THAT(statuses, testing::IsEmpty());
    Runtime::step();
    EXPECT_THAT(statuses, testing::ElementsAre(0, 0));
    EXPECT_EQ(Http::pending(), 0);
}

TEST_F(Device, OnlyWebAddressesReachTheBrowser) {
    // This opener agrees to everything, so a false below can come only from openUrl turning the
    // address down before asking it.
    Runtime::setUrlOpener([](const std::string&) { return true; });
    EXPECT_TRUE(Runtime::openUrl("https://example.org/game"));
    for (const char* url : {"file:///bin/sh", "--help", "http://a b", ""}) {
        EXPECT_FALSE(Runtime::openUrl(url)) << url;
    }
}

} // namespace
} // namespace iron
