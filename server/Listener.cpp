#include "server/Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/FairQueue.h"
#include "server/Tls.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The game opens a connection for each request and sends it at once.
constexpr auto kFirstByteWait = 2s;
// From the connection's acceptance to the request's last byte, the TLS handshake included, however steadily the
// bytes come.
constexpr auto kRequestDeadline = 10s;
// From the reply's first byte to its last.
constexpr auto kReplyDeadline = 10s;
// So that one address cannot take all the connections: its further ones are closed unread.
constexpr std::size_t kMostConnectionsPerAddress = 64;
// However many descriptors the process may have: each connection costs memory, most of all under TLS.
constexpr std::size_t kMostConnections = 10000;
// Each connection may hold this much of its request, or of its reply, whatever the others hold. A request's head must
// fit in it; the game's requests and replies but its cloud saves fit whole.
constexpr std::size_t kAllowance = 16 << 10;
// What all connections together may hold beyond their allowances: a few dozen of the largest uploads at once. A
// request that would go beyond it is read only when others have made room.
constexpr std::size_t kSharedBudget = 64 << 20;
// So that the uploads of one address, stalled or slow, cannot take the whole budget and hold every other save up.
constexpr std::size_t kMostBudgetPerAddress = kSharedBudget / 8;
// What the loop reads from a connection, or writes to it, in one turn before the others have theirs (the read or write
// that reaches it is not cut short): a connection that sends or takes as fast as it can holds up neither the others
// nor the deadlines, which the loop keeps between turns.
constexpr std::size_t kShareOfATurn = 64 << 10;
// Reading and writing wait for no thread, so the answering needs no more threads than the processor has.
const std::size_t kMostWorkers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
// Of those, how many may be answering costly requests at once, so that the others are free for the rest however many
// costly ones wait.
const std::size_t kCostlyTurns = kMostWorkers / 2;
// At most this share of the connections may wait with a costly request for a turn at them; past that one gets status
// 503. A connection that is being answered cannot give way to a newcomer, so a flood of costly requests, each waiting
// for the hashes of all before it, would otherwise fill every place for as long as it lasts.
constexpr std::size_t kCostlyWaitingShare = 4;
// Until its handshake is done a TLS session holds some 50 KiB of the library's, so only this many exist at once.
constexpr std::size_t kMostHandshakes = 4096;
// When sessions run short, a handshake that has waited this long for its client's next flight gives its session up to
// a newcomer's; a real client answers within a round trip.
constexpr auto kHandshakeGrace = 500ms;

const std::string kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// For a reply too large for the memory that is left, or a costly request that finds too many waiting for their turn:
// the request may be asked again.
const std::string kUnavailable =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 10\r\n\r\n";
const std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The library bounds only a plain body that states its length, so no other kind is read at all.
bool isBounded(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
    return request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length"));
}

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

struct Endpoint {
    std::string address;
    int port = 0;
};

// Asked for room to hold a reply of this many bytes in all; false when there is none.
using Hold = std::function<bool(std::size_t)>;

// A request that has come whole, for the library to read, and the reply that it writes, kept in memory. The reply
// counts against the connection's allowance as it grows, so that no reply grows larger than the memory left for it.
class Exchange : public httplib::Stream {
public:
    Exchange(const std::string& request, const Endpoint& peer, const Endpoint& local, const Hold& hold)
        : request_(request), peer_(peer), local_(local), hold_(hold) {}

    bool is_readable() const override { return next_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override {
        const std::size_t count = std::min(size, request_.size() - next_);
        std::memcpy(bytes, request_.data() + next_, count);
        next_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        if (reply.size() + size > held_) {
            if (!hold_(reply.size() + size)) {
                isRefused = true;
                return -1;
            }
            held_ = reply.size() + size;
        }
        reply.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peer_.address;
        port = peer_.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = local_.address;
        port = local_.port;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string reply;
    bool isRefused = false;  // for want of room, with the reply cut short

private:
    const std::string& request_;
    const Endpoint& peer_;
    const Endpoint& local_;
    const Hold& hold_;
    std::size_t next_ = 0;
    // What the connection holds already: its allowance, or its request, until the reply grows larger.
    std::size_t held_ = std::max(kAllowance, request_.size());
};

// What the library reads of a request: the head, up to its first empty line, and then only the body of a bounded
// POST. One larger than the library takes is read to its end and thrown away, so that the client hears the refusal.
struct Head {
    std::size_t bodySize = 0;
    std::size_t discarded = 0;
    bool expectsContinue = false;
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isNamed(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && strncasecmp(name.data(), wanted.data(), name.size()) == 0;
}

// The game asks for no part of a reply, and the library would write the whole reply again for each range of a list:
// the header is taken out before the library reads the head, and every reply is sent whole, once.
void dropRanges(std::string& request) {
    const std::size_t requestLineEnd = request.find('\n');
    if (requestLineEnd == std::string::npos) return;
    for (std::size_t start = requestLineEnd + 1; start < request.size();) {
        const std::size_t end = request.find('\n', start);
        if (end == std::string::npos) return;
        const std::string_view line = std::string_view(request).substr(start, end - start + 1);
        if (line == "\r\n") return;
        if (isNamed(line.substr(0, line.find(':')), "Range")) {
            request.erase(start, line.size());
        } else {
            start = end + 1;
        }
    }
}

Head readHead(std::string_view head) {
    const std::string_view method = head.substr(0, head.find(' '));
    std::string_view length;
    bool hasLength = false;
    bool isCoded = false;
    bool expectsContinue = false;
    for (std::size_t start = head.find('\n') + 1; start < head.size();) {
        const std::size_t end = head.find('\n', start);
        const std::string_view line = head.substr(start, end - start + 1);
        start = end + 1;
        // The library skips a line that does not end in CRLF.
        const std::size_t colon = line.find(':');
        if (!line.ends_with("\r\n") || colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1, line.size() - colon - 3));
        const auto is = [name](std::string_view wanted) { return isNamed(name, wanted); };
        if (is("Content-Length") && !hasLength) {
            hasLength = true;
            length = value;
        }
        isCoded = isCoded || is("Transfer-Encoding") || is("Content-Encoding");
        expectsContinue = expectsContinue || (is("Expect") && value == "100-continue");
    }
    if (method != "POST" || !hasLength || isCoded) return {};
    const auto size = static_cast<std::size_t>(std::strtoull(std::string(length).c_str(), nullptr, 10));
    if (size > Service::kMaxBodySize) return {.discarded = size, .expectsContinue = expectsContinue};
    return {.bodySize = size, .expectsContinue = expectsContinue && size > 0};
}

// How the worker on this thread answers its request: a costly one only while it holds one of the turns at them.
struct Answering {
    std::function<bool()> takeTurn;  // false when every turn is taken
    bool holdsTurn = false;
    bool isPutOff = false;  // costly, and to wait for a turn; what the library writes then is no reply
};
thread_local Answering* answering = nullptr;

// Reads and writes the library's way of a request, in memory.
class Parser : public httplib::Server {
public:
    Parser(Listener::Handler handler, Listener::CostTeller isCostly) {
        set_payload_max_length(Service::kMaxBodySize);
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (isBounded(request)) return HandlerResponse::Unhandled;
            response.status = HttpError::malformed().status;
            return HandlerResponse::Handled;
        });
        const auto serve = [handler = std::move(handler), isCostly = std::move(isCostly)](const httplib::Request& in,
                                                                                          httplib::Response& out) {
            Request request{in.method, in.path, {in.params.begin(), in.params.end()}, in.body, in.remote_addr};
            if (answering && !answering->holdsTurn && isCostly && isCostly(request)) {
                answering->holdsTurn = answering->takeTurn();
                if (!answering->holdsTurn) {
                    answering->isPutOff = true;
                    return;
                }
            }
            Reply reply = handler(std::move(request));
            out.status = reply.status;
            // Moved, not copied: a cloud save is the largest thing that the server holds.
            out.body = std::move(reply.body);
            out.set_header("Content-Type", reply.contentType);
        };
        Get(".*", serve);
        Post(".*", serve);
    }

    // The whole reply; nothing where the request was cut short before its head, and status 503 where the reply
    // found no room. The request is read in place, not copied, since it may be as large as a cloud save; it is kept,
    // but for its ranges, so that a request that is put off can be answered again.
    std::string answer(std::string& request, const Endpoint& peer, const Endpoint& local, const Hold& hold) {
        dropRanges(request);
        Exchange exchange(request, peer, local, hold);
        bool isClosed = false;
        process_request(exchange, true, isClosed, nullptr);
        if (exchange.isRefused) return kUnavailable;
        return std::move(exchange.reply);
    }
};

int listeningSocket(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int listening = -1;
    for (const addrinfo* each = found; each && listening < 0; each = each->ai_next) {
        const int candidate = ::socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (candidate < 0) continue;
        // So that a restart finds the port free at once, but a second server finds it busy.
        const int yes = 1;
        setsockopt(candidate, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(candidate, each->ai_addr, each->ai_addrlen) == 0 && ::listen(candidate, SOMAXCONN) == 0) {
            listening = candidate;
        } else {
            ::close(candidate);
        }
    }
    freeaddrinfo(found);
    return listening;
}

// Whatever the limit, the rest of the process keeps a quarter of its descriptors, and at least a few hundred.
std::size_t mostConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const auto descriptors = static_cast<long long>(std::min<rlim_t>(
        limit.rlim_cur == RLIM_INFINITY ? 2 * kMostConnections : limit.rlim_cur, 2 * kMostConnections));
    return static_cast<std::size_t>(
        std::clamp<long long>(descriptors - std::max<long long>(descriptors / 4, 256), 16, kMostConnections));
}

struct Watched {
    enum class Kind { wake, door, connection };
    explicit Watched(Kind kind) : kind(kind) {}
    const Kind kind;
};

}  // namespace

// An address that the process listens on, and what it answers there.
struct Listener::Door : Watched {
    Door(int socket, Handler handler, CostTeller isCostly, SSL_CTX* tls)
        : Watched(Kind::door), socket(socket), tls(tls), parser(std::move(handler), std::move(isCostly)) {}

    int socket;
    SSL_CTX* const tls;
    Parser parser;
    std::size_t connections = 0;
    bool isClosing = false;
    std::promise<void> closed;  // once it listens no more and its last connection is gone
};

namespace {

using Door = Listener::Door;
struct Peer;

struct Connection : Watched {
    enum class Phase { reading, shaking, parked, answering, writing };

    Connection(Door& door, int socket, Peer& from)
        : Watched(Kind::connection), door(door), socket(socket), from(from) {}

    Door& door;
    const int socket;
    Peer& from;
    Endpoint peer;
    Endpoint local;
    SSL* tls = nullptr;
    bool isHandshaken = false;
    Phase phase = Phase::reading;
    bool isDead = false;
    bool isDropDue = false;  // once its handshake's step comes back
    Clock::time_point accepted;
    std::uint64_t serial = 0;  // in the order of acceptance
    Clock::time_point deadline = Clock::time_point::max();
    bool hasBegun = false;
    std::uint32_t events = 0;  // asked of epoll; none while it is not watched
    std::string bytes;         // the request, and then its reply
    std::size_t lineStart = 0;
    std::size_t size = 0;  // of the whole request, once its head has come
    std::size_t discarded = 0;
    bool expectsContinue = false;  // once its body may be read
    std::size_t sent = 0;
    std::size_t reserved = 0;  // of the shared budget
    bool isListedReading = false;
    std::list<Connection*>::iterator inReading;
    std::list<Connection*>::iterator inParked;
    std::uint64_t laterTurn = 0;  // the turn in which it had its share, while it waits for the next
    std::list<Connection*>::iterator inLater;
    bool isAwaitingSession = false;  // its first record has come
    bool isAwaitingClient = false;   // its session waits for the client's next flight
    Clock::time_point awaitingClientSince;
    std::list<Connection*>::iterator inAwaitingClient;
};

// The connections from one address; those still being read oldest first.
struct Peer {
    std::size_t connections = 0;
    std::size_t reserved = 0;  // of the shared budget
    std::list<Connection*> reading;
};

// An address with connections still being read. The first of them gives way first: the one with the most, and of
// those with as many, the one whose oldest came first.
struct ReadingRank {
    std::size_t count = 0;
    std::uint64_t oldest = 0;
    Peer* peer = nullptr;

    explicit ReadingRank(Peer& peer) : count(peer.reading.size()), oldest(peer.reading.front()->serial), peer(&peer) {}
    bool operator<(const ReadingRank& other) const {
        return count != other.count ? count > other.count : oldest < other.oldest;
    }
};

}  // namespace

class Listener::Hub {
public:
    static std::shared_ptr<Hub> shared() {
        static std::mutex mutex;
        static std::weak_ptr<Hub> current;
        const std::lock_guard lock(mutex);
        std::shared_ptr<Hub> hub = current.lock();
        if (!hub) {
            hub = std::make_shared<Hub>();
            current = hub;
        }
        return hub;
    }

    Hub() {
        if (epoll_ < 0 || wake_ < 0) throw std::system_error(errno, std::generic_category(), "epoll");
        epoll_event event{.events = EPOLLIN, .data = {.ptr = &wakeWatch_}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
        loop_ = std::thread([this] { loop(); });
    }
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    // Every door has closed by now, and with them every connection.
    ~Hub() {
        post([this] { isStopping_ = true; });
        loop_.join();
        {
            const std::lock_guard lock(jobsMutex_);
            areWorkersStopping_ = true;
        }
        jobsWake_.notify_all();
        for (std::thread& worker : workers_) worker.join();
        ::close(spare_);
        ::close(wake_);
        ::close(epoll_);
    }

    void open(const std::shared_ptr<Door>& door) {
        post([this, door] {
            doors_.push_back(door);
            epoll_event event{.events = EPOLLIN, .data = {.ptr = door.get()}};
            epoll_ctl(epoll_, EPOLL_CTL_ADD, door->socket, &event);
        });
    }

    void close(const std::shared_ptr<Door>& door) {
        auto closed = door->closed.get_future();
        post([this, door] { closeDoor(*door); });
        closed.wait();
    }

private:
    struct Job {
        Connection* connection;
        std::string request;
    };

    // Runs the task on the loop's thread.
    void post(std::function<void()> task) {
        {
            const std::lock_guard lock(tasksMutex_);
            tasks_.push_back(std::move(task));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    void loop() {
        std::vector<epoll_event> events(256);
        while (!isStopping_) {
            ++turn_;
            const int count =
                epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), later_.empty() ? timeout() : 0);
            for (int i = 0; i < count; ++i) {
                auto* const watched = static_cast<Watched*>(events[i].data.ptr);
                switch (watched->kind) {
                    case Watched::Kind::wake: runTasks(); break;
                    case Watched::Kind::door: acceptAt(*static_cast<Door*>(watched)); break;
                    case Watched::Kind::connection: advance(*static_cast<Connection*>(watched)); break;
                }
            }
            expire(Clock::now());
            resumed();
            giveNextShares();
            grantSessions(Clock::now());
            // Only now, since the events of this round may still name them.
            graveyard_.clear();
            closedDoors_.clear();
        }
    }

    int timeout() const {
        auto next = deadlines_.empty() ? Clock::time_point::max() : deadlines_.begin()->first;
        if (!awaitingSession_.empty() && !awaitingClient_.empty()) {
            next = std::min(next, awaitingClient_.front()->awaitingClientSince + kHandshakeGrace);
        }
        if (next == Clock::time_point::max()) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
    }

    void runTasks() {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard lock(tasksMutex_);
            tasks.swap(tasks_);
        }
        for (const auto& task : tasks) task();
    }

    void acceptAt(Door& door) {
        // A few at a time, so that the connections already open are read in between.
        for (int i = 0; i < 64 && !door.isClosing; ++i) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int socket =
                accept4(door.socket, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                admit(door, socket, address);
            } else if (errno == EMFILE || errno == ENFILE) {
                // Out of descriptors: a connection still being read makes room, or else the newcomer is turned away,
                // with the descriptor kept spare for it, so that it does not wake the loop again and again.
                if (evictFor(nullptr)) continue;
                ::close(spare_);
                ::close(accept(door.socket, nullptr, nullptr));
                spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            } else if (errno != EINTR && errno != ECONNABORTED) {
                return;
            }
        }
    }

    void admit(Door& door, int socket, const sockaddr_storage& address) {
        Endpoint peer;
        peer.address = addressText(address, peer.port);
        Peer& from = peers_[peer.address];
        if (from.connections >= kMostConnectionsPerAddress ||
            (connections_.size() >= mostConnections_ && !evictFor(&from))) {
            ::close(socket);
            if (from.connections == 0) peers_.erase(peer.address);
            return;
        }
        auto owned = std::make_unique<Connection>(door, socket, from);
        Connection& connection = *owned;
        connections_.emplace(&connection, std::move(owned));
        ++from.connections;
        ++door.connections;
        connection.peer = std::move(peer);
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length);
        connection.local.address = addressText(local, connection.local.port);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        connection.accepted = Clock::now();
        connection.serial = ++admitted_;
        setDeadline(connection, connection.accepted + kFirstByteWait);
        setReading(connection, true);
        watch(connection, EPOLLIN);
    }

    // When connections run short, one that is still being read gives way: the oldest from the address with the most
    // of them, if that is more than the newcomer's address has.
    bool evictFor(const Peer* newcomer) {
        if (byReading_.empty()) return false;
        const ReadingRank& first = *byReading_.begin();
        if (first.count <= (newcomer ? newcomer->reading.size() : 0)) return false;
        drop(*first.peer->reading.front());
        return true;
    }

    void advance(Connection& connection) {
        if (connection.isDead) return;
        if (connection.phase == Connection::Phase::reading) {
            read(connection);
        } else if (connection.phase == Connection::Phase::writing) {
            write(connection);
        }
    }

    void read(Connection& connection) {
        if (!connection.hasBegun) {
            connection.hasBegun = true;
            setDeadline(connection, connection.accepted + kRequestDeadline);
        }
        if (connection.door.tls && !connection.isHandshaken) return beginHandshake(connection);
        char chunk[16 << 10];
        std::size_t moved = 0;
        while (connection.phase == Connection::Phase::reading) {
            if (moved >= kShareOfATurn) return later(connection);
            const std::size_t room = connection.discarded > 0 ? sizeof chunk
                                     : connection.size > 0    ? connection.size - connection.bytes.size()
                                                              : kAllowance - connection.bytes.size();
            const ssize_t count = receive(connection, chunk, std::min(room, sizeof chunk));
            if (count == kWait) return;
            if (count == kFault) return drop(connection);
            if (count == 0) {
                // The client has stopped sending before the request was whole.
                if (connection.bytes.empty()) return drop(connection);
                return refuse(connection);
            }
            moved += count;
            if (connection.discarded > 0) {
                connection.discarded -= std::min<std::size_t>(count, connection.discarded);
                if (connection.discarded == 0) dispatch(connection);
                continue;
            }
            connection.bytes.append(chunk, count);
            scan(connection);
        }
    }

    // Finds where the request ends, and then waits for it, or for room to keep it in.
    void scan(Connection& connection) {
        std::string& bytes = connection.bytes;
        while (connection.size == 0) {
            const std::size_t end = bytes.find('\n', connection.lineStart);
            if (end == std::string::npos) {
                if (bytes.size() >= kAllowance) refuse(connection);
                return;
            }
            const bool isEmptyLine =
                connection.lineStart > 0 && end == connection.lineStart + 1 && bytes[connection.lineStart] == '\r';
            connection.lineStart = end + 1;
            if (!isEmptyLine) continue;
            const Head head = readHead(std::string_view(bytes).substr(0, end + 1));
            connection.size = end + 1 + head.bodySize;
            const std::size_t bodyCome = bytes.size() - (end + 1);
            // A client that waits for leave to send a body too large hears the refusal at once; one that sends it
            // all the same is read to its end, so that the refusal is not lost to a reset.
            if (head.discarded > 0 && !(head.expectsContinue && bodyCome == 0)) {
                connection.discarded = head.discarded - std::min(head.discarded, bodyCome);
            }
            if (bytes.size() > connection.size) bytes.resize(connection.size);
            connection.expectsContinue = head.expectsContinue && head.discarded == 0;
            if (!reserve(connection, connection.size)) return park(connection);
            bytes.reserve(connection.size);
            sendContinue(connection);
        }
        if (bytes.size() == connection.size && connection.discarded == 0) dispatch(connection);
    }

    // Once there is room for the body. Best effort: a client that gets no word sends its body after a while all the
    // same.
    void sendContinue(Connection& connection) {
        if (!connection.expectsContinue || connection.bytes.size() >= connection.size) return;
        connection.expectsContinue = false;
        const int size = static_cast<int>(kContinue.size());
        if (connection.tls) {
            ERR_clear_error();
            SSL_write(connection.tls, kContinue.data(), size);
        } else {
            ::send(connection.socket, kContinue.data(), size, MSG_DONTWAIT | MSG_NOSIGNAL);
        }
    }

    // Until the shared budget has room for its request.
    void park(Connection& connection) {
        connection.phase = Connection::Phase::parked;
        watch(connection, 0);
        connection.inParked = parked_.insert(parked_.end(), &connection);
    }

    void dispatch(Connection& connection) {
        setReading(connection, false);
        clearDeadline(connection);
        watch(connection, 0);
        connection.phase = Connection::Phase::answering;
        std::unique_lock lock(jobsMutex_);
        requests_.push(connection.peer.address, {&connection, std::move(connection.bytes)});
        connection.bytes = {};
        wakeWorker(lock);
    }

    // A session costs the library tens of kilobytes until its handshake is done, so a connection gets one only once
    // its client's first record has come whole, and then only while there are sessions to spare. Until then the
    // bytes wait in the socket.
    void beginHandshake(Connection& connection) {
        if (connection.tls) return shake(connection);
        switch (HandshakeGate::firstRecord(connection.socket)) {
            case HandshakeGate::Verdict::wait: return;
            case HandshakeGate::Verdict::refuse: return drop(connection);
            case HandshakeGate::Verdict::pass: break;
        }
        // Epoll would report the record that waits again and again.
        watch(connection, 0);
        connection.isAwaitingSession = true;
        awaitingSession_.push(connection.peer.address, &connection);
        grantSessions(Clock::now());
    }

    // In turns among the addresses, as long as there are sessions to spare or handshakes that have waited past
    // their grace for their clients, the longest waiting first.
    void grantSessions(Clock::time_point now) {
        while (!awaitingSession_.empty()) {
            if (sessions_ >= kMostHandshakes) {
                if (awaitingClient_.empty() || now - awaitingClient_.front()->awaitingClientSince < kHandshakeGrace) {
                    return;
                }
                drop(*awaitingClient_.front());
                continue;
            }
            Connection& connection = *awaitingSession_.pop();
            connection.isAwaitingSession = false;
            connection.tls = HandshakeGate::newSession(connection.door.tls, connection.socket);
            if (!connection.tls) {
                drop(connection);
                continue;
            }
            ++sessions_;
            shake(connection);
        }
    }

    void setAwaitingClient(Connection& connection, bool isAwaiting) {
        if (isAwaiting == connection.isAwaitingClient) return;
        connection.isAwaitingClient = isAwaiting;
        if (isAwaiting) {
            connection.awaitingClientSince = Clock::now();
            connection.inAwaitingClient = awaitingClient_.insert(awaitingClient_.end(), &connection);
        } else {
            awaitingClient_.erase(connection.inAwaitingClient);
        }
    }

    // A step of the handshake costs a key exchange, a millisecond or more that a stranger can ask for by the
    // thousand at no cost to himself; on the loop it would hold up every other connection. The loop leaves the
    // session alone until the step comes back, and keeps its deadline.
    void shake(Connection& connection) {
        setAwaitingClient(connection, false);
        setReading(connection, false);
        watch(connection, 0);
        connection.phase = Connection::Phase::shaking;
        std::unique_lock lock(jobsMutex_);
        handshakes_.push_back(&connection);
        wakeWorker(lock);
    }

    void wakeWorker(std::unique_lock<std::mutex>& lock) {
        if (requests_.size() + handshakes_.size() > idleWorkers_ && workers_.size() < kMostWorkers) {
            try {
                workers_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // The system has no thread to spare: the job waits for one of those there are.
            }
        }
        lock.unlock();
        jobsWake_.notify_one();
    }

    bool isCostlyTurnFree() const { return costlyTurns_ < kCostlyTurns; }
    bool hasWork() const {
        return !requests_.empty() || !handshakes_.empty() || (!costly_.empty() && isCostlyTurnFree());
    }

    void work() {
        std::unique_lock lock(jobsMutex_);
        for (;;) {
            ++idleWorkers_;
            jobsWake_.wait(lock, [this] { return hasWork() || areWorkersStopping_; });
            --idleWorkers_;
            // Requests first: a handshake waits for its client in any case, and a flood of them makes no request
            // wait behind it. Of the requests, those that wait for a turn at the costly ones take it at once, and
            // the others come in turns among their addresses.
            if (!costly_.empty() && isCostlyTurnFree()) {
                ++costlyTurns_;
                answer(costly_.pop(), true, lock);
            } else if (!requests_.empty()) {
                answer(requests_.pop(), false, lock);
            } else if (!handshakes_.empty()) {
                Connection* const connection = handshakes_.front();
                handshakes_.pop_front();
                lock.unlock();
                ERR_clear_error();
                const int result = SSL_accept(connection->tls);
                // The reason is on this thread's queue of errors.
                const int error = result == 1 ? SSL_ERROR_NONE : SSL_get_error(connection->tls, result);
                post([this, connection, error] { shaken(*connection, error); });
                lock.lock();
            } else {
                return;
            }
        }
    }

    // Unlocks the jobs while it answers, and locks them again.
    void answer(Job job, bool holdsTurn, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        Answering turn{.takeTurn =
                           [this] {
                               // Not past those that wait for one already.
                               const std::lock_guard relock(jobsMutex_);
                               if (!costly_.empty() || !isCostlyTurnFree()) return false;
                               ++costlyTurns_;
                               return true;
                           },
                       .holdsTurn = holdsTurn};
        Connection* const connection = job.connection;
        answering = &turn;
        std::string reply =
            connection->door.parser.answer(job.request, connection->peer, connection->local,
                                           [this, connection](std::size_t bytes) { return hold(*connection, bytes); });
        answering = nullptr;
        lock.lock();
        if (turn.holdsTurn) --costlyTurns_;
        if (turn.isPutOff) {
            if (costly_.size() < mostConnections_ / kCostlyWaitingShare) {
                costly_.push(connection->peer.address, std::move(job));
                return;
            }
            reply = kUnavailable;
        }
        lock.unlock();
        job.request = {};
        post([this, connection, reply = std::move(reply)]() mutable { replied(*connection, std::move(reply)); });
        lock.lock();
    }

    void shaken(Connection& connection, int error) {
        connection.phase = Connection::Phase::reading;
        if (connection.isDropDue || connection.door.isClosing) return drop(connection);
        setReading(connection, true);
        switch (error) {
            case SSL_ERROR_NONE:
                HandshakeGate::open(connection.tls);
                connection.isHandshaken = true;
                --sessions_;
                return read(connection);
            case SSL_ERROR_WANT_READ:
                // A session that waits for its client's next record has nothing in its buffers, which it would keep
                // allocated otherwise as long as the client stalls.
                SSL_free_buffers(connection.tls);
                setAwaitingClient(connection, true);
                return watch(connection, EPOLLIN);
            case SSL_ERROR_WANT_WRITE: setAwaitingClient(connection, true); return watch(connection, EPOLLOUT);
            default: return drop(connection);
        }
    }

    void replied(Connection& connection, std::string reply) {
        // The library says to go on as well, though the body has come whole by now, or is not to be read.
        if (reply.starts_with(kContinue)) reply.erase(0, kContinue.size());
        if (reply.empty()) return drop(connection);
        if (!reserve(connection, reply.size())) {
            reserve(connection, 0);
            reply = kUnavailable;
        }
        connection.bytes = std::move(reply);
        startWriting(connection);
    }

    // With status 400, a connection whose request has begun but will not be read whole.
    void refuse(Connection& connection) {
        if (connection.phase == Connection::Phase::parked) parked_.erase(connection.inParked);
        setReading(connection, false);
        reserve(connection, 0);
        connection.bytes = kBadRequest;
        startWriting(connection);
    }

    void startWriting(Connection& connection) {
        connection.phase = Connection::Phase::writing;
        connection.sent = 0;
        setDeadline(connection, Clock::now() + kReplyDeadline);
        write(connection);
    }

    void write(Connection& connection) {
        for (std::size_t moved = 0; connection.sent < connection.bytes.size();) {
            if (moved >= kShareOfATurn) return later(connection);
            const char* const bytes = connection.bytes.data() + connection.sent;
            // Of the same size when a session's write is tried again, as it must be.
            const std::size_t size = std::min(connection.bytes.size() - connection.sent, kShareOfATurn);
            if (connection.tls) {
                // To a client that has gone, this raises SIGPIPE, which the library's server ignores for the process.
                ERR_clear_error();
                const int count =
                    SSL_write(connection.tls, bytes, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
                if (count > 0) {
                    connection.sent += count;
                    moved += count;
                    continue;
                }
                if (!awaitTls(connection, count)) return drop(connection);
                return;
            }
            const ssize_t count = ::send(connection.socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count >= 0) {
                connection.sent += count;
                moved += count;
            } else if (errno == EAGAIN) {
                return watch(connection, EPOLLOUT);
            } else if (errno != EINTR) {
                return drop(connection);
            }
        }
        drop(connection);
    }

    static constexpr ssize_t kWait = -1;
    static constexpr ssize_t kFault = -2;

    // Bytes read, 0 at the end of the input, or kWait when the connection must wait, having asked epoll for what.
    ssize_t receive(Connection& connection, char* bytes, std::size_t size) {
        for (;;) {
            if (connection.tls) {
                ERR_clear_error();
                const int count = SSL_read(connection.tls, bytes, static_cast<int>(size));
                if (count > 0) return count;
                if (SSL_get_error(connection.tls, count) == SSL_ERROR_ZERO_RETURN) return 0;
                return awaitTls(connection, count) ? kWait : kFault;
            }
            const ssize_t count = ::recv(connection.socket, bytes, size, 0);
            if (count >= 0) return count;
            if (errno == EAGAIN) {
                watch(connection, EPOLLIN);
                return kWait;
            }
            if (errno != EINTR) return kFault;
        }
    }

    // After a failed call: asks epoll for what the session needs, and says whether it can go on at all. The reason
    // comes from the thread's queue of errors, where those of every connection that failed before it would stay: each
    // call on a session empties it first.
    bool awaitTls(Connection& connection, int result) {
        switch (SSL_get_error(connection.tls, result)) {
            case SSL_ERROR_WANT_READ: watch(connection, EPOLLIN); return true;
            case SSL_ERROR_WANT_WRITE: watch(connection, EPOLLOUT); return true;
            default: return false;
        }
    }

    // A connection waits for epoll, or for its next turn, not both.
    void watch(Connection& connection, std::uint32_t events) {
        if (events != 0 && connection.laterTurn != 0) stopWaitingForTurn(connection);
        if (events == connection.events) return;
        epoll_event event{.events = events, .data = {.ptr = &connection}};
        const int operation = connection.events == 0 ? EPOLL_CTL_ADD : events == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
        epoll_ctl(epoll_, operation, connection.socket, &event);
        connection.events = events;
    }

    // Having had its share of this turn, it is left alone until the next, in which it is taken up again whether or not
    // epoll has news of it: a session may hold what it has read already.
    void later(Connection& connection) {
        watch(connection, 0);
        if (connection.laterTurn != 0) return;
        connection.laterTurn = turn_;
        connection.inLater = later_.insert(later_.end(), &connection);
    }

    void stopWaitingForTurn(Connection& connection) {
        later_.erase(connection.inLater);
        connection.laterTurn = 0;
    }

    // Those that had their share in a turn before this one, in the order that they had it.
    void giveNextShares() {
        while (!later_.empty() && later_.front()->laterTurn < turn_) {
            Connection& connection = *later_.front();
            stopWaitingForTurn(connection);
            advance(connection);
        }
    }

    void setDeadline(Connection& connection, Clock::time_point deadline) {
        clearDeadline(connection);
        connection.deadline = deadline;
        deadlines_.emplace(deadline, &connection);
    }
    void clearDeadline(Connection& connection) {
        if (connection.deadline == Clock::time_point::max()) return;
        deadlines_.erase({connection.deadline, &connection});
        connection.deadline = Clock::time_point::max();
    }

    void expire(Clock::time_point now) {
        while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
            Connection& connection = *deadlines_.begin()->second;
            clearDeadline(connection);
            const bool hasRequestBegun =
                !connection.bytes.empty() && (!connection.tls || connection.isHandshaken) && connection.sent == 0;
            if (connection.phase != Connection::Phase::writing && hasRequestBegun) {
                refuse(connection);
            } else {
                drop(connection);
            }
        }
    }

    void setReading(Connection& connection, bool isReading) {
        Peer& from = connection.from;
        if (isReading == connection.isListedReading) return;
        connection.isListedReading = isReading;
        if (!from.reading.empty()) byReading_.erase(ReadingRank(from));
        if (isReading) {
            // In the order of acceptance, though a handshake's step takes a connection off the list for a while.
            auto next = from.reading.end();
            while (next != from.reading.begin() && (*std::prev(next))->serial > connection.serial) --next;
            connection.inReading = from.reading.insert(next, &connection);
        } else {
            from.reading.erase(connection.inReading);
        }
        if (!from.reading.empty()) byReading_.insert(ReadingRank(from));
    }

    static std::size_t shareFor(std::size_t bytes) { return bytes > kAllowance ? bytes - kAllowance : 0; }

    // Sets the connection's share of the budget for holding this many bytes; false, with the share unchanged, when
    // the budget, or its address's part of it, has no room. A worker calls it as the reply that it writes grows.
    bool hold(Connection& connection, std::size_t bytes, bool* hasFreed = nullptr) {
        const std::size_t wanted = shareFor(bytes);
        Peer& from = connection.from;
        const std::lock_guard lock(budgetMutex_);
        if (wanted > connection.reserved) {
            const std::size_t more = wanted - connection.reserved;
            if (used_ + more > kSharedBudget || from.reserved + more > kMostBudgetPerAddress) return false;
        }
        used_ = used_ - connection.reserved + wanted;
        from.reserved = from.reserved - connection.reserved + wanted;
        if (hasFreed) *hasFreed = wanted < connection.reserved;
        connection.reserved = wanted;
        return true;
    }

    // The same on the loop's thread, which lets parked connections read on where room has been made.
    bool reserve(Connection& connection, std::size_t bytes) {
        bool hasFreed = false;
        if (!hold(connection, bytes, &hasFreed)) return false;
        if (hasFreed) wakeParked();
        return true;
    }

    // In the order that they parked, as long as the budget has room, past those whose address has used its part;
    // they read on after this round's events.
    void wakeParked() {
        for (auto each = parked_.begin(); each != parked_.end();) {
            Connection& connection = **each;
            // So that a large request is not passed over by smaller ones for ever.
            if (!hasSharedRoom(shareFor(connection.size) - connection.reserved)) return;
            if (!reserve(connection, connection.size)) {
                ++each;
                continue;
            }
            each = parked_.erase(each);
            connection.phase = Connection::Phase::reading;
            connection.bytes.reserve(connection.size);
            sendContinue(connection);
            resumed_.push_back(&connection);
        }
    }

    bool hasSharedRoom(std::size_t more) {
        const std::lock_guard lock(budgetMutex_);
        return used_ + more <= kSharedBudget;
    }

    void resumed() {
        // Reading may free more of the budget, and so resume more.
        while (!resumed_.empty()) {
            Connection& connection = *resumed_.front();
            resumed_.pop_front();
            if (connection.isDead || connection.phase != Connection::Phase::reading) continue;
            if (connection.bytes.size() == connection.size && connection.discarded == 0) {
                dispatch(connection);
            } else {
                read(connection);
            }
        }
    }

    void drop(Connection& connection) {
        if (connection.isDead) return;
        if (connection.phase == Connection::Phase::shaking) {
            connection.isDropDue = true;
            return;
        }
        connection.isDead = true;
        if (connection.phase == Connection::Phase::parked) parked_.erase(connection.inParked);
        if (connection.laterTurn != 0) stopWaitingForTurn(connection);
        if (connection.isAwaitingSession) awaitingSession_.remove(connection.peer.address, &connection);
        setAwaitingClient(connection, false);
        if (connection.tls && !connection.isHandshaken) --sessions_;
        setReading(connection, false);
        clearDeadline(connection);
        watch(connection, 0);
        if (connection.tls) {
            // Without waiting for the client's answer.
            if (connection.isHandshaken) SSL_shutdown(connection.tls);
            SSL_free(connection.tls);
        }
        ::shutdown(connection.socket, SHUT_RDWR);
        ::close(connection.socket);
        reserve(connection, 0);
        Peer& from = connection.from;
        if (--from.connections == 0) peers_.erase(connection.peer.address);
        Door& door = connection.door;
        auto owned = connections_.extract(&connection);
        graveyard_.push_back(std::move(owned.mapped()));
        if (--door.connections == 0 && door.isClosing) closeDoor(door);
    }

    void closeDoor(Door& door) {
        if (!door.isClosing) {
            door.isClosing = true;
            epoll_ctl(epoll_, EPOLL_CTL_DEL, door.socket, nullptr);
            ::close(door.socket);
            std::vector<Connection*> unread;
            for (const auto& [connection, owned] : connections_) {
                const auto phase = connection->phase;
                if (&connection->door == &door &&
                    (phase == Connection::Phase::reading || phase == Connection::Phase::parked)) {
                    unread.push_back(connection);
                }
            }
            for (Connection* connection : unread) drop(*connection);
        }
        if (door.connections > 0) return;
        const auto open =
            std::find_if(doors_.begin(), doors_.end(), [&](const auto& each) { return each.get() == &door; });
        if (open == doors_.end()) return;
        closedDoors_.push_back(std::move(*open));
        doors_.erase(open);
        closedDoors_.back()->closed.set_value();
    }

    const int epoll_ = epoll_create1(EPOLL_CLOEXEC);
    const int wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Watched wakeWatch_{Watched::Kind::wake};
    const std::size_t mostConnections_ = mostConnections();
    std::thread loop_;

    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;

    // Of the loop's thread alone.
    bool isStopping_ = false;
    std::vector<std::shared_ptr<Door>> doors_;
    std::unordered_map<Connection*, std::unique_ptr<Connection>> connections_;
    std::unordered_map<std::string, Peer> peers_;
    std::set<ReadingRank> byReading_;
    std::set<std::pair<Clock::time_point, Connection*>> deadlines_;
    std::list<Connection*> parked_;
    std::deque<Connection*> resumed_;
    std::list<Connection*> later_;  // those that have had their share of a turn, in the order that they had it
    std::uint64_t turn_ = 0;
    std::uint64_t admitted_ = 0;
    std::vector<std::unique_ptr<Connection>> graveyard_;
    std::vector<std::shared_ptr<Door>> closedDoors_;

    // The counts of the shared budget, which workers raise as they write replies, and the shares of connections and
    // addresses in it.
    std::mutex budgetMutex_;
    std::size_t used_ = 0;

    std::size_t sessions_ = 0;  // of TLS, until their handshakes are done
    FairQueue<std::string, Connection*> awaitingSession_;
    std::list<Connection*> awaitingClient_;  // the longest waiting first

    std::mutex jobsMutex_;
    std::condition_variable jobsWake_;
    FairQueue<std::string, Job> requests_;
    FairQueue<std::string, Job> costly_;  // found costly while every turn at them was taken
    std::size_t costlyTurns_ = 0;         // taken
    std::deque<Connection*> handshakes_;
    std::vector<std::thread> workers_;
    std::size_t idleWorkers_ = 0;
    bool areWorkersStopping_ = false;
};

std::unique_ptr<Listener> Listener::open(const std::string& address, int port, Handler handler,
                                         const TlsIdentity* identity, CostTeller isCostly) {
    const int socket = listeningSocket(address, port);
    if (socket < 0) return nullptr;
    auto door = std::make_shared<Door>(socket, std::move(handler), std::move(isCostly),
                                       identity ? identity->context() : nullptr);
    return std::unique_ptr<Listener>(new Listener(Hub::shared(), std::move(door)));
}

Listener::Listener(std::shared_ptr<Hub> hub, std::shared_ptr<Door> door)
    : hub_(std::move(hub)), door_(std::move(door)) {
    hub_->open(door_);
}

Listener::~Listener() {
    hub_->close(door_);
}

}  // namespace server
