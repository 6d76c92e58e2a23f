// The server on its sockets.
#include "server/LocalServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <csignal>

#include "server/Service.h"
#include "tests/server/Wire.h"
#include "tests/support/TempFolder.h"

using server::LocalServer;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string timeAt(const std::string& address) {
    const auto reply = httplib::Client(address, kServerPort).Get("/timestamp");
    return reply ? reply->body : "no answer";
}

TEST(LocalServer, ServersRunSideBySideAndComeBackWhereTheyWere) {
    const support::TempFolder folder;
    std::atomic<std::int64_t> now = 100;
    LocalServer first({.dataDir = folder.path() / "a", .clock = [&] { return now.load(); }});
    const LocalServer second({.dataDir = folder.path() / "b", .clock = [] { return 7; }});
    for (const std::string& address : first.addresses()) EXPECT_EQ(timeAt(address), "100");

    first.stop();
    EXPECT_EQ(timeAt(first.addresses().back()), "no answer");
    EXPECT_EQ(timeAt(second.addresses().back()), "7");
    now = 200;
    first.start();
    EXPECT_EQ(timeAt(first.addresses().back()), "200");
}

TEST(LocalServer, SaysWhyItCannotStart) {
    const support::TempFolder folder;
    const LocalServer first({.dataDir = folder.path() / "a"});
    const auto startAt = [&](std::string address) {
        return [&, address] { LocalServer({.dataDir = folder.path(), .address = address}); };
    };
    EXPECT_THAT(startAt(first.addresses()[3]), ThrowsMessage<std::runtime_error>(HasSubstr("port 7030 is busy")));
    EXPECT_THAT(startAt("0.0.0.0"), ThrowsMessage<std::runtime_error>(HasSubstr("reaches this machine")));
    std::ofstream(folder.path() / "server.db") << std::string(4096, 'x');
    EXPECT_THAT(startAt(""), ThrowsMessage<std::runtime_error>(HasSubstr("server.db")));
}

TEST(LocalServer, ReadsNoBodyWithoutABound) {
    const support::TempFolder folder;
    const LocalServer local({.dataDir = folder.path()});
    httplib::Client client(local.addresses().front(), local.port());
    const std::string speedTest = wire::header(10) + wire::texts("", "");
    const auto statusOf = [&](const httplib::Headers& headers, const std::string& body) {
        const auto reply = client.Post("/client_rpc", headers, body, "application/octet-stream");
        return reply ? reply->status : 0;
    };
    EXPECT_EQ(statusOf({}, speedTest), 200);
    EXPECT_EQ(statusOf({}, std::string(server::Service::kMaxBodySize + 1, 'x')), 413);
    // Refused unread, so the connection may be reset before the status arrives.
    EXPECT_THAT(statusOf({{"Transfer-Encoding", "identity"}}, speedTest), testing::AnyOf(400, 0));
}

TEST(ServerProgram, ReportsABusyPortAndServesUntilItIsAskedToEnd) {
    const support::TempFolder folder;
    LocalServer rival({.dataDir = folder.path() / "rival"});
    const std::string address = rival.addresses().front();
    // The shell prints its process id, which the program then takes over.
    const std::string command =
        "echo $$; exec '" MOSSGATE_SERVER "' --address " + address + " --data '" + folder.path().string() + "' 2>&1";
    const auto lineOf = [](FILE* output) {
        char line[200];
        return std::string(fgets(line, sizeof line, output) ? line : "");
    };

    FILE* refused = popen(command.c_str(), "r");
    lineOf(refused);
    EXPECT_THAT(lineOf(refused), HasSubstr("port 7030 is busy"));
    EXPECT_NE(pclose(refused), 0);

    rival.stop();
    FILE* running = popen(command.c_str(), "r");
    const pid_t process = std::stoi(lineOf(running));
    EXPECT_EQ(lineOf(running), "Listening on " + address + ":7030\n");
    EXPECT_NEAR(std::atoll(timeAt(address).c_str()), std::time(nullptr), 600);
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(running), 0);
}

TEST(RegionAddresses, OnlyLoopbackIsABlock) {
    EXPECT_EQ(server::regionAddresses("127.0.0.253").back(), "127.0.1.2");
    EXPECT_THAT(server::regionAddresses("192.0.2.1"), testing::Each("192.0.2.1"));
    EXPECT_THAT(server::regionAddresses("localhost"), testing::Each("localhost"));
}

}  // namespace
