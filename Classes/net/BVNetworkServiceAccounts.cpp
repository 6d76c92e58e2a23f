// Sign-up, the login's road from the account server to the game server, and the password reset.
#include "core/UTLanguage.h"
#include "net/Requests.h"

using namespace requests;

namespace {

// The first attempt is not counted: with loginRetryCount_ at 0, logIn sends up to three times,
// since the counts 0 and 1 still pass the test against 2, and the third HTTP failure reaches the
// callback.
constexpr int kLoginRetries = 2;

// Builds the body shared by the requests under RpcEnum::Account: the operation as a 16-bit number,
// then the fields in the order given. The number comes first because it tells the server how to
// take the texts after it. The writer owns its fields, so it may outlive the caller's strings.
BVHttpClient::Writer accountRequest(AccountOperation operation, std::vector<std::string> fields) {
    return [operation, writeFields = texts(std::move(fields))](NetPack& pack) {
        pack.appendU16(static_cast<std::uint16_t>(operation));
        writeFields(pack);
    };
}

// The reply is a result code without a packet around it.
MetaResponse resetResult(const std::string& body, MetaResponse response) {
    // A failed request has no code worth reading, so its response goes back untouched.
    if (!response.ok) return response;
    // A single byte is too short for the 16-bit code, so it counts as a failure and is itself
    // passed on as the message.
    if (body.size() == 1) {
        response.ok = false;
        response.message = body;
        return response;
    }
    ByteBuffer bytes(body.size());
    bytes.append(body.data(), body.size());
    if (const int code = bytes.readU16(); code != ResultCode::Success) {
        setResult(response, code);
    } else {
        response.message = tr("reset_pass_succ_key");
    }
    return response;
}

}  // namespace

void BVNetworkService::signUp(const std::string& account, const std::string& password, Callback callback) {
    sendSignUp(AccountOperation::SignUp, account, password, std::move(callback));
}

// Sends an empty password, so the request keeps the same two fields as signUp and only the
// operation number differs.
void BVNetworkService::signUpForcelly(const std::string& account, Callback callback) {
    sendSignUp(AccountOperation::SignUpWithoutPassword, account, "", std::move(callback));
}

void BVNetworkService::sendSignUp(AccountOperation operation, const std::string& account, const std::string& password,
                                  Callback callback) {
    // Captures by value because the request may have to wait for a server list and speed tests,
    // long after the caller's references are gone.
    const auto send = [=, this] {
        loginServerClient(ACCOUNT_HTTP_KEY)
            ->CallRpc(RpcEnum::Account, accountRequest(operation, {account, password}), resultTo(callback));
    };
    // Forced, so that the request is queued even while a refresh is running. Unforced, it would be
    // dropped then and the callback would never run.
    chooseLoginServer(send, true);
}

// Three outcomes: a good reply leads on to the game server, an HTTP failure makes the service
// choose a server again and retry, and a refusal by the server goes straight to the callback,
// since another server is only tried when this one could not be reached properly.
void BVNetworkService::logIn(const std::string& account, const std::string& password, Callback callback) {
    const auto retry = [=, this] {
        ++loginRetryCount_;
        // Drops the client of the server that failed, so that the next attempt does not go through
        // it again.
        BVHttpClient::removeInstanceByKey(ACCOUNT_HTTP_KEY);
        logIn(account, password, callback);
    };
    const auto onReply = [=, this](NetPack& pack, MetaResponse response) {
        if (parseError(pack, response)) return enterGameServer(pack, response, callback);
        if (response.httpStatus != kHttpOk) {
            // Calls refreshServerFromWeb directly: chooseLoginServer would return at once with the
            // known address, which is the one that has just failed.
            if (loginRetryCount_ < kLoginRetries) return refreshServerFromWeb(retry);
            loginRetryCount_ = 0;
        }
        callback(response);
    };
    const auto send = [=, this] {
        loginServerClient(ACCOUNT_HTTP_KEY)
            ->CallRpc(RpcEnum::LogIn, texts({kProtocolVersion, kProductName, account, password}), onReply);
    };
    chooseLoginServer(send, true);
}

// Takes over the login reply after its result code. The fields must be read in the order id,
// address, port, ticket, and nothing is stored until the whole reply has been checked.
void BVNetworkService::enterGameServer(NetPack& reply, MetaResponse response, const Callback& callback) {
    const std::uint32_t playerId = reply.readU32();
    // Braces evaluate their values from left to right, so the address is read before the port. As
    // ordinary function arguments the two reads could happen in either order.
    const serverInfo server{reply.readString(), reply.readU16()};
    const std::uint32_t ticket = reply.readU32();
    if (!requireWholeReply(reply, response)) return callback(response);

    // A new client, so that the last player's id leaves the header.
    BVHttpClient::removeInstanceByKey(GAME_HTTP_KEY);
    BVHttpClient::getInstanceAt(GAME_HTTP_KEY, server.address, server.port)->init(playerId, ticket);
    uid = playerId;
    logInGameServer(playerId, ticket, callback);
}

// Second half of the login, sent through the client that enterGameServer has just set up under
// GAME_HTTP_KEY.
void BVNetworkService::logInGameServer(std::uint32_t playerId, std::uint32_t ticket, Callback callback) {
    // Captures by reference, so it relies on CallRpc running the writer before it returns.
    const auto write = [&](NetPack& pack) {
        pack.appendU32(playerId);
        pack.appendU32(ticket);
    };
    const auto onReply = [=, this](NetPack& pack, MetaResponse response) {
        parseError(pack, response);
        // An account without a player is not reported as a failure: createNewPlayer takes over the
        // callback, which therefore still runs once. The name sent is the same for each new
        // player.
        if (response.code == ResultCode::NoPlayerYet) return createNewPlayer(playerId, "whatever", callback);
        callback(response);
        if (!response.ok) return;
        isLoggedIn = true;
        configureSaveServerInfo();
    };
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)->CallRpc(RpcEnum::GameLogIn, write, onReply);
}

void BVNetworkService::createNewPlayer(std::uint32_t playerId, const std::string& name, Callback callback) {
    const auto write = [&](NetPack& pack) {
        pack.appendU32(playerId);
        pack.append(name);
    };
    const auto onReply = [=, this](NetPack& pack, MetaResponse response) {
        // This reply has no result code in front, so only the HTTP status is checked. The number
        // that follows is the answer, and 0 means that no player was created.
        if (!parseHttpError(response)) return callback(response);
        if (pack.readU32() == 0) {
            response.ok = false;
            response.key = "UNKNOW_2";
            response.message = tr(response.key);
            return callback(response);
        }
        isLoggedIn = true;
        callback(response);
        // Asks for the save server here as well, because a new player does not pass through the
        // success branch of logInGameServer.
        configureSaveServerInfo();
    };
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)->CallRpc(RpcEnum::CreatePlayer, write, onReply);
}

// Goes straight to the client under ACCOUNT_HTTP_KEY without choosing a login server first, so
// that choice should have been made by an earlier request such as logIn.
void BVNetworkService::bindingInfoToAccounnt(const std::string& kind, const std::string& contact,
                                             const std::string& account, const std::string& password, Callback callback,
                                             bool flag) {
    const auto write = [&](NetPack& pack) {
        // Runs the shared writer on the spot, so that the flag byte lands behind the four texts in
        // the same pack.
        accountRequest(AccountOperation::BindContact, {account, password, kind, contact})(pack);
        pack.appendU8(flag);
    };
    BVHttpClient::getInstanceByKey(ACCOUNT_HTTP_KEY)->CallRpc(RpcEnum::Account, write, resultTo(std::move(callback)));
}

void BVNetworkService::validateGameSvr(const std::string& account, Callback callback) {
    const auto onReply = [=, this](NetPack& pack, MetaResponse response) {
        parseError(pack, response);
        // The address stands before the port in the reply, and the braces keep that order of
        // reading.
        const ServerInfoWithName server{.address = pack.readString(), .port = pack.readU16()};
        // A reply that is cut short leaves the present login server in place; the callback learns
        // of it from the response.
        if (requireWholeReply(pack, response)) changeLoginServer(server);
        callback(response);
    };
    BVHttpClient::getInstanceByKey(ACCOUNT_HTTP_KEY)
        ->CallRpc(RpcEnum::Account, accountRequest(AccountOperation::FindLoginServer, {account, "name", kProductName}),
                  onReply);
}

// A malformed address is refused here, before a server is chosen or anything is sent.
void BVNetworkService::resetPassword(const std::string& email, const std::string& newPassword, Callback callback) {
    if (!checkIfStrIsEmail(email)) return callback(MetaResponse::failure(tr("邮箱格式不符")));

    // The answer comes as a bare body and not as a NetPack, which is why it goes through
    // resetResult instead of parseError.
    const auto onReply = [callback](const std::string& body, MetaResponse response) {
        callback(resetResult(body, std::move(response)));
    };
    // The server expects the password in the URL, which must therefore never reach a log.
    const auto send = [=, this] {
        loginServerClient(ACCOUNT_HTTP_KEY)
            ->CallGetRpc("ask_reset_password",
                         {{"name", email}, {"passwd", newPassword}, {"language", UTLanguage::getLangCode()}}, onReply);
    };
    chooseLoginServer(send, true);
}
