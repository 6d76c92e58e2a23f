/*
 * Answers from a map in memory and uses the keyring, through libsecret, behind it. The first `get`
 * of a slot asks the keyring and later ones do not; `set` changes the memory first and then the
 * keyring. After a keyring error the map alone carries on.
 */
#include "engine/platform/Credentials.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage::credentials {
namespace {

const SecretSchema kSchema = {"stage.Credential", SECRET_SCHEMA_NONE, {{"slot", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool keyringInUse = false;

std::map<std::string, std::string>& remembered() {
    static auto* secrets = new std::map<std::string, std::string>;
    return *secrets;
}

// The writable path is part of the slot, so changing it switches to another set of secrets under
// the same keys.
std::string slotOf(const std::string& key) {
    return files::writablePath() + key;
}

// A keyring that fails once is not asked again: every question may hold the game up for seconds.
template <class Request>
void askKeyring(Request request) {
    if (!keyringInUse) return;
    GError* error = nullptr;
    request(&error);
    if (!error) return;
    log("credentials => no keyring answers (%s); they are kept in memory only", error->message);
    g_error_free(error);
    keyringInUse = false;
}

}  // namespace

void useKeyring() {
    // Without a session bus, asking would try to start one.
    keyringInUse = g_getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
}

std::string get(const std::string& key) {
    const std::string slot = slotOf(key);
    const auto [entry, isNew] = remembered().try_emplace(slot);
    // The slot is remembered even if the keyring has nothing or fails, so an absent secret is also
    // looked up just once.
    if (isNew) {
        askKeyring([&, &secret = entry->second](GError** error) {
            gchar* stored = secret_password_lookup_sync(&kSchema, nullptr, error, "slot", slot.c_str(), nullptr);
            if (stored) secret = stored;
            secret_password_free(stored);
        });
    }
    return entry->second;
}

void set(const std::string& key, const std::string& secret) {
    // This also loads the slot, so storing an unchanged secret costs no keyring write.
    if (get(key) == secret) return;
    const std::string slot = slotOf(key);
    remembered()[slot] = secret;
    askKeyring([&](GError** error) {
        // Empty stands for no secret, so the keyring's entry is deleted; `remove` depends on this.
        if (secret.empty()) {
            secret_password_clear_sync(&kSchema, nullptr, error, "slot", slot.c_str(), nullptr);
        } else {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, slot.c_str(), secret.c_str(), nullptr,
                                       error, "slot", slot.c_str(), nullptr);
        }
    });
}

void remove(const std::string& key) {
    set(key, {});
}

}  // namespace stage::credentials
