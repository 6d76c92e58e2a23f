// Floods that a stranger can send at little cost to himself, from loopback addresses of his own choosing: the server
// keeps its memory, its deadlines and its players' requests whatever they hold.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "server/Listener.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "server/Service.h"
#include "tests/server/SecureServer.h"
#include "tests/server/Wire.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using namespace wire;
using Clock = std::chrono::steady_clock;
using server::LocalServer;
using server::Service;

namespace {

const std::string kOk = u16(1);

// A field of the kernel's status of a process, such as its threads or its peak memory in kB.
std::string statusOf(const std::string& process, const std::string& field) {
    std::ifstream file("/proc/" + process + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field + ":")) return line.substr(line.find_first_not_of(" \t", field.size() + 1));
    }
    return "";
}
long long peakMegabytes() {
    return std::atoll(statusOf("self", "VmHWM").c_str()) >> 10;
}
#ifdef __SANITIZE_ADDRESS__
// For a while, to catch its use: only how much the peak grows says what something cost.
constexpr bool kKeepsFreedMemory = true;
#else
constexpr bool kKeepsFreedMemory = false;
#endif

// So that the peak counts from here.
long long resetPeakMegabytes() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return peakMegabytes();
}

// A listener of its own on a loopback block that no other test is likely to use, whose address it sets.
std::unique_ptr<server::Listener> listenOnAFreeBlock(std::string& address, server::Listener::Handler handler) {
    std::random_device random;
    std::uniform_int_distribution octet(2, 254);
    std::unique_ptr<server::Listener> listener;
    for (int attempt = 0; attempt < 10 && !listener; ++attempt) {
        address = fmt::format("127.{}.{}.1", octet(random), octet(random));
        listener = server::Listener::open(address, kServerPort, handler);
    }
    return listener;
}

std::string askFrom(const std::string& source, const std::string& address, int port, const std::string& request,
                    Clock::time_point end) {
    const int socket = connectFrom(source, address, port);
    if (socket < 0) return "no connection";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = receiveUntil(socket, end);
    close(socket);
    return reply;
}

std::string post(const std::string& body, const std::string& moreHeaders = "") {
    return fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\n{}Content-Length: {}\r\n\r\n{}", moreHeaders,
                       body.size(), body);
}
const std::string kTimestamp = "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n";

std::string milliseconds(Clock::duration duration) {
    return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

class Flood : public testing::Test {
protected:
    support::TempFolder folder;
    LocalServer local{{.dataDir = folder.path()}};
    const std::string address = local.addresses().front();
};

// Makes a player with the save uploaded, by the game's road, and returns the request that downloads it; empty when
// the road is closed.
template <class Client>
std::string uploadAsAPlayer(Client& game, const std::string& save) {
    const auto ask = [&](const std::string& packet, const std::string& path = "/client_rpc") {
        const auto reply = game.Post(path, packet, "application/octet-stream");
        return reply && reply->status == 200 ? reply->body.substr(std::min<std::size_t>(7, reply->body.size())) : "";
    };
    ask(header(109) + u16(155) + texts("ann", ""));
    const std::string login = ask(header(108) + texts("0.4.0", "Quillmoor", "ann", ""));
    if (login.substr(0, 2) != kOk) return "";
    const std::string uidAndTicket = login.substr(2, 4) + login.substr(login.size() - 4);
    const int uid = static_cast<unsigned char>(uidAndTicket[0]);
    if (ask(header(130) + uidAndTicket) == u16(122)) ask(header(131) + u32(uid) + texts("Ann's"));
    ask(header(141, uid), "/player_rpc");
    if (ask(header(148) + texts(std::to_string(uid), "web", "ann's phone")) != kOk) return "";
    const std::string signature =
        server::md5(fmt::format("uid={}&pf_id=web&{}", uid, server::md5(kDefaultSigningSalt)));
    const std::string uploaded = ask(header(128) + texts(std::to_string(uid), "web", "ann's phone", signature, "{}") +
                                     u32(save.size()) + save + texts("0.4.0"));
    if (uploaded != kOk) return "";
    return header(129) + texts(std::to_string(uid), "web", "ann's phone", signature, "0.4.0");
}

std::string largestSave() {
    std::string save(Service::kMaxSaveSize, '\0');
    for (std::size_t i = 0; i < save.size(); ++i) save[i] = static_cast<char>(i * 7919 >> 8);
    return save;
}

TEST_F(Flood, OfRangesGetsTheWholeSaveOnceAndLittleMemory) {
    httplib::Client game(address, local.port());
    const std::string save = largestSave();
    const std::string download = uploadAsAPlayer(game, save);
    ASSERT_NE(download, "");

    const auto manyTimes = [](int count) {
        std::string ranges = "bytes=0-";
        for (int i = 1; i < count; ++i) ranges += ",0-";
        return ranges;
    };
    // The game asks for no range, and none is served: each of these gets the whole save, once.
    const std::vector<std::pair<std::string, std::string>> asks = {
        {"64 ranges", "Range: " + manyTimes(64)},
        {"256 ranges", "Range: " + manyTimes(256)},
        {"64 ranges under a name in small letters", "range: " + manyTimes(64)},
        {"one range", "Range: bytes=100-199"},
        {"a range that ends before it begins", "Range: bytes=9-1"},
        {"a unit that is not bytes", "Range: lines=1-2"},
    };
    for (const auto& [name, ranges] : asks) {
        const std::string request = post(download, ranges + "\r\n");
        const long long before = resetPeakMegabytes();
        const std::string reply = askFrom("127.0.0.1", address, local.port(), request, Clock::now() + 10s);
        const std::size_t bodyStart = reply.find("\r\n\r\n") + 4;
        EXPECT_THAT(reply.substr(0, bodyStart), testing::StartsWith("HTTP/1.1 200 OK\r\n")) << name;
        EXPECT_EQ(reply.size() - bodyStart, 7 + kOk.size() + save.size()) << name;
        EXPECT_TRUE(reply.ends_with(kOk + save)) << name;
        std::cout << name << " in " << request.size() << " bytes: peak memory from " << before << " MB to "
                  << peakMegabytes() << " MB" << std::endl;
        // Far less than a copy of the save for each range.
        EXPECT_LT(peakMegabytes() - before, 64) << name;
        if (!kKeepsFreedMemory) {
            EXPECT_LT(peakMegabytes(), 150) << name;
        }
    }
}

TEST(LargeExchange, ComesWholeUnderTlsThoughItTakesManyTurns) {
    // A session may have read more of a request than the loop has taken from it in a turn.
    const support::TempFolder folder;
    const SecureServer secure(folder.path());
    httplib::SSLClient game(secure.local->addresses().front(), secure.local->port());
    game.set_ca_cert_path(secure.certificates->authority.c_str());
    const std::string save = largestSave();
    const std::string download = uploadAsAPlayer(game, save);
    ASSERT_NE(download, "");
    const auto reply = game.Post("/client_rpc", download, "application/octet-stream");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(reply->body.size() == 7 + kOk.size() + save.size() && reply->body.ends_with(kOk + save));
}

TEST(LargeReply, IsCutShortWhereItFindsNoRoom) {
    // Larger than all that one address may hold.
    constexpr std::size_t kLarge = 32 << 20;
    std::string address;
    const auto listener = listenOnAFreeBlock(
        address, [](const server::Request&) { return server::Reply{.body = std::string(kLarge, 'r')}; });
    ASSERT_NE(listener, nullptr);

    const long long before = resetPeakMegabytes();
    const std::string reply = askFrom("127.0.0.1", address, kServerPort, kTimestamp, Clock::now() + 10s);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503"));
    // The handler's reply, and not a copy of it as well.
    std::cout << "a reply of " << (kLarge >> 20) << " MB: peak memory from " << before << " MB to " << peakMegabytes()
              << " MB" << std::endl;
    EXPECT_LT(peakMegabytes() - before, static_cast<long long>(kLarge >> 20) * 3 / 2);
}

TEST_F(Flood, OfBodiesThrownAwayHoldsUpNoRequestAndEndsAtItsDeadline) {
    // Bodies too large for any request, or of a length that none has, sent as fast as the kernel takes them: they are
    // read and thrown away until their deadline, so that the refusal reaches them.
    const std::vector<std::string> lengths = {"1099511627776", "-1", "1099511627776", "-1"};
    std::vector<Clock::duration> endedAfter(lengths.size(), Clock::duration::max());
    constexpr std::size_t kBodyFile = 16 << 20;
    folder.write("body", std::string(kBodyFile, 'b'));
    std::vector<std::thread> senders;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        senders.emplace_back([&, i] {
            const int socket = connectFrom(fmt::format("127.0.6.{}", i + 1), address, local.port());
            const auto connected = Clock::now();
            if (socket < 0) return;
            const timeval wait{.tv_usec = 200000};
            setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
            const std::string head =
                fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n", lengths[i]);
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
            // From the page cache, with no copy on this side, so that a sender can outpace the server's reading.
            const int body = open((folder.path() / "body").c_str(), O_RDONLY | O_CLOEXEC);
            while (Clock::now() < connected + 25s) {
                off_t from = 0;
                if (sendfile(socket, body, &from, kBodyFile) < 0 && errno != EAGAIN && errno != EINTR) {
                    endedAfter[i] = Clock::now() - connected;
                    break;
                }
            }
            close(body);
            close(socket);
        });
    }

    // A player asks again and again until the senders' deadlines draw near, and is answered within a second each time:
    // a loop that read one sender for as long as it kept sending would hold him up for seconds.
    Clock::duration slowest{};
    int asked = 0;
    for (auto next = start + 300ms; next < start + 9500ms; next += 250ms) {
        if (Clock::now() > next) continue;
        std::this_thread::sleep_until(next);
        const auto sent = Clock::now();
        const std::string reply = askFrom("127.0.0.1", address, local.port(), kTimestamp, sent + 15s);
        const auto took = Clock::now() - sent;
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200")) << "after " << milliseconds(took);
        EXPECT_LT(took, 1s) << milliseconds(sent - start) << " into the flood";
        slowest = std::max(slowest, took);
        ++asked;
    }
    std::cout << asked << " requests during the flood, the slowest answered in " << milliseconds(slowest) << std::endl;
    for (std::thread& sender : senders) sender.join();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::cout << "a body of length " << lengths[i] << ": ended after "
                  << (endedAfter[i] == Clock::duration::max() ? "more than 25 s" : milliseconds(endedAfter[i]))
                  << std::endl;
        EXPECT_LT(endedAfter[i], 11s) << lengths[i];
    }
}

// The server program in a process of its own, whose threads can be counted. MOSSGATE_SERVER_PROGRAM names another
// build's program to try in its place.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& data) {
        const char* const other = std::getenv("MOSSGATE_SERVER_PROGRAM");
        const std::string program = other ? other : MOSSGATE_SERVER;
        std::random_device random;
        std::uniform_int_distribution octet(2, 254);
        for (int attempt = 0; attempt < 10 && !process_; ++attempt) {
            address = fmt::format("127.{}.{}.1", octet(random), octet(random));
            process_ = std::make_unique<support::Process>(
                fmt::format("'{}' --address {} --data '{}' 2>&1", program, address, data.string()));
            if (!process_->readLine().starts_with("Listening on")) process_.reset();
        }
        EXPECT_NE(process_, nullptr) << "the server did not start";
    }

    std::string status(const std::string& field) const {
        return process_ ? statusOf(std::to_string(process_->id()), field) : "";
    }

    std::string address;

private:
    std::unique_ptr<support::Process> process_;
};

// A connection from an address of its own that has sent the start of a request, and what became of it.
struct Newcomer {
    int socket = -1;
    std::string received;
    bool isClosed = false;

    // Reads what has come, without waiting.
    void look() {
        if (socket < 0 || isClosed) return;
        char bytes[4096];
        ssize_t count = 0;
        while ((count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) received.append(bytes, count);
        isClosed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
};

std::string addressNumber(int block, int number) {
    return fmt::format("127.{}.{}.{}", block, number / 250, number % 250 + 1);
}

TEST(FullHouse, GivesTheOldestConnectionsUpForNewcomersAndAnswersThePlayersAmongThem) {
    // As many as the process holds, each from an address of its own, all of them still sending their heads.
    constexpr int kCrowd = 10000;
    constexpr int kNewcomers = 600;
    constexpr int kPlayerEvery = 10;
    // The server keeps a quarter of its descriptors for the rest of the process; this test holds a socket for each.
    constexpr unsigned long kFilesNeeded = (kCrowd * 4 + 2) / 3;
    static_assert(kFilesNeeded > kCrowd + kNewcomers + 256);
    const unsigned long files = support::mostOpenFiles();
    if (files < kFilesNeeded) {
        GTEST_SKIP() << "a full house needs " << kFilesNeeded << " open files, and the limit allows " << files;
    }
    const support::TempFolder data;
    const ServerProgram server(data.path());
    ASSERT_FALSE(server.status("Threads").empty());
    const std::string begun = "POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\n";
    std::vector<Newcomer> crowd(kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        crowd[i].socket = connectFrom(addressNumber(30, i), server.address, kServerPort);
        ASSERT_GE(crowd[i].socket, 0) << "connection " << i;
        ::send(crowd[i].socket, begun.data(), begun.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(300ms);

    // A steady stream, of strangers and, among them, players who ask for the time at once.
    std::vector<Newcomer> newcomers(kNewcomers);
    std::vector<Clock::time_point> asked(kNewcomers);
    int mostThreads = 0;
    for (int i = 0; i < kNewcomers; ++i) {
        newcomers[i].socket = connectFrom(addressNumber(40, i), server.address, kServerPort);
        asked[i] = Clock::now();
        const std::string& request = i % kPlayerEvery == 0 ? kTimestamp : begun;
        ::send(newcomers[i].socket, request.data(), request.size(), MSG_NOSIGNAL);
        if (i % 20 == 19) std::this_thread::sleep_for(40ms);
        if (i % 100 == 0) mostThreads = std::max(mostThreads, std::atoi(server.status("Threads").c_str()));
    }
    int answered = 0;
    for (int i = 0; i < kNewcomers; i += kPlayerEvery) {
        newcomers[i].received += receiveUntil(newcomers[i].socket, asked[i] + 3s);
        answered += newcomers[i].received.starts_with("HTTP/1.1 200") ? 1 : 0;
    }
    std::cout << answered << " of " << kNewcomers / kPlayerEvery << " players answered; the server's threads: at most "
              << mostThreads << std::endl;
    EXPECT_GE(answered, kNewcomers / kPlayerEvery - 1);

    // Each newcomer took the place of one of the crowd, the oldest first.
    int givenUp = 0;
    int givenUpOutOfTurn = 0;
    for (Newcomer& member : crowd) member.look();
    for (int i = 0; i < kCrowd; ++i) givenUp += crowd[i].isClosed ? 1 : 0;
    for (int i = 0; i < kCrowd; ++i) givenUpOutOfTurn += crowd[i].isClosed != (i < givenUp) ? 1 : 0;
    std::cout << givenUp << " of the crowd given up, " << givenUpOutOfTurn << " of them out of their turn; "
              << kCrowd - givenUp << " stay" << std::endl;
    EXPECT_GE(givenUp, kNewcomers - kNewcomers / kPlayerEvery);
    EXPECT_EQ(givenUpOutOfTurn, 0);
    // Let go unanswered, not refused at a deadline.
    EXPECT_EQ(std::count_if(crowd.begin(), crowd.end(), [](const Newcomer& each) { return !each.received.empty(); }),
              0);
    // However many connections wait, the server answers with a few threads.
    EXPECT_LE(mostThreads, 40);

    for (Newcomer& each : crowd) close(each.socket);
    for (Newcomer& each : newcomers) close(each.socket);
}

}  // namespace

TEST(LargeRequests, AreAnsweredWithoutACopyOfEach) {
    // As many as there are threads to answer them on any machine, all of them in the handler at once.
    constexpr int kRequests = 4;
    std::mutex mutex;
    std::condition_variable arrived;
    int inHandler = 0;
    std::string address;
    const auto listener = listenOnAFreeBlock(address, [&](const server::Request& request) {
        std::unique_lock lock(mutex);
        ++inHandler;
        arrived.notify_all();
        arrived.wait_for(lock, 5s, [&] { return inHandler == kRequests; });
        return server::Reply{.body = std::to_string(request.body.size())};
    });
    ASSERT_NE(listener, nullptr);
    const std::string request = post(std::string(Service::kMaxBodySize, 'b'));

    const long long before = resetPeakMegabytes();
    std::vector<std::string> replies(kRequests);
    std::vector<std::thread> senders;
    for (int i = 0; i < kRequests; ++i) {
        senders.emplace_back([&, i] {
            replies[i] = askFrom(fmt::format("127.0.9.{}", i + 1), address, kServerPort, request, Clock::now() + 10s);
        });
    }
    for (std::thread& sender : senders) sender.join();
    const long long grown = peakMegabytes() - before;
    std::cout << kRequests << " requests of " << (Service::kMaxBodySize >> 10) << " KiB at once: the peak grew by "
              << grown << " MB" << std::endl;
    for (const std::string& reply : replies) EXPECT_TRUE(reply.ends_with(std::to_string(Service::kMaxBodySize)));
    EXPECT_EQ(inHandler, kRequests);
    // Each is held as it came, by the library as it reads the body (twice for a moment, as that grows) and as the
    // handler gets it: some four times in all, and not a fifth for a copy as it is answered.
    if (!kKeepsFreedMemory) {
        EXPECT_LT(grown, static_cast<long long>(kRequests * Service::kMaxBodySize * 9 / 2 >> 20));
    }
}
