/*
 * Checks how display times are turned into fixed game steps, and how downloads end. The pacing
 * test feeds in simulated picture times and needs no display. The download tests ask a server on
 * this machine for canned replies, wait for each to finish and compare status, error and body.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/dice.h"
#include "engine/core/pacer.h"
#include "platform/http.h"
#include "support/loopback_server.h"

namespace tt {
namespace {

TEST(Pacer, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const double rate : {24.0, 59.94, 60.0, 75.0, 120.0, 144.0}) {
        Pacer pacer(60);
        Dice jitter;
        int steps = 0, uneven = 0;
        // A hundred simulated seconds at each rate, so 6000 steps are due whatever the display
        // does.
        for (int picture = 0; picture < 100 * rate; ++picture) {
            const int due = pacer.stepsDue(picture / rate + jitter.real(-0.002f, 0.002f));
            steps += due;
            // Counts pictures that got no step or several. Near 60 Hz that shows as stutter; at
            // 59.94 Hz there are 5994 pictures for 6000 steps, so about 6 are unavoidable and the
            // limit is 10.
            uneven += due != 1;
        }
        EXPECT_NEAR(steps, 6000, 2) << rate;
        EXPECT_TRUE(std::abs(rate - 60) > 1 || uneven < 10) << rate << " Hz stutters " << uneven << " times";
        // The clock jumps by some 900 seconds here. Catching up in full would take about 54000
        // steps, so the count has to be capped.
        EXPECT_LE(pacer.stepsDue(1000), 6) << "after a stall";
    }
}

Download::Result fetch(const std::string& url, std::size_t mostBytes = kDownloadBytes) {
    const auto download = makeHttp()->get(url, mostBytes);
    while (!download->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return download->result();
}

TEST(Http, GivesTheBodyOrAnError) {
    // The length is given because the zero byte would otherwise end the string; the body must
    // arrive with such bytes intact.
    const std::string bytes("a\0\xff", 3);
    // "/cut" announces 9 bytes and sends 4, and "/huge" is one byte over the limit. The two bad
    // redirects lead out of HTTP and back to themselves.
    const LoopbackServer server({{"/bytes", "200 OK\r\n\r\n" + bytes},
                                 {"/moved", "302 Found\r\nLocation: /bytes\r\n\r\n"},
                                 {"/gone", "404 Not Found\r\n\r\nsorry"},
                                 {"/to-file", "302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"},
                                 {"/circle", "302 Found\r\nLocation: /circle\r\n\r\n"},
                                 {"/cut", "200 OK\r\nContent-Length: 9\r\n\r\nhalf"},
                                 {"/huge", "200 OK\r\n\r\n" + std::string(kDownloadBytes + 1, 'x')}});
    // A failed download keeps the last status it received, so a refused redirect still says 302; 0
    // means that no HTTP answer came. The second row allows 2 bytes for a body of 3.
    const struct {
        std::string url;
        int status;
        bool ok;
        std::string body{};  // of an answer that arrived
        std::size_t mostBytes = kDownloadBytes;
    } cases[] = {
        {server.url + "/bytes", 200, true, bytes}, {server.url + "/bytes", 200, false, "", 2},
        {server.url + "/moved", 200, true, bytes}, {server.url + "/gone", 404, false, "sorry"},
        {server.url + "/to-file", 302, false},     {server.url + "/circle", 302, false},
        {server.url + "/cut", 200, false},         {server.url + "/huge", 200, false},
        {"file:///etc/passwd", 0, false},          {"", 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url);
        const Download::Result result = fetch(test.url, test.mostBytes);
        EXPECT_EQ(result.status, test.status);
        EXPECT_EQ(result.ok(), test.ok) << result.error;
        // Arriving and succeeding are separate: the 404 has a body and counts as arrived, yet is
        // not ok.
        EXPECT_EQ(result.arrived, !test.body.empty());
        EXPECT_EQ(result.body, test.body);
    }
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const LoopbackServer server({{"/secret", "200 OK\r\n\r\nsecret"}}, LoopbackServer::Security::SelfSigned);
    const Download::Result result = fetch(server.url + "/secret");
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    // The connection must be given up before the request is sent, not merely have its answer
    // dropped.
    EXPECT_EQ(server.requests("/secret"), 0);
}

}  // namespace
}  // namespace tt
