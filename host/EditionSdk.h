// Stands in for the edition SDK: it answers logins, real-name questions, purchases and advertisement requests with the
// events that the real one would send. Every request succeeds and no money moves, unless a test scripts another answer.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace host {

class EditionSdk {
public:
    enum class Request { Login, RealNameQuery, RealNameVerify, PrePay, Pay, AdLoad, AdShow };
    enum class Player { Adult = 1, Minor = 2, Unverified = 3 };

    struct Answer {
        enum Kind {
            Usual,
            Code,       // The event, with `code` in place of the usual one.
            Malformed,  // The event, with a number where its code should be.
            Garbled,    // A text that is not JSON.
            Silence,
        };
        Kind kind = Usual;
        std::string code;
    };

    explicit EditionSdk(const std::string& deviceId);

    // Holds for every such request from now on.
    void script(Request request, Answer answer) { scripted_[request] = std::move(answer); }
    bool isScripted(Request request) const;
    void setPlayer(Player player) { player_ = player; }

    const std::string& userId() const { return userId_; }

    void logIn();
    void logOut();
    void queryRealName();
    void verifyRealName();
    void prePay();
    void pay();
    void loadAd();

    void adStarted();
    void adWatched();
    void adCancelled();

private:
    using Extra = std::initializer_list<std::pair<std::string, std::string>>;

    void answer(Request request, const std::string& key, const std::string& code, Extra extra = {});

    std::string userId_;
    std::string token_;
    Player player_ = Player::Adult;
    int orders_ = 0;
    std::map<Request, Answer> scripted_;
};

}  // namespace host
