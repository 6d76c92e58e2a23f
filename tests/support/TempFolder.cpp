/*
 * Makes a uniquely named folder under the system's temporary directory, writes test files into it,
 * and deletes the whole tree with the object, ignoring errors because a destructor must not throw.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace support {

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "mossgate-XXXXXX";
    // mkdtemp replaces the six X in place, so the name is final only after this call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace support
