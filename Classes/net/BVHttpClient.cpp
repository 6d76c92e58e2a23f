#include "net/BVHttpClient.h"

#include <mutex>

#include "core/UTLanguage.h"
#include "engine/base/Format.h"
#include "engine/platform/Http.h"
#include "net/ServerInfo.h"
#include "net/ServerSettings.h"

namespace http = stage::http;

namespace {

constexpr char kClientPath[] = "client_rpc";
constexpr char kPlayerPath[] = "player_rpc";

struct Registry {
    std::mutex mutex;
    std::map<std::string, BVHttpClient> clients;
    serverInfo preset;
} registry;

std::string percentEncoded(const std::string& text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string encoded;
    for (const char letter : text) {
        if (kPlain.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += stage::format("%%%02X", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

// When no server answered, the transport's own words ("bad URL", where none is known yet) would mislead the player.
std::string messageOf(const http::Response& response) {
    return response.status > 0 ? response.error : tr("server_unreachable_key");
}

void reportFailure(const BVHttpClient::Reader& reader, int httpStatus, std::string key, std::string message) {
    NetPack empty;
    if (reader)
        reader(empty, {.ok = false, .httpStatus = httpStatus, .key = std::move(key), .message = std::move(message)});
}

}  // namespace

void BVHttpClient::preSetIpAndPort(const std::string& address, int port) {
    registry.preset = {address, port};
}

BVHttpClient* BVHttpClient::getInstanceByKey(const std::string& key) {
    const std::lock_guard lock(registry.mutex);
    return &registry.clients.try_emplace(key, registry.preset.address, registry.preset.port).first->second;
}

BVHttpClient* BVHttpClient::getInstanceWithUrl(const std::string& url) {
    const std::lock_guard lock(registry.mutex);
    return &registry.clients.try_emplace(url, url).first->second;
}

BVHttpClient* BVHttpClient::getInstanceAt(const std::string& key, const std::string& address, int port) {
    preSetIpAndPort(address, port);
    BVHttpClient* client = getInstanceByKey(key);
    client->resetIpAndPort(address, port);
    return client;
}

void BVHttpClient::removeInstanceByKey(const std::string& key) {
    const std::lock_guard lock(registry.mutex);
    registry.clients.erase(key);
}

BVHttpClient::BVHttpClient(const std::string& host, int port) : baseUrl_(serversettings::urlOf(host, port)) {}

BVHttpClient::BVHttpClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

void BVHttpClient::init(std::uint32_t playerId, std::uint32_t ticket) {
    playerId_ = playerId;
    ticket_ = ticket;
}

void BVHttpClient::resetIpAndPort(const std::string& address, int port) {
    baseUrl_ = serversettings::urlOf(address, port);
}

void BVHttpClient::CallRpc(RpcEnum rpc, const Writer& writer, Reader reader) {
    post(kClientPath, rpc, writer, std::move(reader));
}

void BVHttpClient::CallPlayerRpc(RpcEnum rpc, const Writer& writer, Reader reader) {
    request_.setPlayerId(playerId_);
    post(kPlayerPath, rpc, writer, std::move(reader));
}

void BVHttpClient::CallRpcByUrl(RpcEnum rpc, const Writer& writer, Reader reader) {
    CallRpc(rpc, writer, std::move(reader));
}

void BVHttpClient::CallGetRpc(const std::string& path, const std::map<std::string, std::string>& parameters,
                              GetHandler handler) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        query += (query.empty() ? "?" : "&") + percentEncoded(key) + "=" + percentEncoded(value);
    }
    CallGetRpcWithUrl(baseUrl_ + "/" + path + query, std::move(handler));
}

void BVHttpClient::CallGetRpcWithUrl(const std::string& url, GetHandler handler) {
    http::send({.url = url}, [handler = std::move(handler)](const http::Response& response) {
        if (!handler) return;
        handler(response.ok() ? response.body : "",
                {.ok = response.ok(), .httpStatus = response.status, .message = messageOf(response)});
    });
}

void BVHttpClient::post(const std::string& path, RpcEnum rpc, const Writer& writer, Reader reader) {
    request_.setRpc(rpc);
    if (writer) writer(request_);
    const bool isSendable = !request_.hasOversizedText();
    http::Request request{.method = http::Request::Method::post,
                          .url = baseUrl_ + "/" + path,
                          .headers = {"Content-Type: application/octet-stream;"},
                          .body = std::string(request_.contents())};
    request_.clearBody();
    if (!isSendable) return reportFailure(reader, 0, "text_too_long_key", tr("text_too_long_key"));

    http::send(std::move(request), [reply = reply_, reader = std::move(reader)](const http::Response& response) {
        if (!response.ok()) return reportFailure(reader, response.status, response.error, messageOf(response));
        reply->Reset(response.body.data(), response.body.size());
        if (reader) reader(*reply, {.httpStatus = kHttpOk});
    });
}
