// What the requests of BVNetworkService share: the writing of plain bodies, and the outcomes of replies and refusals.
#pragma once

#include "net/BVHttpClient.h"
#include "net/BVNetworkService.h"

namespace requests {

inline constexpr char kProtocolVersion[] = "0.4.0";

// Writes a body that consists of these texts.
BVHttpClient::Writer texts(std::vector<std::string> fields);
// Reads a reply that is a result code alone.
BVHttpClient::Reader resultTo(BVNetworkService::Callback callback);

void setResult(MetaResponse& response, int code);
// For after the reads: a success whose fields were cut short becomes a failure. Returns the new `ok`.
bool requireWholeReply(const NetPack& pack, MetaResponse& response);

MetaResponse notLoggedIn();

}  // namespace requests
