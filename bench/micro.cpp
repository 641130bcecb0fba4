// Micro-benchmarks of the inner paths: number conversion, number reading over a
// memory-backed file, and the relaxation on the worst-case graph, checked and unchecked.
//
// The graph files come from gen.py; ROPAN_BENCH_DATA names their folder.
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ropan.h"
#include "textrec.h"
#include "unchecked.h"

// The job's state lives in the program's main unit, which this binary does not link.
namespace ropan {
constinit JOBSTATE JOB{};
}  // namespace ropan

// The checks' stops, replaced: the worst case ends in a range error, which here returns
// to the benchmark loop instead of ending the process. This definition keeps the
// library's own from being linked.
namespace {
std::jmp_buf STOP;
}  // namespace
namespace textfile {
void IOCHECKFAILED() { std::longjmp(STOP, INOUTRES); }
void RANGEERROR() { std::longjmp(STOP, 201); }
void OVERFLOW() { std::longjmp(STOP, 215); }
}  // namespace textfile

namespace {

std::string DATAFILE(const char* name) {
  const char* dir = std::getenv("ROPAN_BENCH_DATA");
  return std::string(dir != nullptr ? dir : "build/bench-data") + "/" + name + "/ropan.in";
}

std::vector<std::uint8_t> SLURP(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  std::uint8_t chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return bytes;
}

// Tokens as they stand in the graph files: vertex numbers, weights, counts, a sign.
void BM_VAL_INTEGER(benchmark::State& state) {
  static const char* const WORDS[] = {"1", "57", "100", "999", "4950", "1000000", "-1", "386"};
  constexpr int COUNT = sizeof WORDS / sizeof WORDS[0];
  textfile::SHORTSTRING<255> tokens[COUNT];
  for (int k = 0; k < COUNT; ++k) {
    tokens[k].LEN = static_cast<std::uint8_t>(std::strlen(WORDS[k]));
    std::memcpy(tokens[k].CHARS, WORDS[k], tokens[k].LEN);
  }
  std::int64_t sum = 0;
  for (auto _ : state) {
    for (int k = 0; k < COUNT; ++k) {
      std::int32_t errorpos;
      benchmark::DoNotOptimize(tokens[k]);
      sum += textfile::VAL_INTEGER(tokens[k].RAW(), errorpos);
      if (errorpos != 0) state.SkipWithError("a token did not convert");
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_VAL_INTEGER);

// A file whose transfer slot serves bytes from memory, 256 at a time as the platform
// read does: what remains is the layer's own cost per byte.
struct MEMORYFILE {
  const std::uint8_t* DATA = nullptr;
  std::size_t SIZE = 0;
  std::size_t POS = 0;
};
MEMORYFILE SOURCE;

void MEMORYREAD(textfile::TEXTREC& file) {
  std::size_t n = SOURCE.SIZE - SOURCE.POS;
  if (n > static_cast<std::size_t>(file.BUFFERSIZE)) n = static_cast<std::size_t>(file.BUFFERSIZE);
  std::memcpy(file.BUFFERADDR, SOURCE.DATA + SOURCE.POS, n);
  SOURCE.POS += n;
  file.BUFFEREND = static_cast<std::int32_t>(n);
  file.BUFFERPOS = 0;
}

void OPENMEMORY(textfile::TEXTREC& file, const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t NAME[] = {6, 'm', 'e', 'm', 'o', 'r', 'y'};
  textfile::ASSIGN(file, NAME);
  file.MODE = textfile::MODE_INPUT;
  file.HANDLE = 0;
  file.TRANSFERSLOT = MEMORYREAD;
  file.CLOSESLOT = nullptr;
  SOURCE = MEMORYFILE{bytes.data(), bytes.size(), 0};
}

// The large input read as the job reads it: the header, then per edge three numbers and
// the rest of the line.
void BM_READ_INTEGER(benchmark::State& state) {
  static const std::vector<std::uint8_t> bytes = SLURP(DATAFILE("large"));
  if (bytes.empty()) {
    state.SkipWithError("no large input: run gen.py first");
    return;
  }
  static textfile::TEXTREC file;
  std::int64_t sum = 0;
  std::int32_t edges = 0;
  for (auto _ : state) {
    OPENMEMORY(file, bytes);
    textfile::INOUTRES = 0;
    std::int32_t n, m, x, y, w;
    textfile::READ_INTEGER(file, n);
    textfile::READ_INTEGER(file, m);
    textfile::READLN_END(file);
    for (std::int32_t e = 0; e < m; ++e) {
      textfile::READ_INTEGER(file, x);
      textfile::READ_INTEGER(file, y);
      textfile::READ_INTEGER(file, w);
      textfile::READLN_END(file);
      sum += x + y + w;
    }
    edges = m;
    if (textfile::INOUTRES != 0 || SOURCE.POS != SOURCE.SIZE)
      state.SkipWithError("the input was not read to its end");
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["edges"] = edges;
}
BENCHMARK(BM_READ_INTEGER)->Unit(benchmark::kMillisecond);

bool LOADWORST() {
  static const bool loaded = unchecked::LOAD(DATAFILE("worst").c_str());
  return loaded;
}

// The job's state before the search, as the job's loading leaves it.
void PREPAREJOB() {
  std::memcpy(ropan::JOB.G, unchecked::S.G, sizeof ropan::JOB.G);
  std::memcpy(ropan::JOB.DIS, unchecked::S.DIS, sizeof ropan::JOB.DIS);
  std::memcpy(ropan::JOB.HASH, unchecked::S.HASH, sizeof ropan::JOB.HASH);
  ropan::JOB.N = unchecked::S.N;
}

// The job's SOLVE on the worst case, to the range error at the 10001st append. The state
// it ends in must be the one the unchecked loop ends in (REAR one further: the job counts
// the append before its range check fails), or the two did different work.
void BM_SOLVE_worst(benchmark::State& state) {
  if (!LOADWORST()) {
    state.SkipWithError("no worst-case input: run gen.py first");
    return;
  }
  static const unchecked::STATE start = unchecked::S;
  unchecked::SOLVE();
  const unchecked::STATE reference = unchecked::S;
  unchecked::S = start;
  volatile int code = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PREPAREJOB();
    state.ResumeTiming();
    code = setjmp(STOP);
    if (code == 0) ropan::SOLVE();
  }
  if (code != 201) {
    state.SkipWithError("SOLVE did not stop with 201");
  } else if (ropan::JOB.FRONT != reference.FRONT || ropan::JOB.REAR != reference.REAR + 1 ||
             std::memcmp(ropan::JOB.DIS, reference.DIS, sizeof reference.DIS) != 0) {
    state.SkipWithError("SOLVE and the unchecked loop ended in different states");
  }
  state.counters["expansions"] = ropan::JOB.FRONT;
}
BENCHMARK(BM_SOLVE_worst)->Unit(benchmark::kMicrosecond);

// The same search without checks, for the ratio of the two.
void BM_UNCHECKED_worst(benchmark::State& state) {
  if (!LOADWORST()) {
    state.SkipWithError("no worst-case input: run gen.py first");
    return;
  }
  static const unchecked::STATE start = unchecked::S;
  for (auto _ : state) {
    state.PauseTiming();
    unchecked::S = start;
    state.ResumeTiming();
    unchecked::SOLVE();
  }
  if (!unchecked::S.FULL) state.SkipWithError("the unchecked loop did not fill the queue");
  state.counters["expansions"] = unchecked::S.FRONT;
}
BENCHMARK(BM_UNCHECKED_worst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
