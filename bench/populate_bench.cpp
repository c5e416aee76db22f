// One full generator run into a fresh directory, beside a baseline that writes the same bytes
// with one buffered write: the generator should stay within a small factor of the baseline.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "jobmanager/populateappconf.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_Populate(benchmark::State& state) {
  fs::path dir = freshDir("kq_bench_populate");
  std::string d = dir.string() + "/";
  for (auto _ : state) {
    PopulateAppConf generator;
    generator.populate(d.c_str(), nullptr);
  }
}
BENCHMARK(BM_Populate)->Unit(benchmark::kMillisecond);

void BM_BaselineWrite(benchmark::State& state) {
  fs::path src = freshDir("kq_bench_source");
  {
    PopulateAppConf generator;
    generator.populate((src.string() + "/").c_str(), nullptr);
  }
  const std::string op = readAll(src / "JMOpTable.script");
  const std::string phase = readAll(src / "JMPhaseTable.script");
  fs::path dir = freshDir("kq_bench_baseline");
  for (auto _ : state) {
    for (const auto& [name, bytes] : {std::pair{"JMPhaseTable.script", &phase}, std::pair{"JMOpTable.script", &op}}) {
      FILE* f = fopen((dir / name).c_str(), "w");
      fwrite(bytes->data(), 1, bytes->size(), f);
      fclose(f);
    }
  }
}
BENCHMARK(BM_BaselineWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
