/*
 * Serves canned answers over HTTP or HTTPS to clients on the same machine. One thread accepts
 * connections and serves them in turn, while the test's thread may change answers and count
 * requests; a mutex guards what the two share. A stalled client stays open until its path is given
 * an answer or the server is destroyed.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace tt {
namespace {

// Its certificate is in date and for this address, and lacks only someone to vouch for it.
SSL_CTX* selfSigned() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which with its own key's signature makes it
    // self-signed.
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_cert_and_key(context, certificate, key, nullptr, 1);
    // The context keeps its own references to both, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

// The connection as a stream, which closes it when it is freed.
BIO* streamOf(int client, SSL_CTX* tls) {
    BIO* plain = BIO_new_socket(client, BIO_CLOSE);
    // The 0 picks the server's side of the handshake. The TLS layer heads the chain, so freeing it
    // frees the socket too.
    return tls ? BIO_push(BIO_new_ssl(tls, 0), plain) : plain;
}

void reply(BIO* client, const std::string& answer) {
    const std::string whole = "HTTP/1.0 " + answer;
    BIO_write(client, whole.data(), static_cast<int>(whole.size()));
    // Closing the connection marks the end of a body that comes without a length.
    BIO_free_all(client);
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, std::string> answers, Security security)
    : socket_(socket(AF_INET, SOCK_STREAM, 0)),
      tls_(security == Security::SelfSigned ? selfSigned() : nullptr),
      answers_(std::move(answers)) {
    std::signal(SIGPIPE, SIG_IGN);  // a client may hang up in mid-answer
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(socket_, generic, length) || listen(socket_, 32) || getsockname(socket_, generic, &length)) {
        throw std::runtime_error("cannot listen on this machine");
    }
    url = std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] {
        for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) serve(streamOf(client, tls_));
    });
}

LoopbackServer::~LoopbackServer() {
    // This makes the waiting accept fail and so ends the thread's loop; without it the join would
    // not return. Stalled clients are freed after the join, when no more can be added.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    for (const auto& [path, client] : stalled_) BIO_free_all(client);
    close(socket_);
    SSL_CTX_free(tls_);
}

void LoopbackServer::serve(BIO* client) {
    std::string request(4096, '\0');
    if (BIO_read(client, request.data(), static_cast<int>(request.size())) <= 0) return BIO_free_all(client);
    // Skips the four characters of "GET ", so "GET /a HTTP/1.1" gives "/a".
    const std::string path = request.substr(4, request.find(' ', 4) - 4);

    std::unique_lock lock(mutex_);
    requests_.push_back(path);
    const std::string answer = answers_.contains(path) ? answers_[path] : kNotFound;
    // The lock is still held here, so answer() cannot slip in between the lookup and the storing
    // and leave this client waiting.
    if (answer == kStall) return void(stalled_.emplace(path, client));
    lock.unlock();
    reply(client, answer);
}

void LoopbackServer::answer(const std::string& path, const std::string& answer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = answer;
    while (const auto waiting = stalled_.extract(path)) reply(waiting.mapped(), answer);
}

int LoopbackServer::requests(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
}

}  // namespace tt
