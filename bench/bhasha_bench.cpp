// Speed of turning stored text bytes into Unicode: the Hindi font decoder beside the
// Windows-1252 reader on the same amount of text, and the decoder on runs of stray marks,
// which must cost no more per byte than real text. Also the encoder on the same text.
#include "codecs/bhasha.h"
#include "codecs/cp1252.h"
#include "texts/section_reader.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ori9 {
namespace {

constexpr std::size_t kOneMegabyte = 1 << 20;

std::string ReadBuiltFile(const char* name) {
    std::ifstream in(std::filesystem::path(ORI9_BUILT_DATA) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// About 1 MB of shipped Hindi text lines (the lucky number texts, key lines left out), as the
// screens decode them: one line at a time.
const std::vector<std::string>& HindiLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> text;
        const std::string content = ReadBuiltFile("LNH.TXT");
        for (const std::string_view line : SplitLines(content)) {
            if (line.size() > 10) {
                text.emplace_back(line);
            }
        }
        std::vector<std::string> megabyte;
        std::size_t bytes = 0;
        for (std::size_t i = 0; !text.empty() && bytes < kOneMegabyte; ++i) {
            megabyte.push_back(text[i % text.size()]);
            bytes += megabyte.back().size();
        }
        return megabyte;
    }();
    return lines;
}

template <typename Decode> void DecodeLines(benchmark::State& state, Decode decode) {
    const std::vector<std::string>& lines = HindiLines();
    std::size_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += line.size();
    }
    for (auto _ : state) {
        for (const std::string& line : lines) {
            std::string text = decode(line);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_DecodeHindiMegabyte(benchmark::State& state) {
    DecodeLines(state, [](const std::string& line) { return DecodeBhasha(line); });
}
BENCHMARK(BM_DecodeHindiMegabyte)->Unit(benchmark::kMillisecond);

void BM_DecodeHindiMegabyteWithWarnings(benchmark::State& state) {
    DecodeLines(state,
                [](const std::string& line) { return DecodeBhashaWithWarnings(line).unicode; });
}
BENCHMARK(BM_DecodeHindiMegabyteWithWarnings)->Unit(benchmark::kMillisecond);

// The same bytes read as Windows-1252, the English texts' reader: the speed to aim for.
void BM_DecodeCp1252Megabyte(benchmark::State& state) {
    DecodeLines(state, [](const std::string& line) { return Cp1252ToUtf8(line); });
}
BENCHMARK(BM_DecodeCp1252Megabyte)->Unit(benchmark::kMillisecond);

// The same text decoded, encoded back into font bytes as the data tools do; bytes counted are
// the UTF-8 read.
void BM_EncodeHindiMegabyte(benchmark::State& state) {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (const std::string& line : HindiLines()) {
        texts.push_back(DecodeBhasha(line));
        bytes += texts.back().size();
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            BhashaEncoded encoded = EncodeBhasha(text);
            benchmark::DoNotOptimize(encoded.bytes.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeHindiMegabyte)->Unit(benchmark::kMillisecond);

// Stray viramas and nuktas with no letter, alternating, so that every nukta has to be put
// before the viramas in front of it: the worst case for ordering marks.
void BM_DecodeRunOfMarks(benchmark::State& state) {
    std::string bytes;
    while (bytes.size() < static_cast<std::size_t>(state.range(0))) {
        bytes += "\\,";
    }
    for (auto _ : state) {
        std::string text = DecodeBhasha(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeRunOfMarks)->Arg(4 << 10)->Arg(16 << 10)->Arg(64 << 10);

// Stray vowel signs, viramas and nuktas mixed, with the warnings a data check asks for.
void BM_DecodeStraySignsWithWarnings(benchmark::State& state) {
    std::string bytes;
    while (bytes.size() < static_cast<std::size_t>(state.range(0))) {
        bytes += "u\\,\\I,";
    }
    for (auto _ : state) {
        BhashaDecoded decoded = DecodeBhashaWithWarnings(bytes);
        benchmark::DoNotOptimize(decoded.unicode.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeStraySignsWithWarnings)->Arg(4 << 10)->Arg(64 << 10);

} // namespace
} // namespace ori9
