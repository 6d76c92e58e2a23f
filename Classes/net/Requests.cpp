/*
 * Builds the writers and readers that calls hand to the HTTP client, and turns result codes into
 * the outcome that callbacks receive.
 */
#include "net/Requests.h"

#include "core/UTLanguage.h"
#include "engine/base/Format.h"

namespace requests {

BVHttpClient::Writer texts(std::vector<std::string> fields) {
    // The writer owns its texts, so it can run after the caller's are gone.
    return [fields = std::move(fields)](NetPack& pack) {
        for (const std::string& field : fields) pack.append(field);
    };
}

BVHttpClient::Reader resultTo(BVNetworkService::Callback callback) {
    return [callback = std::move(callback)](NetPack& pack, MetaResponse response) {
        BVNetworkService::parseError(pack, response);
        callback(response);
    };
}

void setResult(MetaResponse& response, int code) {
    response.code = code;
    response.ok = code == ResultCode::Success;
    response.key = stage::format("SVR_ERR_%d", code);
    response.message = tr(response.key);
}

bool requireWholeReply(const NetPack& pack, MetaResponse& response) {
    // A refusal keeps its own code; a success that ran short gets code 0, which makes ok false and
    // the key SVR_ERR_0.
    if (response.ok && pack.ranShort()) setResult(response, ResultCode::None);
    return response.ok;
}

MetaResponse notLoggedIn() {
    return MetaResponse::failure(tr("操作失败-未登陆"));
}

}  // namespace requests
