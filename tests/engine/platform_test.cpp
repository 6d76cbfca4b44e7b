#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "engine/core/dice.h"
#include "engine/core/pacer.h"
#include "platform/http.h"

namespace tt {
namespace {

TEST(Pacer, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const double rate : {24.0, 59.94, 60.0, 75.0, 120.0, 144.0}) {
        Pacer pacer(60);
        Dice jitter;
        int steps = 0, uneven = 0;
        for (int picture = 0; picture < 100 * rate; ++picture) {
            const int due = pacer.stepsDue(picture / rate + jitter.real(-0.002f, 0.002f));
            steps += due;
            uneven += due != 1;
        }
        EXPECT_NEAR(steps, 6000, 2) << rate;
        EXPECT_TRUE(std::abs(rate - 60) > 1 || uneven < 10) << rate << " Hz stutters " << uneven << " times";
        EXPECT_LE(pacer.stepsDue(1000), 6) << "after a stall";
    }
}

// Answers requests on this machine from a table of paths.
class Server {
public:
    explicit Server(std::map<std::string, std::string> answers) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t length = sizeof address;
        EXPECT_EQ(
            bind(socket_, generic, length) | listen(socket_, 4) | getsockname(socket_, generic, &length), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

        thread_ = std::thread([this, answers]() mutable {
            for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
                std::string request(4096, '\0');
                recv(client, request.data(), request.size(), 0);
                const std::string answer = "HTTP/1.0 " + answers[request.substr(4, request.find(' ', 4) - 4)];
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        });
    }
    ~Server() {
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
};

TEST(Http, GivesTheBodyOrAnError) {
    const std::string bytes("a\0\xff", 3);
    const Server server({{"/bytes", "200 OK\r\n\r\n" + bytes},
                         {"/moved", "302 Found\r\nLocation: /bytes\r\n\r\n"},
                         {"/gone", "404 Not Found\r\n\r\nsorry"},
                         {"/to-file", "302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"},
                         {"/circle", "302 Found\r\nLocation: /circle\r\n\r\n"},
                         {"/cut", "200 OK\r\nContent-Length: 9\r\n\r\nhalf"},
                         {"/huge", "200 OK\r\n\r\n" + std::string(kDownloadBytes + 1, 'x')}});
    const struct {
        std::string url;
        int status;
        bool ok;
    } cases[] = {
        {server.url + "/bytes", 200, true},
        {server.url + "/moved", 200, true},
        {server.url + "/gone", 404, false},
        {server.url + "/to-file", 302, false},
        {server.url + "/circle", 302, false},
        {server.url + "/cut", 200, false},
        {server.url + "/huge", 200, false},
        {"file:///etc/passwd", 0, false},
        {"", 0, false},
    };
    const auto http = makeHttp();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url);
        const auto download = http->get(test.url);
        while (!download->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(download->result().status, test.status);
        EXPECT_EQ(download->result().ok(), test.ok) << download->result().error;
        EXPECT_EQ(download->result().body, test.ok ? bytes : "");
    }
}

}  // namespace
}  // namespace tt
