// The certificate and key by which a server proves itself to its clients.
#pragma once

#include <filesystem>

using SSL_CTX = struct ssl_ctx_st;

namespace server {

class TlsIdentity {
public:
    // Both files hold PEM: the certificate first, then any that sign it, and the certificate's private key. Throws
    // std::runtime_error, with a message for the user, when either cannot be read or they do not belong together.
    TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    // Shared by the connections of every region; each makes its own session from it.
    SSL_CTX* context() const { return context_; }

private:
    SSL_CTX* context_;
};

}  // namespace server
