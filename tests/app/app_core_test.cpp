// Rules of the configuration application that need no window: the wizard's
// reset, the skinned button's mouse rules and the picture row layout.
#include "ButtonMouse.h"
#include "DibRows.h"
#include "WizardProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WizardProfileTest, ResetRestoresStartValuesAndKeepsChosenNames) {
    WizardProfile w;
    w.networkType = 2;
    w.ipAuto = 0;
    w.ssid = "Home";
    w.ipAddress = w.subnetMask = w.gateway = w.serverIp = "10.0.0.9";
    w.rfChannel = "6";
    w.security = "WPA2-Personal";
    w.encryption = "AES";
    w.key = "secret12";
    w.keyType = "ASCII";
    w.securityCode = 5;
    w.encryptionCode = 3;
    w.keyTypeCode = 1;
    w.pcJoined = 0;
    w.ipStepDone = w.securityStepDone = w.serverStepDone = 1;
    w.ftpServer = 1;
    w.anonymous = 0;
    w.serverPort = "21";
    w.ftpId = "id";
    w.ftpPassword = "pw";
    w.uploadPath = "C:\\in";

    w.Reset();

    EXPECT_EQ(w.ipAuto, 1);
    EXPECT_EQ(w.ssid, "");
    EXPECT_EQ(w.ipAddress, "0.0.0.0");
    EXPECT_EQ(w.subnetMask, "0.0.0.0");
    EXPECT_EQ(w.gateway, "0.0.0.0");
    EXPECT_EQ(w.rfChannel, "");
    EXPECT_EQ(w.key, "");
    EXPECT_EQ(w.securityCode, 0);
    EXPECT_EQ(w.encryptionCode, 0);
    EXPECT_EQ(w.keyTypeCode, 0);
    EXPECT_EQ(w.pcJoined, 1);
    EXPECT_EQ(w.ipStepDone + w.securityStepDone + w.serverStepDone, 0);
    EXPECT_EQ(w.ftpServer, 0);
    EXPECT_EQ(w.anonymous, 1);
    EXPECT_EQ(w.serverIp, "0.0.0.0");
    EXPECT_EQ(w.serverPort, "");
    EXPECT_EQ(w.ftpId, "");
    EXPECT_EQ(w.ftpPassword, "");
    EXPECT_EQ(w.uploadPath, "");
    // Not part of the reset: set again by steps 1 to 3 before use.
    EXPECT_EQ(w.networkType, 2);
    EXPECT_EQ(w.security, "WPA2-Personal");
    EXPECT_EQ(w.encryption, "AES");
    EXPECT_EQ(w.keyType, "ASCII");
}

TEST(WizardProfileTest, ChoosingTheTypeAgainClearsOnlyTheStepFlags) {
    WizardProfile w;
    w.ssid = "Home";
    w.ipAddress = "192.168.1.10";
    w.serverIp = "192.168.1.2";
    w.ipStepDone = w.securityStepDone = w.serverStepDone = 1;
    w.ClearStepsDone();
    EXPECT_EQ(w.ipStepDone + w.securityStepDone + w.serverStepDone, 0);
    EXPECT_EQ(w.ssid, "Home");
    EXPECT_EQ(w.ipAddress, "192.168.1.10");
    EXPECT_EQ(w.serverIp, "192.168.1.2");
}

// One mouse event on the button: 'i' move inside, 'o' move outside,
// 'd' left down, 'u' left up inside, 'x' left up outside, 'k' focus lost.
ButtonMouseActions Feed(ButtonMouse& m, char event) {
    switch (event) {
    case 'i': return m.MouseMove(true);
    case 'o': return m.MouseMove(false);
    case 'd': return m.LeftDown();
    case 'u': return m.LeftUp(true);
    case 'x': return m.LeftUp(false);
    default: return m.KillFocus();
    }
}

TEST(ButtonMouseTest, OnlyAReleaseInsideAfterAPressClicks) {
    struct Case {
        const char* events;
        int clicks;
        bool pressedLookAtEnd;
        bool hoverAtEnd;
    } cases[] = {
        {"idu", 1, false, false},      // plain click
        {"du", 1, false, false},       // click without a move first (BM_CLICK)
        {"idox", 0, false, false},     // press, move out, release outside
        {"idoiu", 1, false, false},    // press, out, back in, release inside
        {"u", 0, false, false},        // release without a press
        {"iu", 0, false, true},        // hovering, a release without a press is ignored
        {"idduu", 1, false, false},    // a second down or up changes nothing
        {"ido", 0, false, false},      // pressed, now outside: look cleared
        {"idoi", 0, true, true},       // and back in: pressed look again
        {"ik", 0, false, false},       // focus lost ends the hover
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        ButtonMouse m;
        int clicks = 0;
        for (const char* e = c.events; *e; ++e) clicks += Feed(m, *e).click ? 1 : 0;
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(m.PressedLook(), c.pressedLookAtEnd);
        EXPECT_EQ(m.Hover(), c.hoverAtEnd);
    }
}

TEST(ButtonMouseTest, CaptureAndFocusFollowThePointer) {
    ButtonMouse m;
    ButtonMouseActions enter = m.MouseMove(true);
    EXPECT_TRUE(enter.capture);
    EXPECT_TRUE(enter.repaint);
    EXPECT_FALSE(m.MouseMove(true).capture);  // already hovering

    ButtonMouseActions leave = m.MouseMove(false);
    EXPECT_TRUE(leave.releaseCapture);
    EXPECT_TRUE(leave.dropFocus);

    // While the button is down the capture stays, so the release is seen.
    m.MouseMove(true);
    m.LeftDown();
    ButtonMouseActions outWhileDown = m.MouseMove(false);
    EXPECT_FALSE(outWhileDown.releaseCapture);
    ButtonMouseActions upOutside = m.LeftUp(false);
    EXPECT_TRUE(upOutside.releaseCapture);
    EXPECT_FALSE(upOutside.standardHandling);

    // A release with no press before it gets no handling at all.
    ButtonMouseActions stray = m.LeftUp(true);
    EXPECT_FALSE(stray.standardHandling || stray.releaseCapture || stray.click);
}

TEST(DibRowsTest, RowSizes) {
    struct Case {
        int width, image, dib;
    } cases[] = {{1, 4, 4}, {2, 6, 8}, {3, 10, 12}, {4, 12, 12}, {41, 124, 124}, {84, 252, 252}, {92, 276, 276}, {143, 430, 432}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ImageRowBytes(c.width), c.image);
        EXPECT_EQ(DibRowBytes(c.width), c.dib);
    }
}

TEST(DibRowsTest, RowsAreTurnedBottomFirstAndRepadded) {
    // 3 x 2 picture: rows of 9 pixel bytes padded to 10; the bitmap pads to 12.
    std::vector<uint8_t> top(20);
    for (int i = 0; i < 9; ++i) top[i] = static_cast<uint8_t>(1 + i);     // top row
    for (int i = 0; i < 9; ++i) top[10 + i] = static_cast<uint8_t>(101 + i);  // bottom row
    top[9] = top[19] = 0xEE;  // padding must not travel
    std::vector<uint8_t> dib = TopDownToDib(top.data(), top.size(), 3, 2);
    ASSERT_EQ(dib.size(), 24u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dib[i], 101 + i);
        EXPECT_EQ(dib[12 + i], 1 + i);
    }
    for (int i = 9; i < 12; ++i) {
        EXPECT_EQ(dib[i], 0);
        EXPECT_EQ(dib[12 + i], 0);
    }
}

TEST(DibRowsTest, RefusesShortInputAndBadSizes) {
    std::vector<uint8_t> rows(12 * 3);
    struct Case {
        size_t size;
        int width, height;
    } cases[] = {{rows.size() - 1, 4, 3}, {rows.size(), 0, 3}, {rows.size(), 4, 0}, {rows.size(), -4, 3}, {rows.size(), 100000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " from " << c.size);
        EXPECT_TRUE(TopDownToDib(rows.data(), c.size, c.width, c.height).empty());
    }
    EXPECT_EQ(TopDownToDib(rows.data(), rows.size(), 4, 3).size(), 36u);
}
