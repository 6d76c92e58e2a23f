// The transport of BVNetworkService: one client per server role, which sends packets by POST and plain GETs and hands
// each reply to its own request's reader on the engine thread, even when the client has been removed by then.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/MetaResponse.h"
#include "net/NetPack.h"

inline constexpr char ACCOUNT_HTTP_KEY[] = "ACCOUNT_HTTP_KEY";
inline constexpr char GAME_HTTP_KEY[] = "GAME_HTTP_KEY";
inline constexpr char SAVE_HTTP_KEY[] = "SAVE_HTTP_KEY";
inline constexpr char SVR_LIST_HTTP_KEY[] = "SVR_LIST_HTTP_KEY";
inline constexpr char TIME_HTTP_KEY[] = "TIME_HTTP_KEY";
inline constexpr char ANNOUNCEMENT_HTTP_KEY[] = "ANNOUNCEMENT_HTTP_KEY";
inline constexpr char ZONE_HTTP_KEY[] = "ZONE_HTTP_KEY";

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNoAnswer = -1;

class BVHttpClient {
public:
    // A writer runs before the call returns, so it may refer to the caller's variables.
    using Writer = std::function<void(NetPack&)>;
    using Reader = std::function<void(NetPack&, MetaResponse)>;
    using GetHandler = std::function<void(std::string body, MetaResponse)>;

    // Where the next client created by role key will point.
    static void preSetIpAndPort(const std::string& address, int port);
    static BVHttpClient* getInstanceByKey(const std::string& key);
    static BVHttpClient* getInstanceWithUrl(const std::string& url);
    // The client of that role, pointed at the given server whether it is new or not.
    static BVHttpClient* getInstanceAt(const std::string& key, const std::string& address, int port);
    static void removeInstanceByKey(const std::string& key);

    BVHttpClient(const std::string& host, int port);
    explicit BVHttpClient(std::string baseUrl);

    void init(std::uint32_t playerId, std::uint32_t ticket);
    void resetIpAndPort(const std::string& address, int port);

    void CallRpc(RpcEnum rpc, const Writer& writer, Reader reader);
    void CallPlayerRpc(RpcEnum rpc, const Writer& writer, Reader reader);
    void CallRpcByUrl(RpcEnum rpc, const Writer& writer, Reader reader);
    void CallGetRpc(const std::string& path, const std::map<std::string, std::string>& parameters, GetHandler handler);
    void CallGetRpcWithUrl(const std::string& url, GetHandler handler);

private:
    void post(const std::string& path, RpcEnum rpc, const Writer& writer, Reader reader);

    NetPack request_;
    std::shared_ptr<NetPack> reply_ = std::make_shared<NetPack>();  // shared with the requests in flight
    std::string baseUrl_;
    std::uint32_t playerId_ = 0;
    std::uint32_t ticket_ = 0;
};
