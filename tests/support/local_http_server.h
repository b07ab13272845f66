/*
 * Serves fixed HTTP answers from a forked child so that tests can fetch real addresses without an
 * outside network. The constructor binds a loopback port, builds each answer as finished bytes and
 * forks; the child loops in Serve while the parent keeps only the port and the PID. Tests should
 * check Running before they use Url, and the destructor ends the child.
 */
#pragma once
// A small HTTP server for tests: a child process answering on 127.0.0.1 (a free port) with
// fixed answers per path, stopped by its own PID when the server object goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace solvarin::test {

struct HttpAnswer {
    int status = 200;
    // Whole puts the closing blank line straight after this text, so a line without its "\r\n"
    // would run into it and spoil the answer.
    std::string headers; // extra header lines, each ending in "\r\n"
    std::string body;
    int delayMs = 0; // wait before answering
};

class LocalHttpServer {
public:
    // Starts answering at once; a path not listed is answered 404.
    explicit LocalHttpServer(std::vector<std::pair<std::string, HttpAnswer>> routes) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname then reads it back for Url.
        addr.sin_port = 0;
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // Leaving here keeps pid_ at -1, so Running is false and the destructor signals nobody.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Every answer is made whole before the fork: the child only reads and writes.
        for (auto& [path, a] : routes)
            answers_.push_back(Answer{"GET " + path + " ", Whole(a), a.delayMs});
        notFound_ = Whole(HttpAnswer{404, "", "brak", 0});
        // The socket is already listening, so a client may connect before the child reaches
        // accept; the connection waits in the queue.
        pid_ = ::fork();
        if (pid_ == 0)
            Serve();
        ::close(listener_);
    }
    ~LocalHttpServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would hold the same PID and stop the child a second time.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The address of the path on this server ("/strona.html").
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool Running() const { return pid_ > 0; }

private:
    struct Answer {
        // The closing space makes the path match whole: "GET /a " does not fit a request for
        // "/ab".
        std::string requestLine; // "GET /path "
        std::string bytes;
        int delayMs;
    };

    static std::string Whole(const HttpAnswer& a) {
        return "HTTP/1.1 " + std::to_string(a.status) +
               " X\r\nContent-Length: " + std::to_string(a.body.size()) +
               "\r\nConnection: close\r\n" + a.headers + "\r\n" + a.body;
    }

    // Handles one connection at a time, so a delayed answer also holds up the next client. SIGPIPE
    // is ignored so that a client hanging up early makes write fail instead of killing the child.
    [[noreturn]] void Serve() {
        ::signal(SIGPIPE, SIG_IGN);
        char request[8192];
        while (true) {
            const int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0)
                continue;
            std::size_t got = 0;
            // One byte is kept free for the terminator that strstr needs.
            while (got < sizeof request - 1) {
                const ssize_t n = ::read(c, request + got, sizeof request - 1 - got);
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
                request[got] = '\0';
                if (std::strstr(request, "\r\n\r\n") != nullptr)
                    break;
            }
            const std::string* out = &notFound_;
            int delay = 0;
            // The first matching route wins; other methods than GET fall through to the 404.
            for (const Answer& a : answers_)
                if (got >= a.requestLine.size() &&
                    std::memcmp(request, a.requestLine.data(), a.requestLine.size()) == 0) {
                    out = &a.bytes;
                    delay = a.delayMs;
                    break;
                }
            if (delay > 0) {
                // Split into seconds and nanoseconds: 1500 ms gives 1 and 500000000.
                timespec t{delay / 1000, (delay % 1000) * 1000000L};
                ::nanosleep(&t, nullptr);
            }
            std::size_t sent = 0;
            while (sent < out->size()) {
                const ssize_t n = ::write(c, out->data() + sent, out->size() - sent);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(c);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    pid_t pid_ = -1;
    std::vector<Answer> answers_;
    std::string notFound_;
};

} // namespace solvarin::test
