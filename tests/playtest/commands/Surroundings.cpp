// What happens around the game: time passes, the server comes and goes, the SDK answers otherwise.
#include <map>

#include "core/IronvaleBridge.h"
#include "core/ThinkingDataBridge.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "server/LocalServer.h"
#include "tests/playtest/Driver.h"

namespace playtest {
namespace {

using Sdk = host::EditionSdk;

const std::map<std::string, Sdk::Request> kRequests{
    {"login", Sdk::Request::Login},
    {"real-name-query", Sdk::Request::RealNameQuery},
    {"real-name-verify", Sdk::Request::RealNameVerify},
    {"pre-pay", Sdk::Request::PrePay},
    {"pay", Sdk::Request::Pay},
    {"ad-load", Sdk::Request::AdLoad},
    {"ad-show", Sdk::Request::AdShow},
};
const std::map<std::string, Sdk::Answer::Kind> kAnswers{
    {"usual", Sdk::Answer::Usual},
    {"malformed", Sdk::Answer::Malformed},
    {"garbled", Sdk::Answer::Garbled},
    {"silence", Sdk::Answer::Silence},
};
const std::map<std::string, Sdk::Player> kPlayers{
    {"adult", Sdk::Player::Adult},
    {"minor", Sdk::Player::Minor},
    {"unverified", Sdk::Player::Unverified},
};

// Looks a word up in one of the maps above. An unknown word fails with the names that would have
// been accepted, in alphabetical order because the map is sorted.
template <class T>
T choose(const std::map<std::string, T>& choices, const std::string& word) {
    if (choices.contains(word)) return choices.at(word);
    std::string known;
    for (const auto& [name, value] : choices) known += " " + name;
    throw Failure("expected one of" + known);
}

server::LocalServer& quietServer(Driver& driver) {
    // Requests under way are finished first, so that stopping or starting the server does not cut
    // into one and the outcome does not hang on timing.
    stage::http::waitUntilIdle();
    return *driver.session().localServer();
}

void scriptAnswer(Driver& driver, const Args& args) {
    const std::string& answer = args.text(1);
    // An answer of digits alone is a code, so 404 is taken as Code with the text 404, while
    // silence is looked up among the kinds. The text goes along in both cases.
    const bool isCode = answer.find_first_not_of("0123456789") == std::string::npos;
    driver.sdk().script(choose(kRequests, args.text(0)),
                        {isCode ? Sdk::Answer::Code : choose(kAnswers, answer), answer});
}

void sendSdkEvent(Driver& driver, const Args& args) {
    driver.launch();
    // The argument is put in as raw JSON, without quotes, so a script has to write an object as an
    // object and a string with its own quotes.
    IronvaleBridge::onEventCallbackDispatch("{\"calling_method_params\":" + args.text(0) + "}");
    // Gives the game a step to act on the event before the next line of the script looks at it.
    driver.step();
}

const Commands kCommands{
    {"wait S", [](Driver& driver, const Args& args) { driver.wait(args.number(0)); }},
    {"away S", [](Driver& driver, const Args& args) { driver.away(args.number(0)); }},
    {"server down", [](Driver& driver, const Args&) { quietServer(driver).stop(); }},
    {"server up", [](Driver& driver, const Args&) { quietServer(driver).start(); }},
    {"answer REQUEST ANSWER", scriptAnswer},
    {"sdk-event JSON", sendSdkEvent},
    {"given player KIND",
     [](Driver& driver, const Args& args) { driver.sdk().setPlayer(choose(kPlayers, args.text(0))); }},
    {"given flavor NAME",
     [](Driver& driver, const Args& args) { driver.session().activity().setFlavor(args.text(0)); }},
    {"given consent", [](Driver&, const Args&) { stage::settings().set(kPrivacyConsentSetting, true); }},
};

}  // namespace
}  // namespace playtest
