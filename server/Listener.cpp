#include "server/Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "server/Tls.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Every connection has a thread of its own, so that a slow one holds up nobody else. Past this many they wait: a
// stranger needs this many connections, from more addresses than he can have connections at one, to hold anyone up.
constexpr std::size_t kMostWorkers = 1024;
// So that one address cannot take all the threads: its further connections are closed unread.
constexpr int kMostConnectionsPerAddress = 64;
// The game opens a connection for each request and sends it at once.
constexpr auto kFirstByteWait = 2s;
// From the connection to the request's last byte, the TLS handshake included, however steadily the bytes come.
constexpr auto kRequestDeadline = 10s;
// From the reply's first byte to its last.
constexpr auto kReplyDeadline = 10s;

// The library bounds only a plain body that states its length, so no other kind is read at all.
bool isBounded(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
    return request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length"));
}

// Threads made as connections need them, and kept until the listener closes.
class Workers : public httplib::TaskQueue {
public:
    // Called by the listening thread alone.
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < kMostWorkers) {
            try {
                threads_.emplace_back([this] { work(); });
                return;
            } catch (const std::system_error&) {
                // The system has no thread to spare: the connection waits for one of those there are.
            }
        }
        wake_.notify_one();
    }

    // Every connection accepted is still served, if only to be closed.
    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

std::string addressText(const sockaddr_storage& address, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text);
        port = ntohs(ip4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text);
        port = ntohs(ip6.sin6_port);
    }
    return text;
}

// One connection's bytes, plain or under TLS. Every wait ends at the deadline of the step that it belongs to, and
// while the request is read, also when the listener stops.
class Connection : public httplib::Stream {
public:
    Connection(int socket, int stopSignal) : socket_(socket), stopSignal_(stopSignal) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override {
        if (tls_) {
            // Without waiting for the client's answer.
            SSL_shutdown(tls_);
            SSL_free(tls_);
        }
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
    }

    void setDeadline(Clock::time_point deadline) { deadline_ = deadline; }

    bool handshake(SSL_CTX* context) {
        tls_ = SSL_new(context);
        if (!tls_ || fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK) != 0) return false;
        SSL_set_fd(tls_, socket_);
        for (;;) {
            const int result = SSL_accept(tls_);
            if (result == 1) return true;
            if (!awaitTls(result)) return false;
        }
    }

    bool is_readable() const override { return (tls_ && SSL_pending(tls_) > 0) || await(POLLIN); }
    bool is_writable() const override { return await(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        if (tls_) {
            for (;;) {
                const int count = SSL_read(tls_, bytes, clamped(size));
                if (count > 0) return count;
                if (SSL_get_error(tls_, count) == SSL_ERROR_ZERO_RETURN) return 0;
                if (!awaitTls(count)) return -1;
            }
        }
        // Headers are read a byte at a time.
        if (next_ == end_) {
            if (size >= sizeof buffer_) return receive(bytes, size);
            const ssize_t count = receive(buffer_, sizeof buffer_);
            if (count <= 0) return count;
            next_ = buffer_;
            end_ = buffer_ + count;
        }
        const auto count = std::min<std::size_t>(size, end_ - next_);
        std::memcpy(bytes, next_, count);
        next_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!isReplying_) {
            isReplying_ = true;
            deadline_ = Clock::now() + kReplyDeadline;
        }
        for (;;) {
            if (tls_) {
                // To a client that has gone, this raises SIGPIPE, which the library's server ignores for the process.
                const int count = SSL_write(tls_, bytes, clamped(size));
                if (count > 0) return count;
                if (!awaitTls(count)) return -1;
            } else {
                const ssize_t count = ::send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (count >= 0) return count;
                if (!awaitSocket(POLLOUT)) return -1;
            }
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        ip = addressText(address, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        ip = addressText(address, port);
    }
    socket_t socket() const override { return socket_; }

private:
    static int clamped(std::size_t size) { return static_cast<int>(std::min<std::size_t>(size, INT_MAX)); }

    ssize_t receive(char* bytes, std::size_t size) {
        for (;;) {
            const ssize_t count = ::recv(socket_, bytes, size, MSG_DONTWAIT);
            if (count >= 0) return count;
            if (!awaitSocket(POLLIN)) return -1;
        }
    }

    // After a failed call: waits for what the socket needs and says whether to try again.
    bool awaitSocket(short events) const { return (errno == EAGAIN || errno == EINTR) && await(events); }
    bool awaitTls(int result) const {
        switch (SSL_get_error(tls_, result)) {
            case SSL_ERROR_WANT_READ: return await(POLLIN);
            case SSL_ERROR_WANT_WRITE: return await(POLLOUT);
            default: return false;
        }
    }

    // False once the deadline passes, or the listener stops while the request is read.
    bool await(short events) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left <= 0ms) return false;
            pollfd waits[] = {{socket_, events, 0}, {stopSignal_, POLLIN, 0}};
            const int ready = ::poll(waits, isReplying_ ? 1 : 2, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            // A hang-up or an error shows in the next call on the socket.
            return ready > 0 && waits[1].revents == 0;
        }
    }

    const int socket_;
    const int stopSignal_;
    SSL* tls_ = nullptr;
    Clock::time_point deadline_;
    bool isReplying_ = false;
    char buffer_[4096];
    char* next_ = buffer_;
    char* end_ = buffer_;
};

}  // namespace

class Listener::Http : public httplib::Server {
public:
    explicit Http(Listener::Handler handler, const TlsIdentity* identity)
        : tls_(identity ? identity->context() : nullptr) {
        // The library's own options let a second server share the port, where it must find the port busy.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        set_payload_max_length(Service::kMaxBodySize);
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (isBounded(request)) return HandlerResponse::Unhandled;
            response.status = HttpError::malformed().status;
            return HandlerResponse::Handled;
        });

        const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
            const Reply reply =
                handler({in.method, in.path, {in.params.begin(), in.params.end()}, in.body, in.remote_addr});
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType);
        };
        Get(".*", serve);
        Post(".*", serve);
    }
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    ~Http() override { ::close(stopSignal_); }

    bool bind(const std::string& address, int port) {
        if (stopSignal_ < 0 || !bind_to_port(address, port)) return false;
        // Past the library's backlog of five, a client waits a second before it tries again.
        ::listen(svr_sock_, SOMAXCONN);
        return true;
    }

    // Ends the waits for requests, and then the listening.
    void close() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopSignal_, &one, sizeof one);
        stop();
    }

private:
    // One request for each connection, each step of it in its own time.
    bool process_and_close_socket(socket_t socket) override {
        const auto accepted = Clock::now();
        Connection connection(socket, stopSignal_);
        std::string address;
        int port = 0;
        connection.get_remote_ip_and_port(address, port);
        if (!admit(address)) return false;

        bool isAnswered = false;
        connection.setDeadline(accepted + kFirstByteWait);
        if (connection.is_readable()) {
            connection.setDeadline(accepted + kRequestDeadline);
            bool isClosed = false;
            isAnswered = (!tls_ || connection.handshake(tls_)) && process_request(connection, true, isClosed, nullptr);
        }
        leave(address);
        return isAnswered;
    }

    bool admit(const std::string& address) {
        const std::lock_guard lock(mutex_);
        int& count = connections_[address];
        if (count == kMostConnectionsPerAddress) return false;
        ++count;
        return true;
    }

    void leave(const std::string& address) {
        const std::lock_guard lock(mutex_);
        if (--connections_[address] == 0) connections_.erase(address);
    }

    SSL_CTX* const tls_;
    const int stopSignal_ = eventfd(0, EFD_CLOEXEC);
    std::mutex mutex_;
    std::map<std::string, int> connections_;  // being served, by the client's address
};

std::unique_ptr<Listener> Listener::open(const std::string& address, int port, Handler handler,
                                         const TlsIdentity* identity) {
    auto http = std::make_unique<Http>(std::move(handler), identity);
    if (!http->bind(address, port)) return nullptr;
    return std::unique_ptr<Listener>(new Listener(std::move(http)));
}

Listener::Listener(std::unique_ptr<Http> http) : http_(std::move(http)) {
    // The library ignores a stop until its loop runs, and asks for its workers just as the loop starts.
    const auto running = std::make_shared<std::promise<void>>();
    const auto started = running->get_future();
    http_->new_task_queue = [running] {
        running->set_value();
        return new Workers;
    };
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    started.wait();
}

Listener::~Listener() {
    http_->close();
    thread_.join();
}

}  // namespace server
