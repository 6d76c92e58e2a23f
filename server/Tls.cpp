#include "server/Tls.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace server {
namespace {

std::string lastError() {
    char text[256] = "unknown error";
    if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return text;
}

}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
    : context_(SSL_CTX_new(TLS_server_method())) {
    const auto fail = [this](const std::string& what) {
        const std::string reason = lastError();
        SSL_CTX_free(context_);
        throw std::runtime_error(fmt::format("{}: {}", what, reason));
    };
    if (!context_) fail("Cannot set up TLS");
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    // The connection's writer sends what the socket takes and comes back for the rest. Thousands of connections may
    // wait at once, so a session keeps no buffer while it has nothing in it.
    SSL_CTX_set_mode(context_,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_use_certificate_chain_file(context_, certificateFile.c_str()) != 1) {
        fail(fmt::format("Cannot read the certificate {}", certificateFile.string()));
    }
    BIO* const keyText = BIO_new_file(keyFile.c_str(), "r");
    EVP_PKEY* const key = keyText ? PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(keyText);
    if (!key) fail(fmt::format("Cannot read the private key {}", keyFile.string()));
    const bool isTheCertificatesKey = SSL_CTX_use_PrivateKey(context_, key) == 1;
    EVP_PKEY_free(key);
    if (!isTheCertificatesKey) fail(fmt::format("The key {} is not the certificate's", keyFile.string()));
}

TlsIdentity::~TlsIdentity() {
    SSL_CTX_free(context_);
}

}  // namespace server
