// Runs libFuzzer on one target. Given a file in place of the folder, it runs that one input.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/Log.h"
#include "tests/fuzz/coverage/Coverage.h"
#include "tests/fuzz/targets/Target.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));
extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* first, std::uint8_t* end);

namespace {

std::unique_ptr<fuzz::Target> target;

int run(const std::uint8_t* bytes, std::size_t size) {
    target->run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !fuzz::targets().contains(argv[1])) {
        std::cerr << "usage: fuzz TARGET CORPUS|FILE [libFuzzer's options]\ntargets:";
        for (const auto& [name, make] : fuzz::targets()) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    target = fuzz::targets().at(argv[1])();
    stage::setLogSink([](std::string_view) {});
    // libFuzzer ends the process itself, and the target must go before the engine does.
    std::atexit([] { target.reset(); });

    if (const std::filesystem::path corpus = argv[2]; !is_regular_file(corpus)) {
        create_directories(corpus);
        for (int number = 0; const std::string& seed : target->seeds) {
            std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
        }
    }

    __sanitizer_cov_8bit_counters_init(fuzz::counters().begin(), fuzz::counters().end());
    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, run);
}
