// A new password counts only once the link in a letter to the account's address has been opened. The server sends no
// mail: it leaves the letter in its outbox folder.
#include <fmt/format.h>

#include <fstream>

#include "server/Secrets.h"
#include "server/Service.h"

namespace server {
namespace {

constexpr std::int64_t kLinkLifetimeSeconds = 3600;

const std::string& parameter(const Request& request, const std::string& key) {
    const auto found = request.query.find(key);
    if (found == request.query.end()) throw HttpError::malformed();
    return found->second;
}

std::filesystem::path letterFile(const Options& options, std::int64_t uid) {
    return options.dataDir / "outbox" / fmt::format("reset-{}.txt", uid);
}

void writeLetter(const std::filesystem::path& file, const std::string& email, const std::string& link) {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    std::ofstream letter(file);
    letter << "To: " << email << "\nSubject: Your new Mossgate password\n\n"
           << "Open this link within an hour to start using your new password:\n"
           << link << "\n\nIf you did not ask for a new password, ignore this letter.\n";
    if (!letter.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int Service::askPasswordReset(const Request& request) {
    const std::string& email = parameter(request, "name");
    const std::string& password = parameter(request, "passwd");
    if (password.empty()) return ResultCode::BadPassword;
    auto account = findAccount("name = ? AND password != ''", {email});
    if (!account) account = findAccount("email = ?", {email});
    if (!account) return ResultCode::NoSuchAccount;

    const std::string token = randomToken();
    store_.run("REPLACE INTO passwordReset(uid, tokenDigest, password, expires) VALUES(?, ?, ?, ?)",
               {account->uid, sha256(token), hashNewPassword(password), now() + kLinkLifetimeSeconds});
    writeLetter(
        letterFile(options_, account->uid), email,
        fmt::format("{}://{}:{}/confirm_reset_password?token={}", options_.certificateFile.empty() ? "http" : "https",
                    addresses_.at(request.region), options_.port, token));
    return ResultCode::Success;
}

Reply Service::confirmPasswordReset(const Request& request) {
    const auto reset = store_.run("SELECT uid, password FROM passwordReset WHERE tokenDigest = ? AND expires >= ?",
                                  {sha256(parameter(request, "token")), now()});
    if (!reset) throw HttpError(403, "This link has been used or has expired.");
    const std::int64_t uid = (*reset)[0].number;
    store_.run("UPDATE account SET password = ? WHERE uid = ?", {(*reset)[1].text, uid});
    store_.run("DELETE FROM passwordReset WHERE uid = ?", {uid});
    std::filesystem::remove(letterFile(options_, uid));
    return {.body = "Your password has been changed."};
}

}  // namespace server
