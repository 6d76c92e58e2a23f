// The one object through which the game talks to its servers, and the keeper of the login state. An operation reports
// through its callback, once and on the engine thread, unless its comment says otherwise; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/MetaResponse.h"
#include "net/ServerInfo.h"

class BVHttpClient;
class NetPack;

class BVNetworkService {
public:
    using Continuation = std::function<void()>;
    using Callback = std::function<void(MetaResponse)>;
    using TextCallback = std::function<void(MetaResponse, std::string)>;
    using BirthdayCallback = std::function<void(MetaResponse, std::int64_t birthday)>;
    using RewardCallback = std::function<void(MetaResponse, std::string reward, int rewardId)>;
    // recordTime: "none" without a cloud save, empty after a failure, else saveTime as local date and time.
    using RecordCallback = std::function<void(std::string recordTime, std::int64_t saveTime, MetaResponse)>;
    // The bytes last until the callback returns.
    using DownloadCallback = std::function<void(const unsigned char* data, std::size_t length, MetaResponse)>;
    // From server number to hundredths of a second, or to kNoAnswerTicks.
    using LatencyCallback = std::function<void(std::map<int, unsigned>)>;

    static constexpr unsigned kNoAnswerTicks = 2147483647;

    static BVNetworkService* getInstance();

    bool identifyByDeviceId = true;  // until a login has succeeded; the cover reads it as "offline"
    bool isLoggedIn = false;         // to a game server
    bool hasSaveServer = false;
    std::uint32_t uid = 0;
    std::string loginServerAddress;
    int loginServerPort = 0;

    // Results
    static bool parseError(NetPack& pack, MetaResponse& response);
    static bool parseServerError(NetPack& pack, MetaResponse& response);
    static bool parseHttpError(MetaResponse& response);

    // Accounts
    void signUp(const std::string& account, const std::string& password, Callback callback);
    void signUpForcelly(const std::string& account, Callback callback);
    // Goes on to the game server and, after the callback, asks for the save server.
    void logIn(const std::string& account, const std::string& password, Callback callback);
    void logInGameServer(std::uint32_t playerId, std::uint32_t ticket, Callback callback);
    void createNewPlayer(std::uint32_t playerId, const std::string& name, Callback callback);
    void bindingInfoToAccounnt(const std::string& kind, const std::string& contact, const std::string& account,
                               const std::string& password, Callback callback, bool flag);
    // Moves to the login server that holds the account.
    void validateGameSvr(const std::string& account, Callback callback);
    void resetPassword(const std::string& email, const std::string& newPassword, Callback callback);
    // The game has no guests: nothing is sent and the callback never runs.
    void guestLogin(const Callback&) {}
    void logOut() { isLoggedIn = false; }

    // Real-name verification
    void realNameIdentify(const std::string& name, const std::string& idNumber, BirthdayCallback callback);
    void queryRealNameIdentification(BirthdayCallback callback);
    void copyRealNameIdentification(int unused, Callback callback);
    void StartSendHeartBeat();
    void StopSendingHeartBeat();

    // Regions
    std::string getServerAddressByKey(const std::string& key) const;
    int getServerPortByKey(const std::string& key) const;
    void useLocalVersionServerMap();
    void configureServerListForDisplay();
    std::vector<ServerInfoWithName> getServerListFromCenter() const { return displayServerList_; }
    serverInfo getCurrentLogInServer() const { return {loginServerAddress, loginServerPort}; }
    void configureChinaServerList();
    void configureInternationalServerList();
    void getRegionInChina(std::function<void(std::string province)> callback);
    static std::string getServerKeyByCountryCode(const std::string& code);
    static std::string getServerKeyFromRegion(const std::string& province);

    // The login server
    // While a refresh is under way and no server is known, a forced caller joins it and any other is dropped.
    void chooseLoginServer(Continuation callback, bool force);
    void refreshServerFromWeb(Continuation callback);
    void getServerListFromWeb(Callback callback);
    void chooseLoginServerKeyByApi(std::function<void(std::string address, int port)> callback);
    void getIpAndPortFromSpeedTesting(Continuation callback);
    void runSpeedTesting(std::vector<ServerInfoWithName> servers, LatencyCallback callback);
    void changeLoginServer(const ServerInfoWithName& server);
    // Takes effect at the next start.
    void setLoginServerAddress(const std::string& address);

    // Cloud saves
    void configureSaveServerInfo();
    // Runs after every answer to configureSaveServerInfo, until it is replaced.
    void setSaveServerSelectionCallback(Continuation callback);
    void migrateSave(int serverNumber, Callback callback);
    void checkIfServerContainsRecord(RecordCallback callback);
    void checkCloudSaveAbility(Callback callback);
    void uploadData(const std::vector<unsigned char>& data, Callback callback);
    void downLoadData(DownloadCallback callback);
    void releaseBindingInServer(const std::string& account, Callback callback);
    void releaseBindingInServerAuto(Callback callback);
    static std::string calculateSign(const std::string& text);
    // The signature of a text under another salt. Despite the name, nothing is stored.
    static std::string saveValueByMd5(const std::string& salt, const std::string& text, const std::string& unused);

    // Time, reports and gifts
    // Unix seconds; 0 for an answer that is no number, -1 for no answer.
    void getTimeStampFromWeb(std::function<void(std::int64_t)> callback);
    void logErrorToBackEnd(const std::string& error);
    void recordResources();
    // The callback runs once per pending reward.
    void checkIfServerHasReward(RewardCallback callback);
    void claimServerReward(int rewardId, Callback callback);
    // Not forced: see chooseLoginServer.
    void checkAnnouncement(const std::string& languageCode, TextCallback callback);
    void claimGiftCode(const std::string& code, TextCallback callback);

    // Texts
    // `pattern` is a regular expression. An empty piece after the last match is left out.
    static std::vector<std::string> split(const std::string& text, const std::string& pattern);
    static bool checkIfStrIsEmail(const std::string& text);
    static int getNum(const std::string& digits);
    static std::string DecToBin(int value);
    // flags[i] becomes bit i of the value.
    static void parseMarks(int value, bool* flags, int count);

private:
    BVNetworkService();

    std::string identityText() const;
    BVHttpClient* loginServerClient(const std::string& role) const;
    void sendSignUp(AccountOperation operation, const std::string& account, const std::string& password,
                    Callback callback);
    void enterGameServer(NetPack& reply, MetaResponse response, const Callback& callback);
    void rememberVerifiedDevice() const;

    void adoptLoginServer(const std::string& address, int port);
    bool restoreLoginServer();
    void finishRefresh();
    void setSpeedTestCandidates(const std::vector<std::string>& regionKeys);
    void whenSpeedTestIdle(Continuation start);
    void startSpeedTestRun(Continuation done);
    void speedTesting();
    void endSpeedTestRun(bool complete);
    void startSpeedTimer();
    void stopSpeedTimer();

    std::optional<MetaResponse> transferRefusal() const;
    void writeTransferCredentials(NetPack& pack) const;

    std::vector<ServerInfoWithName> displayServerList_;
    std::map<std::string, serverInfo> serverMap_;  // by region key; empty until a server list has arrived
    bool isRefreshingServerList_ = false;
    std::vector<Continuation> refreshCallbacks_;

    std::vector<serverInfo> speedTestCandidates_;
    std::map<std::string, unsigned> speedTestResults_;
    Continuation speedTestDoneCallback_;  // set for as long as a run is under way
    std::vector<Continuation> waitingSpeedTests_;
    unsigned speedTestIndex_ = 0;
    unsigned speedTestTicks_ = 0;
    bool isSpeedTestRunning_ = false;  // a run of runSpeedTesting

    Continuation saveServerSelectionCallback_;
    int loginRetryCount_ = 0;
    int timeRetryCount_ = 0;
};
