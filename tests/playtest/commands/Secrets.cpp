// The search for tokens, passwords and keys in everything that the game has written.
#include "core/Bridge.h"
#include "model/SaveSecrets.h"
#include "net/ServerSettings.h"
#include "tests/playtest/Driver.h"
#include "tests/server/Wire.h"

namespace playtest {
namespace {

void expectNoSecret(Driver& driver, const Args& args) {
    // The key is written as x'...', its digits followed by those of the salt.
    constexpr std::size_t kKeyDigits = 64;
    std::vector<std::string> secrets = args.words();
    secrets.insert(secrets.end(), {Bridge::getIronvaleToken(), serversettings::signingSalt(),
                                   save::databaseKey().substr(2, kKeyDigits), MOSSGATE_SAVE_PASSPHRASE});
    std::erase(secrets, "");
    const auto search = [&secrets](const std::string& place, const std::string& text) {
        for (const std::string& secret : secrets) {
            if (text.find(secret) != std::string::npos) throw Failure(place + " holds " + secret);
        }
    };

    const FieldValue log = driver.field("log");
    for (const std::string& line : std::get<std::vector<std::string>>(log)) search("the log", line);
    for (const auto& file : std::filesystem::recursive_directory_iterator(driver.options().profile)) {
        if (file.is_regular_file()) search(file.path(), wire::readFile(file));
    }
}

const Commands kCommands{{"expect-no-secret [WORD...]", expectNoSecret}};

}  // namespace
}  // namespace playtest
