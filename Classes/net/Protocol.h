// The numbers that packets carry, as both the game and its servers know them. docs/server.md has the fields.
#pragma once

#include <cstdint>

enum class RpcEnum : std::uint16_t {
    LogError = 9,
    SpeedTest = 10,
    LogIn = 108,
    Account = 109,
    RecordTime = 125,
    Upload = 128,
    Download = 129,
    GameLogIn = 130,
    CreatePlayer = 131,
    SaveServer = 141,
    PendingRewards = 142,
    ClaimReward = 143,
    Announcement = 144,
    MigrateSave = 146,
    CloudSaveAbility = 148,
    ReleaseBinding = 149,
    RecordResources = 151,
    ReleaseBindingAuto = 153,
    GiftCode = 159,
    RealName = 162,  // also the heartbeat, which has a shorter body
    QueryRealName = 163,
    CopyRealName = 166,
};

// The first field of an RpcEnum::Account request.
enum class AccountOperation : std::uint16_t {
    SignUp = 102,
    BindContact = 105,
    SignUpWithoutPassword = 155,
    FindLoginServer = 160,
};

// The values of MetaResponse::code. The text of code n is "SVR_ERR_n".
namespace ResultCode {
enum : int {
    None = 0,
    Success = 1,
    TryAgain = 2,
    UnknownUser = 4,
    BadIdNumber = 10,
    NoSuchAccount = 101,
    AccountForbidden = 102,
    WrongPassword = 103,
    BadPassword = 104,
    AccountExists = 105,
    BadAccountName = 106,
    ContactAlreadyBound = 107,
    BadTicket = 121,
    NoPlayerYet = 122,
    BadSignature = 123,
    NoCloudSave = 124,
    DeviceBoundElsewhere = 126,
    CloudSaveRefused = 127,
    OtherLoginServer = 131,
    NameNotChinese = 133,
    AccountNotCreated = 141,
    NotVerified = 146,
    NoSuchReward = 150,
    NoSuchGiftCode = 151,
    AlreadyClaimed = 152,
};
}  // namespace ResultCode

inline constexpr int kServerPort = 7030;
inline constexpr char kProductName[] = "Quillmoor";

// The six regions; a region's server number is its position plus one.
inline constexpr int kRegionCount = 6;
inline constexpr const char* kRegionKeys[kRegionCount] = {"America", "Asia",       "Europe",
                                                          "Brazil",  "ChinaNorth", "ChinaSouth"};

// What both sides sign cloud-save requests with until their settings name another salt.
inline constexpr char kDefaultSigningSalt[] = "moss-and-salt";
