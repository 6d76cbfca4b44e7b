#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct bio_st;
struct ssl_ctx_st;

namespace tt {

// A web server on this machine that answers from a table of paths. An answer is what follows "HTTP/1.0 ".
class LoopbackServer {
public:
    enum class Security { None, SelfSigned };
    static constexpr const char* kStall =
        "stall";  // as an answer: says nothing until the path is given another
    static constexpr const char* kNotFound = "404 Not Found\r\n\r\n";
    static std::string ok(const std::string& body) { return "200 OK\r\n\r\n" + body; }

    explicit LoopbackServer(std::map<std::string, std::string> answers = {},
                            Security security = Security::None);
    ~LoopbackServer();

    void answer(const std::string& path, const std::string& answer);
    int requests(const std::string& path) const;

    std::string url;

private:
    void serve(bio_st* client);

    int socket_;
    ssl_ctx_st* tls_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::multimap<std::string, bio_st*> stalled_;  // clients, by path
    std::thread thread_;
};

}  // namespace tt
