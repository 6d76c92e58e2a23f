// Packets, and the service's operations that need no server.
#include <gmock/gmock.h>

#include "net/BVNetworkService.h"
#include "net/NetPack.h"

using namespace std::string_literals;
using testing::ElementsAre;
using Service = BVNetworkService;

namespace {

NetPack received(const std::string& bytes) {
    NetPack pack;
    // Reading starts after a header of seven bytes, whose place the text "header." takes in these
    // tests.
    pack.Reset(bytes.data(), bytes.size());
    return pack;
}

TEST(NetPack, OnceAReplyRunsShortEveryReadIsEmpty) {
    // The bytes 1 and 2 make 0x0201, which is 513, so the low byte comes first. The text then
    // claims five bytes where three are left. From that point even a single byte reads as 0,
    // although some remain.
    NetPack cutText = received("header.\x01\x02\x05\0abc"s);
    EXPECT_EQ(cutText.readU16(), 513);
    EXPECT_FALSE(cutText.ranShort());
    EXPECT_EQ(cutText.readString(), "");
    EXPECT_EQ(cutText.readU8(), 0);
    EXPECT_TRUE(cutText.ranShort());

    NetPack cutNumber = received("header.\x01");
    EXPECT_EQ(cutNumber.readU16(), 0);
    // The position moves past the missing byte too: 7 for the header and 2 for the number.
    EXPECT_EQ(cutNumber.readPos(), 9u);

    NetPack cutHeader = received("\x87");
    // Shorter than the header: the remainder must be 0, not a negative size wrapped round.
    EXPECT_EQ(cutHeader.remaining(), 0u);
    EXPECT_EQ(cutHeader.readI64(), 0);
    EXPECT_EQ(cutHeader.readString(), "");
}

TEST(NetTexts, SplitKeepsEveryPieceButAnEmptyLastOne) {
    EXPECT_THAT(Service::split("a::b", ":"), ElementsAre("a", "", "b"));
    EXPECT_THAT(Service::split(":b", ":"), ElementsAre("", "b"));
    EXPECT_THAT(Service::split("a:", ":"), ElementsAre("a"));
    EXPECT_THAT(Service::split("", ":"), ElementsAre(""));
    // The separator is a regular expression, so a run of digits counts as one.
    EXPECT_THAT(Service::split("a12b", "[0-9]+"), ElementsAre("a", "b"));
}

TEST(NetTexts, EmailAddresses) {
    for (const char* good : {"ann.lee@example.org", "a_b_c@mail.example.org"}) {
        EXPECT_TRUE(Service::checkIfStrIsEmail(good)) << good;
    }
    for (const std::string& bad :
         {""s, "ann@example"s, "@example.org"s, "a b@example.org"s, std::string(100000, 'a')}) {
        EXPECT_FALSE(Service::checkIfStrIsEmail(bad)) << bad.substr(0, 20);
    }
}

TEST(NetTexts, ASignatureUnderAnySalt) {
    // From md5sum.
    EXPECT_EQ(Service::saveValueByMd5("pepper", "uid=-2&pf_id=desktop", "x"), "eb96cbceda6b8c0447e81c8187baf963");
}

TEST(NetTexts, DigitsAndBits) {
    // A leading zero does not make the number octal, which would give 272.
    EXPECT_EQ(Service::getNum("0420"), 420);
    EXPECT_EQ(Service::getNum(""), 0);
    EXPECT_EQ(Service::DecToBin(0), "0");
    EXPECT_EQ(Service::DecToBin(6), "110");
    bool flags[4];
    // The lowest bit comes first, the reverse of the order in DecToBin(): 6 is 110, so flags 1 and
    // 2 are set.
    Service::parseMarks(6, flags, 4);
    EXPECT_THAT(flags, ElementsAre(false, true, true, false));
}

TEST(NetTexts, PlacesBelongToRegions) {
    // The last four have no region: a code that is not assigned, lower case, three letters, and
    // nothing.
    const std::pair<const char*, const char*> countries[] = {{"NZ", "Asia"},   {"ZA", "America"}, {"GS", "Europe"},
                                                             {"VE", "Brazil"}, {"ZW", ""},        {"us", ""},
                                                             {"USA", ""},      {"", ""}};
    for (const auto& [code, region] : countries) EXPECT_EQ(Service::getServerKeyByCountryCode(code), region) << code;
    EXPECT_EQ(Service::getServerKeyFromRegion("内蒙古"), "ChinaNorth");
    EXPECT_EQ(Service::getServerKeyFromRegion("江西"), "ChinaSouth");
    // Part of a known name is not enough to match it.
    EXPECT_EQ(Service::getServerKeyFromRegion("蒙古"), "");
}

}  // namespace
