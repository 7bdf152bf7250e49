# A thin front for CMake. Every target installs the Debian packages that it is missing.

BUILD_PACKAGES := g++ cmake ninja-build libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES  := xvfb xauth xdotool hp2xx gdal-bin
CHECK_PACKAGES := clang-format clang-tidy
BENCH_PACKAGES := fig2dev ghostscript gdal-bin valgrind
FUZZ_PACKAGES  := clang libclang-rt-14-dev llvm

JOBS    := $(shell nproc)
# Options of the growth table, such as --time-only to leave out the count of instructions.
GROWTH  ?=
SOURCES  = $(shell find $(wildcard src tests bench fuzz) -name '*.cpp' -o -name '*.h')

.PHONY: all run test check lint format bench fuzzers fuzz clean

all:
	@scripts/install-packages $(BUILD_PACKAGES)
	cmake --preset release
	cmake --build --preset release

run:
	@scripts/install-packages $(BUILD_PACKAGES)
	cmake --preset release
	cmake --build --preset release --target plfed
	@scripts/run-example build/release/bin/plfed build/example

test: all
	@scripts/install-packages $(TEST_PACKAGES)
	ctest --preset release -j $(JOBS)

check: lint
	@scripts/install-packages $(TEST_PACKAGES)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

lint:
	@scripts/install-packages $(BUILD_PACKAGES) $(CHECK_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-layers
	cmake --preset release
	find src -name '*.cpp' | xargs -P $(JOBS) -n 4 scripts/tidy build/release

format:
	@scripts/install-packages $(CHECK_PACKAGES)
	@clang-format -i $(SOURCES)

# Many benchmarks build a drawing for each pass, which takes longer than the pass itself.
BENCH_MIN_TIME ?= 0.05
bench: all
	@scripts/install-packages $(BENCH_PACKAGES)
	build/release/bench/moxten_bench --benchmark_min_time=$(BENCH_MIN_TIME)
	build/release/bench/compare_programs
	build/release/bench/growth_table $(GROWTH)

fuzzers:
	@scripts/install-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	cmake --preset fuzz
	cmake --build --preset fuzz

FUZZ_SECONDS ?= 600
fuzz: fuzzers
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
