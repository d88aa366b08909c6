// Cost of the settings file: reading a full save file, and one slot save (71 writes and the
// rewrite, with and without the flush to disk); and reading a hostile file of 200,000 unique
// keys, which must stay far below a second (the reader indexes names).
#include "engine/io/ini.hpp"
#include "engine/io/ini_document.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char* const slots[] = {"game one", "game two", "game three"};

// A file as the game leaves it after all three slots were saved.
std::string full_save_text() {
    eng::IniDocument doc;
    for (int k = 0; k < 12; ++k)
        doc.set("options", "option_" + std::to_string(k), "1");
    for (int k = 0; k < 4; ++k)
        doc.set("extras", "extra_" + std::to_string(k), "0");
    for (const char* slot : slots) {
        for (int k = 0; k < 70; ++k)
            doc.set(slot, "slot_key_" + std::to_string(k), "12.000000");
    }
    return doc.text();
}

void BM_ParseFullSaveFile(benchmark::State& state) {
    const std::string text = full_save_text();
    for (auto _ : state) {
        auto doc = eng::IniDocument::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ParseFullSaveFile);

// 200,000 unique keys, in one section or spread over many: each line costs the same.
void BM_ParseManyUniqueKeys(benchmark::State& state) {
    const int keys = 200000;
    const int per_section = static_cast<int>(state.range(0));
    std::string text;
    for (int k = 0; k < keys; ++k) {
        if (k % per_section == 0) text += "[section " + std::to_string(k / per_section) + "]\r\n";
        text += "key_" + std::to_string(k) + "=\"" + std::to_string(k) + "\"\r\n";
    }
    for (auto _ : state) {
        auto doc = eng::IniDocument::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ParseManyUniqueKeys)->Arg(200000)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SlotSaveInMemory(benchmark::State& state) {
    const auto base = eng::IniDocument::parse(full_save_text());
    for (auto _ : state) {
        auto doc = base;
        for (int k = 0; k < 70; ++k) {
            doc.set("game two", "slot_key_" + std::to_string(k), eng::ini_real_text(k));
        }
        doc.set("options", "last_sslot", eng::ini_real_text(2));
        benchmark::DoNotOptimize(doc.text());
    }
}
BENCHMARK(BM_SlotSaveInMemory);

// Includes open, read, fsync and rename: what an autosave costs the frame it happens in.
void BM_SlotSaveToDisk(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "glimstar-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = tmpl;
    eng::IniStore store(dir);
    for (auto _ : state) {
        store.open("savedata.ini");
        for (int k = 0; k < 70; ++k)
            store.write_real("game two", "slot_key_" + std::to_string(k), k);
        store.write_real("options", "last_sslot", 2);
        store.close();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SlotSaveToDisk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
