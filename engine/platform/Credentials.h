// Protected storage for passwords and tokens, apart for each writable path. They go to the desktop's keyring once
// that has been asked for; without one they last as long as the process. They never reach a file of ours.
#pragma once

#include <string>

namespace stage::credentials {

void useKeyring();

// Empty when there is none.
std::string get(const std::string& key);
void set(const std::string& key, const std::string& secret);
void remove(const std::string& key);

}  // namespace stage::credentials
