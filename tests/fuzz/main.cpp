// The coverage-guided fuzzer. It needs Debian's clang-19 and libclang-rt-19-dev:
//
//     cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-19
//           -DFOURLANE_TESTS=ON -DFOURLANE_SANITIZE=ON -DFOURLANE_FUZZ=ON
//     ninja -C build/fuzz fuzz
//     build/fuzz/bin/fuzz --assets build/fuzz/corpus -max_total_time=600
//
// The first argument names a reader; the rest are libFuzzer's. A corpus folder in second place is made and
// given the reader's seeds.
#include <cstdint>
#include <cstdlib>

#include "engine/core/error.h"
#include "engine/core/file.h"
#include "tests/fuzz/readers/readers.h"

namespace {

const fuzz::Reader* chosen = nullptr;

void plantSeeds(const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& seed : chosen->seeds())
        engine::writeFile(corpus / fmt::format("seed-{}", ++number), seed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    std::string names;
    for (const fuzz::Reader& reader : fuzz::kReaders) {
        const std::string flag = fmt::format("--{}", reader.name);
        if (*count > 2 && (*arguments)[1] == flag) chosen = &reader;
        names += (names.empty() ? "" : "|") + flag;
    }
    if (!chosen) {
        fmt::print(stderr, "usage: fuzz {} CORPUS_FOLDER|INPUT_FILE [libFuzzer's options]\n", names);
        std::exit(EXIT_FAILURE);
    }
    if (!std::filesystem::is_regular_file((*arguments)[2])) plantSeeds((*arguments)[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
